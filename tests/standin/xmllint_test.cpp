/*
 * Has the xmllint program judge printed messages, as a parser independent of the project's own. It
 * must be on the PATH.
 */
#include <standin/xml.h>

#include <support/files.h>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace QBN;

TEST(Xmllint, AcceptsWhatIsPrintedAndReadsTheSameText) {
    // Holds markup, "]]>", both quotes, line ends and outer blanks, which are easily lost or
    // altered.
    const std::string text = " <&\"'>]]>\t\r\n\xC3\xBC ";
    const auto message = newMessage();
    message->setNamespace("urn:example:a&b");
    message->addChild("item");
    message->setType(namespaceUri::updates, "updateType");
    message->writeString(text, "text");
    message->writeStringAlt(std::string(3, '\0'), "bytes");

    const support::TempFolder folder;
    for (const XmlLayout layout : {XmlLayout::compact, XmlLayout::indented}) {
        support::writeFile(folder / "m.xml", printMessage(*message, layout));
        // The first run's output goes to the same file, so even a mere warning would spoil the
        // comparison below, where the "\n" is added by xmllint.
        const std::string command =
            "cd '" + folder / "" +
            "' && xmllint --noout m.xml >out 2>&1 && "
            "xmllint --xpath 'string(//*[local-name()=\"text\"])' m.xml >>out";
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(support::readFile(folder / "out"), text + "\n");
    }
}
