#include <qbt/library/functionality.h>
#include <standin/xml.h>

#include <iostream>
#include <sstream>

int main() {
    // Change one value in a file, and keep every other byte.
    const std::string file = "# The node\nTEMPLATE=/srv/old  # moves in May\nMOTD='Hello'\n";
    const auto& parser = QBT::QBTQXConfigBashParser::getInstance();
    QBT::QBTVtSettings settings;
    std::istringstream in(file);
    if (parser.getConfig(in, settings) != 0) return 1;

    settings.templateDir = "/srv/templates";
    std::istringstream old(file);
    if (parser.putConfig(settings, std::cout, &old, /*merge=*/true) != 0) return 1;

    // Send a record as XML, and read it back.
    const auto message = QBN::newMessage("request");
    QBN::writeChild(*message, QBT::QBTTemplate{"fernix", "7.2"}, "template");
    const std::string xml = QBN::printMessage(*message);

    QBT::QBTTemplate received;
    if (QBN::readChild(*QBN::parseMessage(xml), received, "template") != 0) return 1;
    std::cout << xml << '\n' << received.name << ' ' << received.version << '\n';
}
