/*
 * Loads small vocabularies from XML and walks their categories. A lookup by name or by path gives
 * an iterator that the caller owns, or null. The iterator has to be put on a parameter with
 * firstParameter before anything is read, and nextParameter moves it on until it returns non-zero.
 */
#include <qbt/platform/services/errors.h>

#include <support/messages.h>

#include <gmock/gmock.h>

#include <sstream>

using namespace QBN;

namespace {

using Path = std::set<std::string>;
using Category = std::unique_ptr<QBNVocMapIterator>;

TEST(Vocabulary, WalksACategoryByNameOrPath) {
    auto vocabulary = support::vocabularyOf(R"(
        <vocabulary><category name="korbalin">
          <category name="qos">
            <parameter><id>numproc</id><value_type>2</value_type></parameter>
            <parameter><formula>a &lt;= b</formula></parameter>
          </category>
          <category name="empty"/>
        </category></vocabulary>)");
    EXPECT_FALSE(Category(vocabulary->readCategory("tune")));
    // A category called qos exists, but not under "other", so the whole path has to match.
    EXPECT_FALSE(Category(vocabulary->readCategory(Path{"other", "qos"})));
    // An empty category is found all the same, and it is the first step into it that fails.
    EXPECT_NE(Category(vocabulary->readCategory("empty"))->firstParameter(), 0);

    const Category byName(vocabulary->readCategory("qos"));
    // Path is a std::set, so it keeps the names sorted and not in the order of nesting.
    const Category byPath(vocabulary->readCategory(Path{"korbalin", "qos"}));
    // The iterators must go on working after the test has given up its pointer to the vocabulary.
    vocabulary.reset();
    for (const auto* category : {byName.get(), byPath.get()}) {
        std::string text;
        int type = 0;
        ASSERT_EQ(category->firstParameter(), 0);
        EXPECT_EQ(category->getID(text), 0);
        // In this vocabulary 1304 reads the value_type and 1307, below, the formula.
        EXPECT_EQ(category->readInt(type, 1304), 0);
        EXPECT_EQ(text, "numproc");
        EXPECT_EQ(type, 2);

        ASSERT_EQ(category->nextParameter(), 0);
        // The second parameter has no id, which is an error for getID but does not stop the other
        // reads.
        EXPECT_NE(category->getID(text), 0);
        EXPECT_EQ(category->readString(text, 1307), 0);
        EXPECT_EQ(text, "a <= b");
        EXPECT_NE(category->nextParameter(), 0);
    }
}

TEST(Vocabulary, BadInputGivesAnErrorText) {
    const std::pair<const char*, const char*> cases[] = {
        {"<vocabulary>", "bad XML"},
        {"<glossary/>", "'glossary'"},
        {"<vocabulary><category/></vocabulary>", "without a name"},
    };
    for (const auto& [xml, error] : cases) {
        std::istringstream in(xml);
        EXPECT_FALSE(loadVocabulary(in));
        EXPECT_THAT(getErrorMessage(), testing::HasSubstr(error));
    }
}

}  // namespace
