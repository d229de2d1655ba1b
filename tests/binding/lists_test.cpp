#include <qbt/binding/maps.h>

#include <support/messages.h>

#include <gmock/gmock.h>

using namespace QBN;
using support::messageOf;
using support::textOf;
using testing::ElementsAre;
using testing::Pair;

namespace {

TEST(List, ReadAppendsUpToTheFirstBadItem) {
    const auto message = messageOf("<r><id>3</id><x/><id>1</id><id>bad</id><id>4</id></r>");
    std::vector numbers{9};
    std::set set{1, 9};
    EXPECT_EQ(readItems(*message, numbers, element::id), -1);
    EXPECT_EQ(
        readElement(*message, set, makeNamedListReader(QBNValueReader(), "id", isOptional), 0), -1);
    EXPECT_THAT(numbers, ElementsAre(9, 3, 1));
    EXPECT_THAT(set, ElementsAre(1, 3, 9));
    EXPECT_EQ(message->getName(), "r");
}

TEST(List, OnlyAnOptionalListMayBeEmptyAndAContainerMustBeThere) {
    const auto message = messageOf("<r><limits/></r>");
    std::vector<int> numbers;
    EXPECT_EQ(readItems(*message, numbers, element::id, isOptional), 0);
    EXPECT_EQ(readItems(*message, numbers, element::id, isRequired), -1);
    EXPECT_EQ(readItemsIn(*message, numbers, element::limits, element::id), 0);
    EXPECT_EQ(readItemsIn(*message, numbers, element::packages, element::id), -1);
}

TEST(List, WriteReplacesTheContainerAndStopsAtAFailingItem) {
    struct EvenWriter : QBNWriterBase {
        int operator()(QBNMessageIterator& it, int n) const {
            return n % 2 == 0 ? it.writeInt(n, 0) : -1;
        }
    };
    const auto message = messageOf("<r><limits><id>0</id></limits></r>");
    EXPECT_EQ(writeElement(*message, std::vector{2, 3, 4},
                           makeListWriter(EvenWriter(), element::id), element::limits),
              1);
    EXPECT_EQ(writeElement(*message, std::vector{6}, makeNamedListWriter(EvenWriter(), "n"), 0), 0);
    EXPECT_EQ(writeItemsIn(*message, std::vector<int>(), "none", element::id), 0);
    EXPECT_EQ(textOf(*message), "<r><limits><id>2</id><id/></limits><n>6</n><none/></r>");
}

TEST(List, AnIdMayBeAnEnumeratorAndAWriterNeedNotBeConst) {
    enum Ids { box = element::limits, item = element::id };
    struct Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, int n) { return it.writeInt(n, "n"); }
    };
    const auto message = newMessage("r");
    std::vector numbers{1};
    EXPECT_EQ(writeElement(*message, 2, Writer(), item), 0);
    EXPECT_EQ(makeKeyedMapWriter(item, Writer(), Writer())(*message, std::map<int, int>{{3, 4}}),
              0);
    EXPECT_EQ(writeElement(*message, numbers, makeListWriterFor(numbers, item), box), 0);
    EXPECT_EQ(textOf(*message),
              "<r><id><n>2</n></id><id><n>3</n><n>4</n></id><limits><id>1</id></limits></r>");
    EXPECT_EQ(readElement(*message, numbers, makeListReaderFor(numbers, item, isRequired), box), 0);
    EXPECT_THAT(numbers, ElementsAre(1, 1));
}

TEST(Map, TheFirstEntryOfAKeyStaysAndTheKeyIsRequired) {
    const auto message = messageOf(
        "<r><entry><id>a</id><value>1</value></entry><entry><id>a</id><value>2</value></entry>"
        "<entry><id>b</id></entry><entry><value>3</value></entry></r>");
    std::map<std::string, std::string> strict;
    EXPECT_EQ(makeTextMapReader()(*message, strict), -1);
    EXPECT_THAT(strict, ElementsAre(Pair("a", "1")));

    std::map<std::string, int> lenient;
    const auto reader = makeMapReader(element::entry, isRequired, QBNValueReader(), element::id,
                                      QBNValueReader(), element::value, isOptional);
    EXPECT_EQ(reader(*message, lenient), -1);
    EXPECT_THAT(lenient, ElementsAre(Pair("a", 1), Pair("b", 0)));
}

}  // namespace
