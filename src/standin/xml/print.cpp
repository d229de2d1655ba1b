#include <qbt/platform/services/errors.h>
#include <standin/xml/characters.h>
#include <standin/xml/document.h>
#include <standin/xml/prefixes.h>
#include <standin/xml/tree.h>

#include <algorithm>
#include <utility>

namespace QBN::xml {
namespace {

bool refuse(pugi::xml_node element, const char* problem) {
    setErrorMessage("can't print element '%s' as XML: %s", element.name(), problem);
    return false;
}

bool isPrintable(std::string_view text) { return findBadCharacter(text) == text.npos; }

bool checkElement(pugi::xml_node element, int depth, Prefixes& prefixes, AttributeLimits& limits) {
    constexpr auto badText = "it holds bytes that XML does not allow";
    if (depth > maxDepth) return refuse(element, "it is nested too deep");
    if (const char* excess = limits.check(element)) return refuse(element, excess);

    const QualifiedName name(element.name());
    if (!isLocalName(name.local) || !prefixes.resolve({element, depth}, name.prefix))
        return refuse(element, "it has a bad name");
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (!isPrintable(attribute.value())) return refuse(element, badText);
    }
    return std::all_of(element.begin(), element.end(), [&](pugi::xml_node child) {
        if (child.type() == pugi::node_element)
            return checkElement(child, depth + 1, prefixes, limits);
        return (child.type() != pugi::node_comment && isPrintable(child.value())) ||
               refuse(element, badText);
    });
}

/// Collects the output. pugixml prints a carriage return as it is, which parsers turn into a line
/// feed, so it becomes a reference here.
struct Output : pugi::xml_writer {
    std::string text;

    void write(const void* data, std::size_t size) override {
        std::string_view rest(static_cast<const char*>(data), size);
        for (auto at = rest.find('\r'); at != rest.npos; at = rest.find('\r')) {
            text.append(rest, 0, at).append("&#13;");
            rest.remove_prefix(at + 1);
        }
        text += rest;
    }
};

}  // namespace

bool checkPrintable(const pugi::xml_document& document) {
    Prefixes prefixes;
    AttributeLimits limits;
    return checkElement(document.document_element(), 1, prefixes, limits);
}

std::string printDocument(const pugi::xml_document& document, XmlLayout layout) {
    Output output;
    const unsigned flags = layout == XmlLayout::indented ? pugi::format_indent : pugi::format_raw;
    document.document_element().print(output, "  ", flags, pugi::encoding_utf8);
    return std::move(output.text);
}

}  // namespace QBN::xml
