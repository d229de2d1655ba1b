/*
 * Translates the ids of elements, namespaces and types into their texts through constant tables.
 * Elements go through an index array built at compile time, while the two short tables are
 * searched in order. An unknown namespace or type id gives an empty text, whereas an unknown
 * element id gets a name made from its number.
 */
#include <qbt/platform/services/ids.h>
#include <standin/xml/dictionary.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace QBN {
namespace {

struct Entry {
    int id;
    std::string_view text;
};

constexpr Entry elements[] = {
#define QBN_ELEMENT(constant, number, name) {number, name},
#include <qbt/platform/services/element_ids.inc>
#undef QBN_ELEMENT
};

// Fails the build if an id or a name occurs twice, since the index below has room for one place
// per id.
constexpr bool isOneToOne() {
    return std::ranges::all_of(elements, [](const Entry& entry) {
        return std::ranges::count(elements, entry.id, &Entry::id) == 1 &&
               std::ranges::count(elements, entry.text, &Entry::text) == 1;
    });
}
static_assert(isOneToOne());

/// For each id, its place in `elements` plus one, or 0.
constexpr auto elementIndex = [] {
    std::array<unsigned char, std::ranges::max(elements, {}, &Entry::id).id + 1> index{};
    // Places count from 1 and must fit in an unsigned char.
    static_assert(std::size(elements) < 256);
    unsigned char place = 0;
    for (const Entry& entry : elements) index[entry.id] = ++place;
    return index;
}();

constexpr std::string_view baseUri = "http://qbt.example/base";
constexpr std::string_view virtualEnvUri = "http://qbt.example/base/virtual";

constexpr Entry namespaces[] = {
    {namespaceId::base, baseUri},
    {namespaceId::virtualEnv, virtualEnvUri},
};

constexpr Entry types[] = {
    {typeId::envConfig, "base_configType"},
    {typeId::virtualEnvConfig, "virtual_configType"},
    {typeId::env, "base_envType"},
    {typeId::vtInfo, "base_vt_infoType"},
    {typeId::vtSettings, "base_vt_settingsType"},
    {typeId::logOptions, "base_log_optionsType"},
    {typeId::cloneOptions, "base_clone_optionsType"},
    {typeId::nodeNotes, "base_hw_notesType"},
    {typeId::package, "base_packageType"},
    {typeId::netNic, "base_net_nicType"},
};

template <class Table>
std::string_view textOf(const Table& table, int id) {
    const auto found = std::ranges::find(table, id, &Entry::id);
    return found == std::end(table) ? std::string_view() : found->text;
}

}  // namespace

std::string_view QBNDefaultMap::findNSID(int id) { return textOf(namespaces, id); }
std::string_view QBNDefaultMap::findTypeID(int id) { return textOf(types, id); }

namespace xml {

ElementName::ElementName(int id) {
    // The bounds are tested first, as an id may be negative or beyond the largest known one. A
    // place of 1 means elements[0].
    if (id > 0 && id < std::ssize(elementIndex) && elementIndex[id] != 0) {
        m_text = elements[elementIndex[id] - 1].text;
    } else if (id != element::current) {
        m_numbered[0] = 'e';
        // The text points into this object, so a copied view would outlive its characters. Twelve
        // of them suffice for a 32-bit int: 'e' and the 11 of -2147483648.
        m_text = {m_numbered, std::to_chars(m_numbered + 1, std::end(m_numbered), id).ptr};
    }
}

// Message keeps the results as map keys, so they must be views of text that lasts, as these
// literals are. Several namespaces can share "ns"; declare adds numbers to tell them apart.
std::string_view preferredPrefix(std::string_view uri) {
    if (uri == schemaInstanceUri) return "xsi";
    if (uri == namespaceUri::types) return "qbt";
    if (uri == namespaceUri::updates) return "upd";
    if (uri == namespaceUri::relocator) return "rel";
    if (uri == baseUri) return "qbn";
    if (uri == virtualEnvUri) return "qbv";
    return "ns";
}

}  // namespace xml
}  // namespace QBN
