/*
 * Feeds short environment files through the parser and then validateQoSes, and checks the status
 * and the records that come out. One vocabulary serves both steps, so the parameters a file may
 * set and the formulas they are judged by come from the same XML. The first test looks into the
 * records, the second compares statuses and record counts over a table of files.
 */
#include <qbt/config/env_parser.h>
#include <qbt/qos/validation.h>

#include <support/log.h>
#include <support/records.h>

#include <sstream>

using namespace QBT;

namespace {

class Validation : public testing::Test {
protected:
    // EXPECT is used because ASSERT needs a function that returns void. A failed parse is
    // therefore reported, but the test goes on with whatever the parser left in the config.
    QBTEnvConfig read(const std::string& file) const {
        std::istringstream in(file);
        QBTEnvConfig config;
        EXPECT_EQ(QBTEnvConfigBashParser::getInstance(vocabulary)->getConfig(in, config), 0);
        return config;
    }

    // The type 4294967299 is 2^32 + 3, and the first test expects it back as 3. The parameter
    // without a message holds text that is no formula, so it has to be passed over and not
    // evaluated.
    const boost::shared_ptr<QBNVocMap> vocabulary = support::vocabularyOf(R"(
        <vocabulary><category name="korbalin">
          <category name="qos">
            <parameter><id>numproc</id><value_type>2</value_type></parameter>
            <parameter><id>avnumproc</id><value_type>2</value_type></parameter>
            <parameter><id>slmmemorylimit</id><value_type>2</value_type></parameter>
            <parameter><id>weight</id><value_type>1</value_type></parameter>
            <parameter><id>share</id><value_type>1</value_type></parameter>
          </category>
          <category name="tune">
            <parameter><type>1</type><formula>QOS.soft &lt; 100</formula><message>heavy</message></parameter>
            <parameter><type>2</type><formula>skipped, for it has no message</formula></parameter>
            <parameter><type>4294967299</type><formula>avnumproc * 10 + avnumproc.hard == numproc * 4 + 1</formula><message>odd</message></parameter>
          </category>
        </category></vocabulary>)");
};

TEST_F(Validation, FromAFileToRecordsInMessages) {
    // One record is there beforehand, so a size of 4 shows that the three new ones are appended to
    // it.
    std::vector<QBTQoSValidation> records(1);
    ASSERT_EQ(validateQoSes(&records, vocabulary, read("NUMPROC=1\nSHARE=100\nWEIGHT=200\n")), 0);
    ASSERT_EQ(records.size(), 4U);
    const std::string heavy =
        "<warning>heavy</warning><formula_text>QOS.soft &lt; 100</formula_text></r>";
    // A share of 100 fails too, since 100 < 100 is false. Weight comes first as in the vocabulary,
    // although the file sets share first.
    EXPECT_EQ(support::xmlOf(records[1]), "<r><type>1</type><qos_id>weight</qos_id>" + heavy);
    EXPECT_EQ(support::xmlOf(records[2]), "<r><type>1</type><qos_id>share</qos_id>" + heavy);
    support::expectWireForm(
        records[3],
        "<r><type>3</type><qos_id>numproc</qos_id><qos_id>avnumproc</qos_id><warning>odd</warning>"
        "<formula_text>avnumproc * 10 + avnumproc.hard == numproc * 4 + 1</formula_text></r>",
        {"type", "warning", "formula_text"});
}

TEST_F(Validation, StatusesAndSpecialRules) {
    // NUMPROC=7:-3 satisfies the last formula, as 3 * 10 - 1 and 7 * 4 + 1 are both 29. NUMPROC=1
    // alone breaks it, 0 against 5, so a count of 0 next to it shows that the mode kept the
    // formulas from being applied.
    const struct {
        const char* file;
        int status;
        std::size_t violations;
    } cases[] = {
        {"NUMPROC=7:-3", 0, 0},  // The derived values are 3 and -1.
        {"NUMPROC=7:-3\nAVNUMPROC=1", 0, 1},
        {"WEIGHT=200", -3, 0},
        {"SLMMODE=slm", -2, 0},
        {"SLMMODE=Slm\nNUMPROC=1", 1, 0},
        {"SLMMODE=slm\nNUMPROC=1\nSLMMEMORYLIMIT=1", 0, 0},
        {"SLMMODE=ALL\nNUMPROC=1\nSLMMEMORYLIMIT=1", 0, 0},
        {"SLMMODE=all\nNUMPROC=1", 0, 1},
        {"SLMMODE=other\nNUMPROC=1\nSLMMEMORYLIMIT=1", 0, 1},
    };
    for (const auto& [file, status, violations] : cases) {
        std::vector<QBTQoSValidation> records;
        EXPECT_EQ(validateQoSes(&records, vocabulary, read(file)), status) << file;
        EXPECT_EQ(records.size(), violations) << file;
    }
    EXPECT_STREQ(getErrorMessage(), "invalid vocabulary");

    // This must exist before the call, which is expected to fail one assertion over the null
    // output.
    const support::ExpectedAssertions noOutput(1);
    EXPECT_EQ(validateQoSes(nullptr, vocabulary, read("NUMPROC=1")), -1);
}

}  // namespace
