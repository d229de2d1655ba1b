/*
 * Checks small services one by one: the tokenizer, the error text, the assertion log, and the text
 * or XML forms of QoS values and GUIDs. The tests share no fixture, and most run a table of
 * inputs. Where input is refused, what matters besides the status is that the earlier value
 * survives.
 */
#include <qbt/platform/records/guid.h>
#include <qbt/platform/records/qos.h>
#include <qbt/platform/services/errors.h>
#include <qbt/platform/services/text.h>

#include <support/log.h>
#include <support/records.h>

#include <gmock/gmock.h>

#include <thread>

using namespace QBN;

namespace {

TEST(Tokenizer, SplitsAsAShellSplitsFields) {
    // Runs of blanks count as one separator and vanish at the ends, while two colons in a row
    // enclose an empty token. A final colon ends the last token and starts no new one. Blanks next
    // to a colon merge with it, so "a : b" has two tokens.
    const struct {
        std::string text, delimiters;
        std::vector<std::string> tokens;
    } cases[] = {
        {"", ":", {}},
        {" \t ", " \t", {}},
        {"  a \t b ", " \t", {"a", "b"}},
        {"*::5", ":", {"*", "", "5"}},
        {":a:", ":", {"", "a"}},
        {"a b; c", ";", {"a b", " c"}},
        {"a : b :: c", " :", {"a", "b", "", "c"}},
    };
    for (const auto& [text, delimiters, expected] : cases) {
        getToken tokenizer(text, delimiters, 0);
        std::vector<std::string> tokens;
        while (const char* token = tokenizer.get(0)) tokens.emplace_back(token);
        EXPECT_EQ(tokens, expected) << text;
    }
}

TEST(Errors, TheTextIsPerThreadAndMayQuoteItself) {
    const std::string inner(10000, 'x');
    setErrorMessage("%s", inner.c_str());
    // The argument is the very text being replaced, so the new one must be complete before the old
    // one goes.
    setErrorMessage("outer: %s", getErrorMessage());
    // A new thread starts with an empty text, and what it sets must not reach this one.
    std::thread([] {
        EXPECT_STREQ(getErrorMessage(), "");
        setErrorMessage("other");
    }).join();
    EXPECT_EQ(getErrorMessage(), "outer: " + inner);
}

TEST(Errors, AnAssertionLogsItsPlaceAndCarriesOn) {
    const support::CapturedLog log;
    // The assertion must stay on the line right after this one, since the log is compared with its
    // number.
    const int line = __LINE__ + 1;
    const bool holds = QBN_ASSERT(line < 0);
    EXPECT_FALSE(holds);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::EndsWith(
                               "services_test.cpp:" + std::to_string(line) + ": line < 0")));
}

TEST(QoS, TextForm) {
    QBNQoS qos("numproc");
    // A single number sets both the soft and the hard value.
    EXPECT_EQ(qos.fromString("7"), 0);
    EXPECT_EQ(qos.toString(), "7:7");
    EXPECT_EQ(qos.fromString("-3:9223372036854775807"), 0);
    for (const char* bad : {"", ":", "1:", ":1", "1:2:3", " 1", "1k", "1:9223372036854775808"}) {
        EXPECT_NE(qos.fromString(bad), 0) << bad;
    }
    // None of the bad texts changed anything, not even the last, whose soft part is valid.
    EXPECT_EQ(qos.toString(), "-3:9223372036854775807");
    // Without a soft value the hard one is written alone.
    qos.soft.setSet(false);
    EXPECT_EQ(qos.toString(), "9223372036854775807");
}

TEST(Guid, WireForm) {
    // The first number fills the first sixteen hex digits, so -1 becomes all f's. It is listed
    // first but expected last.
    support::expectWireForm(QBNEIDList{{-1, 2}, {0x0123456789abcdef, 1}},
                            "<r><eid>01234567-89ab-cdef-0000-000000000001</eid>"
                            "<eid>ffffffff-ffff-ffff-0000-000000000002</eid></r>");
    // The third text has the right length, but its first dash is one place early.
    for (const std::string bad :
         {"", "01234567-89ab-cdef-0000-00000000000g", "0123456-789ab-cdef-0000-000000000001",
          "--------------------------------0000"}) {
        QBNGUID guid;
        EXPECT_EQ(support::readXml("<r>" + bad + "</r>", guid), -1) << bad;
    }
}

}  // namespace
