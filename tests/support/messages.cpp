/*
 * Turns literal XML into messages and back, adding the usual namespace declarations before parsing
 * and cutting them out after printing, so that tests can compare short texts.
 */
#include <qbt/platform/services/errors.h>

#include <support/messages.h>

#include <sstream>
#include <stdexcept>

namespace support {
namespace {

constexpr std::string_view declarations[] = {
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")",
    R"( xmlns:qbt="http://qbt.example/webservices/qbt/4.0.0/qbttypes")",
    R"( xmlns:upd="http://qbt.example/webservices/qbt/4.0.0/qbtup2date")",
    R"( xmlns:rel="http://qbt.example/webservices/qbt/4.0.0/qbtrelocator")",
    R"( xmlns:qbn="http://qbt.example/base")",
    R"( xmlns:qbv="http://qbt.example/base/virtual")",
};

template <class Pointer>
Pointer orThrow(Pointer pointer) {
    if (!pointer) throw std::invalid_argument(QBN::getErrorMessage());
    return pointer;
}

}  // namespace

std::unique_ptr<QBN::QBNMessageIterator> messageOf(std::string xml) {
    // The first space, slash or closing bracket ends the root's name, so the declarations land
    // directly after it. The text must therefore begin with the root element.
    for (const auto declaration : declarations) xml.insert(xml.find_first_of(" />"), declaration);
    return orThrow(QBN::parseMessage(xml));
}

std::string textOf(const QBN::QBNMessageIterator& message) {
    std::string xml = QBN::printMessage(message);
    for (const auto declaration : declarations) {
        // A declaration that was not printed is skipped, and of one that was, only the first
        // occurrence goes.
        if (const auto at = xml.find(declaration); at != xml.npos)
            xml.erase(at, declaration.size());
    }
    return xml;
}

boost::shared_ptr<QBN::QBNVocMap> vocabularyOf(const std::string& xml) {
    std::istringstream in(xml);
    return orThrow(QBN::loadVocabulary(in));
}

}  // namespace support
