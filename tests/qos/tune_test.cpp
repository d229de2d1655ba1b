#include <qbt/qos/tune.h>

#include <support/log.h>
#include <support/messages.h>

#include <gmock/gmock.h>

#include <climits>

using namespace QBT;
using testing::ElementsAre;
using testing::Field;

namespace {

using Failures = std::vector<QBTQVTuneFailure>;

/// a, b and c have the indices 1 to 3, and QOS, with index 4, stands for b and c.
const std::string abc =
    "<parameter><id>a</id><value_type>2</value_type></parameter><parameter/>"
    "<parameter><id>b</id></parameter><parameter><id>c</id><value_type>1</value_type></parameter>";

std::string tune(const std::string& formula) {
    return "<parameter><type>1</type><formula><![CDATA[" + formula +
           "]]></formula><message/></parameter>";
}

boost::shared_ptr<QBNVocMap> vocabularyOf(const std::string& qoses, const std::string& tunes) {
    return support::vocabularyOf("<vocabulary><category name='korbalin'><category name='qos'>" +
                                 qoses + "</category><category name='tune'>" + tunes +
                                 "</category></category></vocabulary>");
}

QBTQVTune engineFor(const std::string& formula) {
    return {QBNVEnvConfig(), vocabularyOf(abc, tune(formula))};
}

/// Numbers as they are, names as "i" or "s" and their encoded index, operators as "#" and their
/// row.
std::string tokensOf(const std::string& formula) {
    QBTQVTune engine = engineFor(formula);
    EXPECT_EQ(engine.init(), 0) << formula;
    std::string text;
    for (const QBTQVToken token : engine.getFormulas().at(0).tokens) {
        const char* const marks[] = {"?", "i", "#", "", "s"};
        text += (text.empty() ? "" : " ") + (marks[token.type] + std::to_string(token.value));
    }
    return text;
}

TEST(Formula, CompilesToReversePolishOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"(a + b) * 2 >= c", "i1 i2 #13 2 #15 i3 #8"},
        {"\t((a))\n", "i1"},
        {"a-b-c", "i1 i2 #14 i3 #14"},
        {"a && b + 1 == c / 2", "i1 i2 1 #13 i3 2 #16 #12 #3"},
        {"a &gt;= b &lt;= c &gt; 1 &lt; 2", "i1 i2 #4 i3 #5 1 #6 2 #7"},
        {"a <= b > c < 1", "i1 i2 #9 i3 #10 1 #11"},
        {"a.xsoftx + a.hard + a.hardsoft", "i1 i101 #13 i1 #13"},
        {"QOS.soft < QOS.hard", "s4 s104 #11"},
        {"10KB", "10240"},
        {"1.5mb", "1572864"},
        {"2.9", "2"},
        {"1e3", "1000"},
        {"0x10kb", "16384"},
        {"16777217", "16777216"},
        {"2147483647", "2147483647"},
    };
    for (const auto& [formula, tokens] : cases) EXPECT_EQ(tokensOf(formula), tokens) << formula;
}

TEST(Formula, RejectsWhatItCannotParse) {
    for (const std::string formula :
         {"",       "()",      "(a",         "a)",     "a b",  "a +",   "-1 < a",      "a = b",
          "a || b", "a.limit", "a.SOFT",     "d",      "5k",   "5kbx",  "1.5.soft",    "0x",
          "0xinf",  "0xnan",   "2147483648", "4096mb", "1e39", "1e999", "a + \xC3\xA9"}) {
        EXPECT_EQ(engineFor(formula).init(), -2) << formula;
        EXPECT_EQ(getErrorMessage(), "can not parse formula: " + formula);
    }
}

TEST(Formula, Evaluates) {
    const QBTQVTune::Values values{
        {"a", {7, -2}}, {"b", {LLONG_MAX, LLONG_MIN}}, {"ignored", {1, 1}}};
    const std::pair<const char*, bool> cases[] = {
        {"a.hard", true},
        {"a - 7", false},
        {"a / a.hard == 0 - 3", true},
        {"a / (0 - 1) == 0 - 7 && b.hard / 1 == b.hard", true},
        {"a >= 7 && a &gt;= 7 && a <= 7 && a &lt;= 7", true},
        {"(a > 7) + (a &gt; 7) + (a < 7) + (a &lt; 7)", false},
        {"(a > 6) + (a &gt; 6) + (a >= 6) + (a &gt;= 6) == 4", true},
        {"(a < 8) + (a &lt; 8) + (a <= 8) + (a &lt;= 8) == 4", true},
        {"(a && 2) == 1", true},
        {"a && 0", false},
        {"b + 1 == b.hard && b.hard - 1 == b && b * 2 == a.hard", true},
    };
    for (const auto& [formula, holds] : cases) {
        Failures failures;
        EXPECT_EQ(engineFor(formula).checkParameters(values, failures), 0) << formula;
        EXPECT_EQ(failures.empty(), holds) << formula;
    }

    const std::tuple<const char*, int, const char*> errors[] = {
        {"a / 0", -4, "division by zero or overflow in formula: a / 0"},
        {"b.hard / (0 - 1)", -4, "division by zero or overflow in formula: b.hard / (0 - 1)"},
        {"0 && c", -3, "parameter 'c' is absent"},
    };
    for (const auto& [formula, status, text] : errors) {
        Failures failures;
        EXPECT_EQ(engineFor(formula).checkParameters(values, failures), status);
        EXPECT_STREQ(getErrorMessage(), text);
    }
}

TEST(Formula, MayBeOfAnyDepth) {
    constexpr int depth = 300'000;
    std::string formula;
    for (int i = 0; i < depth; ++i) formula += "1+(";
    formula += "0" + std::string(depth, ')') + "==" + std::to_string(depth);
    Failures failures;
    EXPECT_EQ(engineFor(formula).checkParameters({}, failures), 0);
    EXPECT_TRUE(failures.empty());
}

TEST(Engine, CopiesEvaluateASpecialNameOverTheirOwnList) {
    auto original = std::make_unique<QBTQVTune>(engineFor("QOS.hard < a"));
    ASSERT_EQ(original->init(), 0);
    QBTQVTune copied = *original;
    QBTQVTune assigned = engineFor("1");
    assigned = *original;
    EXPECT_NE(copied.getFormulas()[0].list, original->getFormulas()[0].list);
    original.reset();

    for (QBTQVTune* engine : {&copied, &assigned}) {
        Failures failures;
        EXPECT_EQ(engine->checkParameters({{"a", {5, 9}}, {"c", {0, 6}}}, failures), 0);
        EXPECT_THAT(failures, ElementsAre(Field(&QBTQVTuneFailure::used, ElementsAre(1, 3))));
    }
    EXPECT_EQ(copied.getByIndex(4), "QOS");
    EXPECT_EQ(copied.getByIndex(0), "");
    const support::ExpectedAssertions outOfRange(2);
    EXPECT_EQ(copied.getByIndex(-1) + copied.getByIndex(5), "");
}

TEST(Engine, RejectsAnUnusableVocabularyTheSameWayEachTime) {
    std::string many;
    for (int i = 0; i < 95; ++i)
        many += "<parameter><id>p" + std::to_string(i) + "</id></parameter>";
    EXPECT_EQ(QBTQVTune(QBNVEnvConfig(), vocabularyOf(abc + many, tune("QOS"))).init(), 0);

    const std::pair<boost::shared_ptr<QBNVocMap>, const char*> cases[] = {
        {nullptr, "invalid vocabulary"},
        {support::vocabularyOf("<vocabulary/>"), "can not read QOS from vocabulary"},
        {vocabularyOf(abc, ""), "can not read FORMULAE"},
        {vocabularyOf(abc, tune("a") + tune("d")), "can not parse formula: d"},
        {vocabularyOf(abc + abc, tune("1")), "double index 'a' in formulas initialization"},
        {vocabularyOf("<parameter><id>QOS</id></parameter>", tune("1")),
         "double index 'QOS' in formulas initialization"},
        {vocabularyOf(abc + many + "<parameter><id>z</id></parameter>", tune("1")),
         "more than 99 names in formulas initialization"},
    };
    for (const auto& [vocabulary, text] : cases) {
        QBTQVTune engine(QBNVEnvConfig(), vocabulary);
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_EQ(engine.init(), -2);
            EXPECT_STREQ(getErrorMessage(), text);
        }
    }
}

}  // namespace
