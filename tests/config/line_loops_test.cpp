// The loops that all parsers share, driven through the raw parser.

#include <qbt/config/raw_parser.h>
#include <qbt/platform/services/errors.h>

#include <gmock/gmock.h>

#include <optional>
#include <sstream>

using namespace QBT;
using namespace std::string_literals;
using testing::HasSubstr;

namespace {

using Values = QBTRawConfigBashParser::Values;

const QBTRawConfigBashParser& parser() { return QBTRawConfigBashParser::getInstance(); }

std::optional<Values> read(const std::string& text) {
    std::istringstream in(text);
    Values values;
    return parser().getConfig(in, values) == 0 ? std::optional(values) : std::nullopt;
}

std::string rewrite(const std::string& oldText, const Values& values, int expectedStatus = 0) {
    std::istringstream old(oldText);
    std::ostringstream out;
    EXPECT_EQ(parser().putConfig(values, out, &old, true), expectedStatus);
    return out.str();
}

/// Yields its text, then fails as a broken disk would.
struct BreakingInput : std::stringbuf {
    using std::stringbuf::stringbuf;
    int_type underflow() override { throw std::ios::failure("I/O error"); }
};

TEST(ConfigLines, Syntax) {
    const std::pair<const char*, const char*> assignments[] = {
        {"A=bare", "bare"},
        {"A=", ""},
        {"A= # nothing", ""},
        {"A=x#y", "x#y"},
        {" \ta='it \"is\" \\' # why", "it \"is\" \\"},
        {"A=\"x # y\"#z", "x # y"},
        {"A=crlf\r", "crlf"},
        {"A=\"crlf\" \r", "crlf"},
        {R"(A="C:\dir\")", R"(C:\dir\)"},
        {R"(A="C:\dir\" # old)", R"(C:\dir\)"},
        {R"-(A="$(date) `id`")-", "$(date) `id`"},
        {"\xEF\xBB\xBF A=1", "1"},
        {" export \tA='x y' # why", "x y"},
        {"\xEF\xBB\xBF"
         "export A=1",
         "1"},
    };
    for (const auto& [line, value] : assignments)
        EXPECT_EQ(read(line), (Values{{"a", value}})) << line;

    EXPECT_EQ(read("export=1\nexportA=2"), (Values{{"export", "1"}, {"exporta", "2"}}));

    for (const char* line : {"", "# A=1", "A = 1", "1A=2", "=3", "export A", "export A=1 B=2",
                             "export A='open", "export -n A=1", "if [ \"$x\" ]; then"}) {
        EXPECT_EQ(read(line), Values()) << line;
    }
    for (const char* line : {"A=\"", "A=\"open", "A='open", "A=two words", "A=it's", "A=yes;B=1",
                             "A=\"x\"y", R"(A="x\" y)"}) {
        EXPECT_EQ(read(line), std::nullopt) << line;
    }
}

TEST(ConfigLines, TheFirstValueOfANameStaysAndASyntaxErrorEndsTheRead) {
    std::istringstream in("A=1\nB=2\nb=3\nC='\nD=4\n");
    Values values{{"a", "mine"}};
    EXPECT_EQ(parser().getConfig(in, values), -1);
    EXPECT_EQ(values, (Values{{"a", "mine"}, {"b", "2"}}));
}

TEST(ConfigLines, OnlyWhatMustBeIsEscaped) {
    const std::pair<const char*, const char*> cases[] = {
        {"", R"("")"},
        {R"(D:\private\$VEID)", R"("D:\private\$VEID")"},
        {R"(\\server\share ${VEID} 5$)", R"("\\server\share ${VEID} 5$")"},
        {R"(C:\dir\)", R"("C:\dir\\")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(a\\"b)", R"("a\\\\\"b")"},
        {"`id` $(id) $[1] ${A:-x} ${1} ${", R"("\`id\` \$(id) \$[1] \${A:-x} \${1} \${")"},
        {R"-(\$(id))-", R"-("\\\$(id)")-"},
    };
    for (const auto& [value, quoted] : cases) {
        const std::string line = "A="s + quoted + "\n";
        EXPECT_EQ(rewrite("", {{"a", value}}), line);
        EXPECT_EQ(read(line), (Values{{"a", value}}));
    }
}

TEST(ConfigLines, ARewriteChangesOnlyTheValuesThatDiffer) {
    const std::string untouched =
        "# note\0 with a NUL\n\nBROKEN=\"open\nOTHER=1\nSAME=\"$(date)\"\nBARE=1\nDIR=\"C:\\dir\\\"\n"s;
    const Values values{{"same", "$(date)"}, {"bare", "1"}, {"dir", "C:\\dir\\"}, {"host", "new"},
                        {"empty", "full"},   {"zed", "z"},  {"added", ""}};
    EXPECT_EQ(rewrite(untouched + "  HostName=x\n  Host='old'  # why\r\nEMPTY= # none\nHOST=again",
                      values),
              untouched +
                  "  HostName=x\n  Host=\"new\"  # why\r\nEMPTY=\"full\" # none\n"
                  "HOST=\"new\"\nADDED=\"\"\nZED=\"z\"\n");
    EXPECT_EQ(rewrite("\xEF\xBB\xBFX=1\nexport  Y=2 # why\n", {{"x", "3"}, {"y", "4"}}),
              "\xEF\xBB\xBFX=\"3\"\nexport  Y=\"4\" # why\n");
}

TEST(ConfigLines, AnExportThatBuildsOnItsOwnNameIsCarriedOver) {
    for (const std::string value : {"$A", "$A:/opt", "\"x $A\" # why", "${A}B", "\"${A:-x}\"",
                                    "${#A}", "${B:-$A}", "$AB$A", R"("\\$A")", "$a"}) {
        const std::string text = "A=1\nexport A=" + value + "\n";
        EXPECT_EQ(read("export A=" + value), Values()) << value;
        EXPECT_EQ(rewrite(text, {{"a", "1"}}), text);
    }
    const std::pair<const char*, const char*> assignments[] = {
        {"A=$A", "$A"},          {"export A=$AB${A_}$A1", "$AB${A_}$A1"},
        {"export A=$$A", "$$A"}, {"export A=A # not $A", "A"},
        {"export A='$A'", "$A"}, {R"(export A="\${A:-x}")", "${A:-x}"},
    };
    for (const auto& [line, value] : assignments)
        EXPECT_EQ(read(line), (Values{{"a", value}})) << line;
}

TEST(ConfigLines, AnExportedValueThatComesToBuildOnItsNameStillReadsBack) {
    const Values values{{"path", "$Path:/opt"}};
    const std::string text = "export Path\nPath=\"$Path:/opt\" # why\n";
    EXPECT_EQ(rewrite("export Path=/bin # why\n", values), text);
    EXPECT_EQ(read(text), values);
    EXPECT_EQ(rewrite(text, values), text);
}

TEST(ConfigLines, TheOldFileIsNotReadWithoutMergeOrWhenItHasFailed) {
    for (const bool merge : {false, true}) {
        std::istringstream old("OLD=1\n");
        if (merge) old.setstate(std::ios::badbit);
        std::ostringstream out;
        EXPECT_EQ(parser().putConfig({{"a", "1"}}, out, &old, merge), 0);
        EXPECT_EQ(out.str(), "A=\"1\"\n");
    }
}

TEST(ConfigLines, WhatCannotBeWrittenSafelyIsRefusedAndTheRestIsWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"note", "x\nROOT=1"}, {"note", "x\r"}, {"fresh", "x\0y"s}, {"note", "\\\x01$(id)"},
        {"two words", "x"},    {"a=b", "x"},    {"9lives", "x"},    {"", "x"}};
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(rewrite("NOTE=old\nA=1\n", {{key, value}, {"a", "2"}, {"z", "3"}}, -1),
                  "NOTE=old\nA=\"2\"\nZ=\"3\"\n");
        EXPECT_THAT(getErrorMessage(), HasSubstr("'" + key + "'"));
    }
}

TEST(ConfigLines, InputThatBreaksDownIsAFailure) {
    BreakingInput disk("A=1\nB=cut");
    std::istream in(&disk);
    Values values;
    EXPECT_EQ(parser().getConfig(in, values), -1);
    EXPECT_STREQ(getErrorMessage(), "failed to read input stream");
    EXPECT_EQ(values, (Values{{"a", "1"}}));
    EXPECT_EQ(parser().getConfig(in, values), 0) << "a stream that had failed before is empty";

    BreakingInput oldDisk("A=1\n");
    std::istream old(&oldDisk);
    std::ostringstream out;
    EXPECT_EQ(parser().putConfig(values, out, &old, true), -1);
    EXPECT_STREQ(getErrorMessage(), "failed to read the old file");
}

TEST(ConfigLines, OutputThatFailsOnlyWhenFlushedIsAFailure) {
    struct FullDisk : std::stringbuf {
        int sync() override { return -1; }
    } disk;
    std::ostream out(&disk);
    EXPECT_EQ(parser().putConfig({{"a", "1"}}, out, nullptr, true), -1);
    EXPECT_STREQ(getErrorMessage(), "failed to write output stream");
}

}  // namespace
