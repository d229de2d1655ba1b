#include <qbt/platform/services/errors.h>
#include <standin/xml/characters.h>
#include <standin/xml/document.h>
#include <standin/xml/tree.h>
#include <standin/xml/values.h>

#include <algorithm>
#include <set>
#include <vector>

namespace QBN::xml {
namespace {

/// pugixml is lenient. It is asked to keep everything, references unexpanded, so that the rules
/// which it passes over can be checked on the tree.
constexpr unsigned parseOptions =
    (pugi::parse_full | pugi::parse_ws_pcdata | pugi::parse_fragment) & ~pugi::parse_escapes;

class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    bool parse(pugi::xml_document& document) {
        if (const auto offset = findBadCharacter(m_text); offset != m_text.npos) {
            return fail("a character that XML does not allow", offset);
        }
        const auto result =
            document.load_buffer(m_text.data(), m_text.size(), parseOptions, pugi::encoding_utf8);
        if (!result) return fail(result.description(), result.offset);
        if (trimSpace(m_text).ends_with('<')) return fail("cut short", m_text.size());
        return finishChildren(document, 0) && checkRoot(document);
    }

private:
    /// Only whether a prefix is declared matters here, and the attributes are at hand. `Prefixes`
    /// would ask pugixml for those of every element again.
    using PrefixSet = std::multiset<std::string_view, PrefixOrder>;

    bool checkRoot(const pugi::xml_document& document) const {
        const pugi::xml_node root = document.document_element();
        if (!root) return fail("no root element", m_text.size());
        const auto stray =
            document.find_child([root](pugi::xml_node node) { return node != root; });
        return !stray || fail("content outside the root element", stray);
    }

    bool finishChildren(pugi::xml_node parent, int depth) {
        bool hasElements = false;
        bool hasText = false;
        for (pugi::xml_node node = parent.first_child(), next; node; node = next) {
            next = node.next_sibling();
            const pugi::xml_node_type type = node.type();
            if (type == pugi::node_element) {
                hasElements = true;
                if (!finishElement(node, depth + 1)) return false;
            } else if (type == pugi::node_pcdata || type == pugi::node_cdata) {
                hasText = true;
                const bool needsWork = m_textsNeedWork && depth > 0 && type == pugi::node_pcdata;
                if (needsWork && !finishValue(node, "]]>", node)) return false;
            } else {
                if (!checkMarkup(node)) return false;
                parent.remove_child(node);
            }
        }
        if (hasElements && hasText) dropIndentation(parent);
        return true;
    }

    bool finishElement(pugi::xml_node element, int depth) {
        if (depth > maxDepth) return fail("elements nested too deep", element);
        const std::size_t outerDeclarations = m_declarations.size();
        const bool finished = finishAttributes(element) && checkName(element.name(), element) &&
                              finishChildren(element, depth);
        for (; m_declarations.size() > outerDeclarations; m_declarations.pop_back())
            m_prefixes.erase(m_declarations.back());
        return finished;
    }

    bool finishAttributes(pugi::xml_node element) {
        m_attributeNames.clear();
        for (auto attribute = element.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            if (!finishValue(attribute, "<", element)) return false;
            const auto prefix = declaredPrefix(m_attributeNames.emplace_back(attribute.name()));
            if (!prefix || prefix->empty()) continue;
            if (*attribute.value() == '\0' || prefix == "xmlns")
                return fail("a bad namespace declaration", element);
            m_declarations.push_back(m_prefixes.insert(*prefix));
        }
        if (m_attributeNames.empty()) return true;
        if (const char* excess = m_limits.check(element)) return fail(excess, element);

        std::ranges::sort(m_attributeNames);
        if (std::ranges::adjacent_find(m_attributeNames) != m_attributeNames.end()) {
            return fail("a repeated attribute", element);
        }
        return std::ranges::all_of(m_attributeNames, [&](std::string_view name) {
            const auto prefix = declaredPrefix(name);
            return prefix && name != "xmlns" ? checkLocalName(*prefix, element)
                                             : checkName(name, element);
        });
    }

    /// Expands the references in a text or an attribute's value.
    template <class Holder>
    bool finishValue(Holder holder, std::string_view forbidden, pugi::xml_node place) const {
        const std::string_view value = holder.value();
        if (value.find(forbidden) != value.npos) return fail("unescaped markup", place);
        if (value.find('&') == value.npos) return true;

        std::string expanded;
        if (!expandReferences(value, expanded)) return fail("a bad reference", place);
        holder.set_value(expanded.c_str());
        return true;
    }

    bool checkName(std::string_view text, pugi::xml_node place) const {
        const QualifiedName name(text);
        if (!name.prefix.empty() && !m_prefixes.contains(name.prefix)) {
            return fail("an undeclared prefix", place);
        }
        return checkLocalName(name.local, place);
    }

    bool checkLocalName(std::string_view name, pugi::xml_node place) const {
        return isLocalName(name) || fail("a bad name", place);
    }

    /// Checks a node that is neither an element nor a text.
    bool checkMarkup(pugi::xml_node node) const {
        const std::string_view value = node.value();
        switch (node.type()) {
            case pugi::node_doctype:
                return fail("a DOCTYPE is not accepted", node);
            case pugi::node_comment:
                return (value.find("--") == value.npos && !value.ends_with('-')) ||
                       fail("a bad comment", node);
            case pugi::node_declaration:
                return checkDeclaration(node);
            default:
                return true;
        }
    }

    bool checkDeclaration(pugi::xml_node node) const {
        const auto before = m_text.substr(0, node.offset_debug());
        if (before != "<?" && before != "\xEF\xBB\xBF<?")
            return fail("a misplaced XML declaration", node);
        if (std::string_view(node.name()) != "xml" || !node.attribute("version"))
            return fail("a bad XML declaration", node);

        const auto isAscii = [](unsigned char c) { return c < 0x80; };
        const bool isUtf8 = toLower(node.attribute("encoding").as_string("utf-8")) == "utf-8" ||
                            std::ranges::all_of(m_text, isAscii);
        return isUtf8 || fail("an encoding other than UTF-8", node);
    }

    static void dropIndentation(pugi::xml_node parent) {
        for (pugi::xml_node node = parent.first_child(), next; node; node = next) {
            next = node.next_sibling();
            if (node.type() == pugi::node_pcdata && trimSpace(node.value()).empty())
                parent.remove_child(node);
        }
    }

    bool fail(const char* problem, pugi::xml_node place) const {
        return fail(problem, std::max<std::ptrdiff_t>(place.offset_debug(), 0));
    }

    bool fail(const char* problem, std::size_t offset) const {
        const std::string_view before = m_text.substr(0, offset);
        const auto line = std::ranges::count(before, '\n') + 1;
        const auto column = before.size() - before.rfind('\n');
        setErrorMessage("bad XML at line %d, column %d: %s", static_cast<int>(line),
                        static_cast<int>(column), problem);
        return false;
    }

    std::string_view m_text;
    bool m_textsNeedWork = m_text.find('&') != m_text.npos || m_text.find(']') != m_text.npos;
    PrefixSet m_prefixes{"xml"};                      // Those in scope, once for each declaration.
    std::vector<PrefixSet::iterator> m_declarations;  // In document order.
    AttributeLimits m_limits;
    std::vector<std::string_view> m_attributeNames;
};

}  // namespace

bool parseDocument(std::string_view text, pugi::xml_document& document) {
    return Parser(text).parse(document);
}

}  // namespace QBN::xml
