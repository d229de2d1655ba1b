/*
 * Builds, prints, parses and reads XML messages. A message has a cursor that starts at the root,
 * and reads, writes, type stamps and removals act from where it stands, so the order of the moves
 * matters. Many tests print a message and parse it again, which sets the printer and the parser
 * against each other. Failures leave a text in getErrorMessage, which has to be read before a
 * later failure replaces it.
 */
#include <qbt/platform/services/errors.h>
#include <standin/xml.h>

#include <support/messages.h>

#include <gmock/gmock.h>

#include <climits>

using namespace QBN;
using namespace std::string_literals;
using support::messageOf;
using support::textOf;
using testing::HasSubstr;

namespace {

// The result has one root and grows by seven bytes a level: nested(2) is "<a><a></a></a>".
std::string nested(int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<a>";
    for (int i = 0; i < depth; ++i) xml += "</a>";
    return xml;
}

/// The pattern that many times, with a rising number in place of its "#".
std::string numbered(const std::string& pattern, int count) {
    std::string text;
    // Two rounds of " b#=''" give " b0='' b1=''". Only the first "#" is replaced, and a pattern
    // without one makes replace throw, as find then returns npos.
    for (int i = 0; i < count; ++i)
        text += std::string(pattern).replace(pattern.find('#'), 1, std::to_string(i));
    return text;
}

TEST(Message, PrintsValuesNamespacesAndTheFirstStamp) {
    const auto message = newMessage();
    message->setNamespace(namespaceUri::types);
    message->setType(namespaceUri::types, "envType");
    // The root already has a type, so this second stamp must change nothing: the output still says
    // qbt:envType.
    message->setType(namespaceId::base, typeId::env);
    message->writeInt(-7, element::port);
    // From here on new elements have no namespace. The port written before keeps its prefix, while
    // blob and the rest are printed without one.
    message->setNamespace(0);
    // The literal is split because "\xffb" would be read as one hex escape, and the s suffix keeps
    // the zero byte. The bytes 61 00 FF 62 become YQD/Yg== in Base64.
    message->writeStringAlt("a\0\xff"s + "b", "blob");
    // No name is known for 1065 or 77777, so the elements are called "e" and the number.
    message->writeInt64(LLONG_MIN, 1065);
    message->writeInt64Alt(LLONG_MAX, 77777);
    message->addEmptyChild(element::enabled);
    // A bare carriage return would be turned into a line feed by an XML parser, hence the &#13; in
    // the output.
    message->writeString("<&\r>", element::name);
    EXPECT_EQ(
        printMessage(*message),
        R"(<message xmlns:qbt="http://qbt.example/webservices/qbt/4.0.0/qbttypes")"
        R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:type="qbt:envType">)"
        "<qbt:port>-7</qbt:port><blob>YQD/Yg==</blob><e1065>-9223372036854775808</e1065>"
        "<e77777>9223372036854775807</e77777><enabled/><name>&lt;&amp;&#13;&gt;</name></message>");
}

TEST(Message, ReadsForeignPrefixesAndIndentation) {
    const auto message = parseMessage(
        "\xEF\xBB\xBF"
        R"(<?xml version="1.0"?>
<!-- from another producer -->
<m:packet xmlns:m="urn:other" xmlns:s="http://www.w3.org/2001/XMLSchema-instance" xmlns:t="urn:outer">
  <m:first s:type="t:kind" type="decoy">
    <t:port>
      +80
    </t:port>
    <name>a<!-- gap --> <![CDATA[<b>&amp;]]>&#x20AC;&#65;&apos;</name>
    <blob>YQD/
          Yg==</blob>
  </m:first>
  <first xmlns:t="urn:inner" s:type="t:kind"/>
  <first xmlns="urn:default" s:type="kind"/>
  <first s:type="kind"/>
  <first xmlns:s="urn:not-schema" s:type="t:kind"/>
</m:packet>
)");
    ASSERT_TRUE(message) << getErrorMessage();
    ASSERT_EQ(message->enterFirstChild(), 0);
    EXPECT_EQ(message->getName(), "first");

    int port = 0;
    std::string name;
    std::string blob;
    // The element is t:port, with a plus sign and line breaks around its number. The lookup goes
    // by the local name, and the blanks around the number are skipped.
    EXPECT_EQ(message->readInt(port, element::port), 0);
    EXPECT_EQ(message->readString(name, element::name), 0);
    EXPECT_EQ(message->readStringAlt(blob, "blob"), 0);
    EXPECT_EQ(port, 80);
    // The comment vanishes, while &amp; inside CDATA stays as five characters. The literal is
    // split so that the A is not taken as a further hex digit of \xAC.
    EXPECT_EQ(name,
              "a <b>&amp;\xE2\x82\xAC"
              "A'");
    EXPECT_EQ(blob, "a\0\xff"s + "b");

    // The same text "t:kind" gives different keys, for a prefix means what the nearest declaration
    // says. A default namespace applies to a type without a prefix. In the last element s is bound
    // to another namespace, so its s:type is no type at all and the key is empty.
    std::vector<std::string> keys{message->getTypeKey()};
    while (message->nextSibling("first") == 0) keys.push_back(message->getTypeKey());
    EXPECT_THAT(keys, testing::ElementsAre("urn:outer:kind", "urn:inner:kind", "urn:default:kind",
                                           "kind", ""));
}

TEST(Message, AvoidsPrefixesThatTheDocumentUsesForSomethingElse) {
    // The prefixes qbt, qbt2 and xsi are all taken at c, two by c itself and one by its parent, so
    // the stamp needs fresh ones for both the type's namespace and the type attribute.
    const auto message =
        parseMessage(R"(<r xmlns:qbt="urn:a"><c xmlns:qbt2="urn:b" xmlns:xsi="urn:c"/></r>)");
    message->enterChild("c");
    message->setType(namespaceUri::types, "envType");

    // The test asks for the resolved key and not for the printed text, so it does not depend on
    // which prefixes are picked.
    const auto again = parseMessage(printMessage(*message));
    again->enterChild("c");
    EXPECT_EQ(again->getTypeKey(), "http://qbt.example/webservices/qbt/4.0.0/qbttypes:envType");
}

TEST(Message, TextsComeBackByteForByte) {
    // Blank texts are here because indentation must not add to them or swallow them, and those
    // with "\r" because a parser normalizes line ends.
    for (const std::string text : {"", " ", "  a ", "\t", "\n", "a\r\nb\r", "<a>&amp;]]>\"'",
                                   "Gr\xC3\xBC\xC3\x9F \xF0\x9F\x8C\xB1"}) {
        for (const XmlLayout layout : {XmlLayout::compact, XmlLayout::indented}) {
            const auto message = newMessage();
            message->writeString(text, "t");
            const auto again = parseMessage(printMessage(*message, layout));
            ASSERT_TRUE(again) << getErrorMessage();
            // The old value shows that reading an empty text does overwrite the output.
            std::string read = "old";
            EXPECT_EQ(again->readString(read, "t"), 0);
            EXPECT_EQ(read, text);
        }
    }
}

TEST(Message, HoldsAnyBytesButRefusesToPrintWhatXmlCannotCarry) {
    // XML 1.0 has no way to carry these: control characters, a lone Latin-1 byte, an overlong
    // zero, a surrogate and U+FFFF. Memory holds them unchanged, and the refusal comes at
    // printing.
    for (const std::string& text : {"a\0b\0"s, "bell \a in a longer text"s, "\xE9t\xE9"s,
                                    "\xC0\x80"s, "\xED\xA0\x80"s, "\xEF\xBF\xBF"s}) {
        const auto message = newMessage();
        message->writeString(text, "odd");
        std::string read;
        EXPECT_EQ(message->readString(read, "odd"), 0);
        EXPECT_EQ(read, text);

        // The text is cleared first, or the check below could pass on the error of the previous
        // round.
        setErrorMessage("%s", "");
        EXPECT_EQ(printMessage(*message), "");
        EXPECT_THAT(getErrorMessage(), HasSubstr("'odd'"));

        // Once the offending element is gone the message prints again, so a refused print has done
        // it no harm.
        message->enterChild("odd");
        message->remove();
        EXPECT_EQ(printMessage(*message), "<message/>");
    }
    // Bad names are likewise accepted when the element is added and refused when it is printed.
    for (const std::string name : {"", "two words", "1st", "un:declared"}) {
        const auto message = newMessage();
        message->addEmptyChild(name);
        EXPECT_EQ(printMessage(*message), "") << name;
    }
}

TEST(Message, DepthIsLimitedBothWays) {
    const auto message = parseMessage(nested(256));
    ASSERT_TRUE(message);
    while (message->enterFirstChild() == 0) continue;
    EXPECT_NE(printMessage(*message), "");
    // The loop has stopped at the innermost element, number 256, so this child is at depth 257.
    message->addEmptyChild("a");
    EXPECT_EQ(printMessage(*message), "");
}

TEST(Message, AttributesAndNamespacesAreLimitedBothWays) {
    // These documents are exactly full: 256 attributes on one element, or 256 different
    // namespaces. The 999 further elements reuse u0, which shows that repeating a namespace does
    // not count again.
    const std::pair<std::string, std::string> full[] = {
        {"<r><a" + numbered(" b#=''", 256) + "/></r>", "too many attributes"},
        {"<r" + numbered(" b#=''", 256) + "/>", "too many attributes"},
        {"<r>" + numbered("<a xmlns='u#'/>", 256) + numbered("<a# xmlns='u0'/>", 999) + "</r>",
         "too many namespaces"},
    };
    for (const auto& [xml, error] : full) {
        const auto message = parseMessage(xml);
        ASSERT_TRUE(message) << getErrorMessage();
        EXPECT_NE(printMessage(*message), "");
        // The second document has no child, so this move fails and the cursor stays on r, which is
        // the full element there. The stamp then goes one over the limit.
        message->enterFirstChild();
        message->setType(namespaceUri::types, "envType");
        EXPECT_EQ(printMessage(*message), "");
        EXPECT_THAT(getErrorMessage(), HasSubstr(error));
    }
}

TEST(Message, PrefixesFollowChangesOfTheTree) {
    const auto message =
        messageOf("<r xmlns:p='outer'><a xmlns:p='inner' xsi:type='p:t'/><a xsi:type='p:t'/></r>");
    message->enterChild("a");
    EXPECT_EQ(message->getTypeKey(), "inner:t");
    // With the first a gone, the second must resolve p through r, to "outer", and not through the
    // declaration that was removed.
    message->remove();
    message->enterChild("a");
    EXPECT_EQ(message->getTypeKey(), "outer:t");
    // The cursor moves into b, so the stamp lands there and not on a, which has a type already.
    message->addChild("b");
    message->setType("late", "t");
    EXPECT_EQ(message->getTypeKey(), "late:t");
}

TEST(Message, RejectsBadXmlWithItsPosition) {
    // Lines and columns count from 1, so the bad byte after "<a>" is in column 4. The s suffix
    // keeps the trailing zero byte in the text. Depth 257 is the first one refused, and 200000
    // levels must end in the same error and not exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1, column 1: no root"},
        {"<a>\n<b></a>", "line 2"},
        {"<a><b>cut", "line 1"},
        {"<a/>\n<b/>", "line 2, column 2: content outside"},
        {"<a/>\n<", "cut short"},
        {"&#32;<a/>", "content outside"},
        {"<?xml?><a/>", "bad XML declaration"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a>\xC3\xA9</a>", "encoding"},
        {"<a/>tail", "content outside"},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///x'>]><a>&e;</a>", "DOCTYPE"},
        {"<a>&e;</a>", "bad reference"},
        {"<a>x & y</a>", "bad reference"},
        {"<a>&#0;</a>", "bad reference"},
        {"<a>]]></a>", "unescaped markup"},
        {"<a b='<'/>", "unescaped markup"},
        {"<a b='1' b='2'/>", "repeated attribute"},
        {"<a><b xmlns:p='u'/><p:c/></a>", "undeclared prefix"},
        {"<a xmlns:p=''/>", "namespace declaration"},
        {"<a xmlns:p='u'><p:b:c/></a>", "bad name"},
        {"<a><!-- -- --></a>", "bad comment"},
        {" <?xml version='1.0'?><a/>", "misplaced"},
        {"<a>\xE9</a>", "line 1, column 4: a character"},
        {"<a/>\0"s, "line 1, column 5: a character"},
        {nested(257), "too deep"},
        {nested(200000), "too deep"},
        {"<a" + numbered(" b#=''", 257) + "/>", "too many attributes"},
        {"<r>" + numbered("<a xmlns='u#'/>", 257) + "</r>", "too many namespaces"},
        {"<a xmlns='" + std::string(1025, 'u') + "'/>", "too long a namespace name"},
    };
    for (const auto& [xml, error] : cases) {
        // The input is cut to 80 characters because the deepest one is 1.4 million bytes long.
        EXPECT_FALSE(parseMessage(xml)) << xml.substr(0, 80);
        EXPECT_THAT(getErrorMessage(), HasSubstr(error)) << xml.substr(0, 80);
    }
}

TEST(Message, BadValuesFailAndLeaveTheOutputAlone) {
    // The long number is one more than the largest long long, and the last value is an element
    // where text is expected. The variables keep their 5, 5 and true, so a caller's default
    // survives a bad value.
    for (const std::string bad :
         {"", "12x", "1 2", "+-1", "0x10", "9223372036854775808", "<b>1</b>"}) {
        const auto message = messageOf("<r><value>" + bad + "</value></r>");
        int number = 5;
        long long wide = 5;
        bool flag = true;
        EXPECT_NE(message->readInt(number, element::value), 0) << bad;
        EXPECT_NE(message->readInt64(wide, element::value), 0) << bad;
        EXPECT_NE(message->readBool(flag, element::value), 0) << bad;
        EXPECT_TRUE(number == 5 && wide == 5 && flag) << bad;
    }
    int number = 5;
    // This is INT_MAX + 1, which a long long could hold, so it tests the narrower range of
    // readInt. element::current reads the element under the cursor itself.
    EXPECT_NE(messageOf("<r>2147483648</r>")->readInt(number, element::current), 0);
    // In order: padding missing, too much padding, data after the padding, padding in the middle,
    // and a character outside the Base64 alphabet.
    for (const std::string bad : {"YQ", "Y===", "YQ==YQ==", "YQ=a", "Y!=="}) {
        std::string bytes = "old";
        EXPECT_NE(messageOf("<r>" + bad + "</r>")->readStringAlt(bytes, element::current), 0)
            << bad;
        EXPECT_EQ(bytes, "old");
    }
}

TEST(Message, TheCursorStaysWhenAMoveFails) {
    const auto message = messageOf("<r><a/><banana/><a/></r>");
    // The root has no parent to go to and cannot be removed.
    EXPECT_NE(message->leave(), 0);
    EXPECT_NE(message->remove(), 0);
    // Names must match as a whole, and "nana" is just the end of "banana".
    EXPECT_NE(message->enterChild("nana"), 0);
    ASSERT_EQ(message->enterChild("banana"), 0);
    EXPECT_NE(message->nextSibling("banana"), 0);
    EXPECT_NE(message->enterFirstChild(), 0);
    // This takes out banana, which proves that the two failed moves left the cursor on it.
    // Afterwards the cursor is on the parent.
    EXPECT_EQ(message->remove(), 0);
    EXPECT_EQ(message->getName(), "r");
    EXPECT_EQ(textOf(*message), "<r><a/><a/></r>");
}

}  // namespace
