#include <qbt/binding/enumerations.h>
#include <qbt/binding/lists.h>

#include <support/log.h>
#include <support/messages.h>

#include <gtest/gtest.h>

using namespace QBN;
using support::messageOf;
using support::textOf;

namespace {

/// Writes one child, and returns its value as the status.
template <int NamespaceNumber, int TypeNumber, bool HasTexts>
struct Probe : QBNWriterBase {
    static int getNSID() { return NamespaceNumber; }
    static int getTypeID() { return TypeNumber; }
    static const char* getStrNSID() { return HasTexts ? namespaceUri::types : ""; }
    static const char* getStrTypeID() { return HasTexts ? "probeType" : ""; }

    int operator()(QBNMessageIterator& it, int status) const {
        it.addEmptyChild("in");
        return status;
    }
};

template <class Writer>
std::string stampedBy(Writer writer) {
    const auto message = newMessage("r");
    EXPECT_EQ(writeTyped(*message, -5, writer), -5);
    message->addEmptyChild("after");
    return textOf(*message);
}

TEST(Element, TheWritersIdentityDecidesTheStamp) {
    EXPECT_EQ(stampedBy(Probe<0, 50, false>()), "<r><in/><after/></r>");
    EXPECT_EQ(stampedBy(Probe<0, 100, true>()),
              R"(<r xsi:type="qbt:probeType"><qbt:in/><after/></r>)");
    EXPECT_EQ(stampedBy(Probe<292, 50, true>()),
              R"(<r xsi:type="qbt:probeType"><qbv:in/><after/></r>)");
    EXPECT_EQ(stampedBy(Probe<292, 121, true>()),
              R"(<r xsi:type="qbv:virtual_configType"><qbv:in/><after/></r>)");
}

TEST(Element, AWriteReplacesOneChildAndAFailureIsNotUndone) {
    const auto message = messageOf("<r><id>1</id><id>2</id><x>3</x></r>");
    EXPECT_EQ(writeElement(*message, -5, Probe<0, 50, false>(), element::id), -5);
    EXPECT_EQ(writeElementByName(*message, 4, QBNValueWriter(), "x"), 0);
    EXPECT_EQ(textOf(*message), "<r><id>2</id><id><in/></id><x>4</x></r>");
}

TEST(Element, AbsentAndUnreadableChildren) {
    const auto message = messageOf("<r><id>junk</id></r>");
    int value = 9;
    EXPECT_EQ(readElement(*message, value, QBNValueReader(), element::port), -1);
    EXPECT_EQ(makeElementReader(QBNValueReader(), element::port, isOptional)(*message, value), 0);
    EXPECT_EQ(makeElementReader(QBNValueReader(), element::id, isOptional)(*message, value), -1);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(message->getName(), "r");

    EXPECT_EQ(readElementByName(*messageOf("<r>4</r>"), value, QBNValueReader(), ""), 0);
    EXPECT_EQ(value, 4);

    const support::ExpectedAssertions namesNoChild(2);
    QBNElementReader<QBNValueReader>({}, 0, isRequired)(*message, value);
    QBNNamedElementReader<QBNValueReader>({}, "", isRequired)(*message, value);
}

TEST(Element, AnOptionalFieldFollowsItsRead) {
    QBNOptionalProperty<int> field = 1;
    readField(*messageOf("<r/>"), field, "n");
    EXPECT_FALSE(field.isSet());
    readField(*messageOf("<r><n>2</n></r>"), field, "n");
    EXPECT_TRUE(field.isSet() && field.get() == 2);
}

TEST(Enumeration, TravelsAsTheNameOfTheFirstChild) {
    const EnumNames names{{1, "red"}, {2, "green"}};
    const std::tuple<const char*, int, int> cases[] = {
        {"<r><green/><red/></r>", 0, 2}, {"<r><Red/><red/></r>", -1, 7}, {"<r>red</r>", -1, 7}};
    for (const auto& [xml, status, expected] : cases) {
        const auto message = messageOf(xml);
        int value = 7;
        EXPECT_EQ(readEnumElement(value, *message, names), status) << xml;
        EXPECT_EQ(value, expected) << xml;
        EXPECT_EQ(message->getName(), "r");
    }
    const auto message = newMessage("r");
    EXPECT_EQ(writeEnumElement(3, *message, names), -1);
    EXPECT_EQ(writeEnumElement(1, *message, names), 0);
    EXPECT_EQ(textOf(*message), "<r><red/></r>");
}

}  // namespace
