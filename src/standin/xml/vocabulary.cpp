#include <qbt/platform/services/errors.h>
#include <standin/xml.h>
#include <standin/xml/dictionary.h>
#include <standin/xml/document.h>
#include <standin/xml/tree.h>
#include <standin/xml/values.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <functional>
#include <istream>
#include <map>
#include <utility>
#include <vector>

namespace QBN {
namespace {

/// The texts of a parameter's fields, by element name.
using Parameter = std::map<std::string, std::string, std::less<>>;
using Parameters = std::shared_ptr<const std::vector<Parameter>>;

struct Category {
    std::string name;
    std::set<std::string> path;
    Parameters parameters;
};

class CategoryIterator final : public QBNVocMapIterator {
public:
    explicit CategoryIterator(Parameters parameters) : m_parameters(std::move(parameters)) {}

    int firstParameter() const override { return moveTo(0); }
    int nextParameter() const override { return moveTo(m_position + 1); }
    int getID(std::string& id) const override { return readString(id, element::id); }

    int readString(std::string& value, int id) const override {
        const std::string* text = field(id);
        if (!text) return -1;
        value = *text;
        return 0;
    }

    int readInt(int& value, int id) const override {
        const std::string* text = field(id);
        return text && xml::parseNumber(*text, value) ? 0 : -1;
    }

private:
    int moveTo(std::size_t position) const {
        m_position = position;
        return position < m_parameters->size() ? 0 : -1;
    }

    const std::string* field(const xml::ElementName& name) const {
        if (m_position >= m_parameters->size()) return nullptr;
        const Parameter& parameter = (*m_parameters)[m_position];
        const auto found = parameter.find(name.text());
        return found == parameter.end() ? nullptr : &found->second;
    }

    Parameters m_parameters;
    mutable std::size_t m_position = 0;
};

/// Never changes once it is loaded.
class Vocabulary final : public QBNVocMap {
public:
    QBNVocMapIterator* readCategory(const std::string& name) const override {
        return find(name, &Category::name);
    }
    QBNVocMapIterator* readCategory(const std::set<std::string>& path) const override {
        return find(path, &Category::path);
    }

    /// Adds the categories below `parent`, whose own path is `path`.
    bool load(pugi::xml_node parent, const std::set<std::string>& path) {
        for (const pugi::xml_node node : childrenNamed(parent, "category")) {
            Category category{node.attribute("name").value(), path, loadParameters(node)};
            if (category.name.empty()) {
                setErrorMessage("the vocabulary has a category without a name");
                return false;
            }
            category.path.insert(category.name);
            m_categories.push_back(category);
            if (!load(node, category.path)) return false;
        }
        return true;
    }

private:
    template <class Key>
    QBNVocMapIterator* find(const Key& key, Key Category::*field) const {
        const auto found = std::ranges::find(m_categories, key, field);
        return found == m_categories.end() ? nullptr : new CategoryIterator(found->parameters);
    }

    static std::vector<pugi::xml_node> childrenNamed(pugi::xml_node parent, std::string_view name) {
        std::vector<pugi::xml_node> children;
        for (auto node = xml::findElement(parent.first_child(), name); node;
             node = xml::findElement(node.next_sibling(), name)) {
            children.push_back(node);
        }
        return children;
    }

    static Parameters loadParameters(pugi::xml_node category) {
        auto parameters = std::make_shared<std::vector<Parameter>>();
        std::string joined;
        for (const pugi::xml_node node : childrenNamed(category, "parameter")) {
            Parameter& parameter = parameters->emplace_back();
            for (const pugi::xml_node field : node.children()) {
                const auto text = xml::textOf(field, joined);
                if (text) parameter.emplace(xml::QualifiedName(field.name()).local, *text);
            }
        }
        return parameters;
    }

    std::vector<Category> m_categories;
};

}  // namespace

boost::shared_ptr<QBNVocMap> loadVocabulary(std::istream& in) {
    std::string text;
    for (std::string line; std::getline(in, line);) text.append(line).append(1, '\n');
    if (in.bad() || !in.eof()) {
        setErrorMessage("failed to read the vocabulary");
        return nullptr;
    }

    pugi::xml_document document;
    if (!xml::parseDocument(text, document)) return nullptr;
    const pugi::xml_node root = xml::findElement(document.document_element(), "vocabulary");
    if (!root) {
        setErrorMessage("the root element is '%s', not 'vocabulary'",
                        document.document_element().name());
        return nullptr;
    }
    auto vocabulary = boost::make_shared<Vocabulary>();
    return vocabulary->load(root, {}) ? vocabulary : nullptr;
}

}  // namespace QBN
