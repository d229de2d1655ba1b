// A template update that holds application updates, to XML text and back; and configurations of
// ordinary and of hostile shapes, from XML text and back.

#include <qbt/types/env_config.h>
#include <qbt/types/updates.h>
#include <standin/xml.h>

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/make_shared.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>
#include <cereal/archives/xml.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <pugixml.hpp>

#include <array>
#include <memory>
#include <sstream>

#include "workloads.h"

using namespace QBT;

namespace {

/// The same fields, for the peers.
struct Update {
    // The order of declaration matters: sample() fills the fields by position, so swapping two
    // strings here would swap their contents without an error.
    std::string id, name, description, version, installedVersion;
    long long size = 0, date = 0;

    bool operator==(const Update&) const = default;

    // The one list of tags, shared by Boost, cereal and byHand for both directions. Its order is
    // the order in the text, which differs from the order of declaration. The visitor gets
    // references and must accept strings as well as numbers; when reading, it assigns through
    // them.
    void forEachField(auto visit) {
        visit("id", id);
        visit("name", name);
        visit("e1496", description);
        visit("e1024", size);
        visit("version", version);
        visit("installed_version", installedVersion);
        visit("e1023", date);
    }

    // Boost passes a version as second argument and cereal does not, so the number of parameters
    // keeps these overloads apart from the template below.
    void serialize(boost::archive::xml_oarchive& archive, unsigned /*version*/) {
        forEachField([&](const char* tag, auto& field) { archive << boost::make_nvp(tag, field); });
    }
    void serialize(boost::archive::xml_iarchive& archive, unsigned /*version*/) {
        forEachField([&](const char* tag, auto& field) { archive >> boost::make_nvp(tag, field); });
    }
    template <class CerealArchive>
    void serialize(CerealArchive& archive) {
        forEachField([&](const char* tag, auto& field) { archive(cereal::make_nvp(tag, field)); });
    }
};

using Updates = std::vector<Update>;

// Every record differs from the others in all its fields, so a lost, repeated or swapped record
// shows up in the comparison. Number 7 has the version 2.1.7 and the size 1,000,007.
Updates sample(int count) {
    Updates updates;
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        updates.push_back({"update-" + number, "Application " + number,
                           "Mends several faults in application " + number, "2.1." + number,
                           "2.0." + number, 1'000'000LL + i, 1'700'000'000LL + i});
    }
    return updates;
}

// Pairs the fields as recordOf does: text1496 with the description, number1024 with the size and
// number1023 with the date. The two must change together.
bool holds(const QBTUpdate& record, const Update& update) {
    return record.id.get() == update.id && record.name.get() == update.name &&
           record.text1496.get() == update.description && record.version.get() == update.version &&
           record.installedVersion.get() == update.installedVersion &&
           record.number1024.get() == update.size && record.number1023.get() == update.date;
}

boost::shared_ptr<QBTUpdate> recordOf(const Updates& updates) {
    const auto parent = boost::make_shared<QBTTemplateUpdate>();
    for (const Update& update : updates) {
        // Refers to the record itself and not to the vector's slot, so a growing vector doesn't
        // disturb it.
        QBTUpdate& record =
            *parent->appTemplates.emplace_back(boost::make_shared<QBTAppTemplateUpdate>());
        record.id = update.id;
        record.name = update.name;
        record.text1496 = update.description;
        record.version = update.version;
        record.installedVersion = update.installedVersion;
        record.number1024 = update.size;
        record.number1023 = update.date;
    }
    return parent;
}

// The record tree is built once. Each run then writes it, prints the message, parses the text,
// reads a new tree and compares, with any failure along the way counting as a wrong result.
bench::Work withLibrary(const Updates& updates) {
    return [updates, root = recordOf(updates)] {
        const auto message = newMessage();
        boost::shared_ptr<QBTUpdate> read;
        if (QBNFactoryItemWriter()(*message, root) != 0) return false;
        const auto parsed = parseMessage(printMessage(*message));
        if (!parsed || QBNFactoryItemReader()(*parsed, read) != 0) return false;
        // Unequal lengths also make this false. The cast to a reference throws if the reader made
        // another type of object.
        return std::ranges::equal(
            dynamic_cast<QBTTemplateUpdate&>(*read).appTemplates, updates,
            [](const auto& record, const Update& update) { return holds(*record, update); });
    };
}

bool withCereal(const Updates& updates) {
    std::stringstream text;
    Updates read;
    // The archive is a temporary, because cereal finishes the XML only when the archive is
    // destroyed. That has to happen before the text is read.
    cereal::XMLOutputArchive(text, cereal::XMLOutputArchive::Options().indent(false))(updates);
    // The braces matter: with round brackets this line would declare a new variable called text.
    cereal::XMLInputArchive{text}(read);
    return read == updates;
}

bool withBoost(const Updates& updates) {
    std::stringstream text;
    Updates read;
    // Here too the closing tag is written by the temporary's destructor, at the end of this
    // statement.
    boost::archive::xml_oarchive(text) << boost::serialization::make_nvp("updates", updates);
    boost::archive::xml_iarchive(text) >> boost::serialization::make_nvp("updates", read);
    return read == updates;
}

/// The bare floor: no namespaces, no types, no base64 and no checks.
bool byHand(Updates& updates) {
    // Joins an XML element to overloads for the two field types, so that the lambdas given to
    // forEachField need not tell strings from numbers.
    struct Field {
        pugi::xml_node item;
        void write(const char* tag, const std::string& text) {
            item.append_child(tag).text() = text.c_str();
        }
        void write(const char* tag, long long number) { item.append_child(tag).text() = number; }
        // A missing child gives an empty string, which the comparison at the end then notices.
        void read(const char* tag, std::string& text) const { text = item.child_value(tag); }
        void read(const char* tag, long long& number) const {
            number = item.child(tag).text().as_llong();
        }
    };

    pugi::xml_document written;
    pugi::xml_node root = written.append_child("message");
    for (Update& update : updates) {
        Field fields{root.append_child("app_template")};
        update.forEachField([&](const char* tag, const auto& field) { fields.write(tag, field); });
    }
    std::ostringstream out;
    // Raw format leaves out indentation and line breaks. Saving the document also writes an XML
    // declaration, which document_element() steps over later.
    written.save(out, "", pugi::format_raw);

    pugi::xml_document parsed;
    // The parse result is not looked at; items that don't arrive make the final comparison false.
    parsed.load_buffer(out.view().data(), out.view().size());
    Updates read;
    for (const pugi::xml_node item : parsed.document_element().children("app_template")) {
        read.emplace_back().forEachField(
            [&](const char* tag, auto& field) { Field{item}.read(tag, field); });
    }
    return read == updates;
}

constexpr std::string_view base64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(std::string_view bytes) {
    // Every three bytes, or a part of three, take four digits. The text starts out full of padding
    // signs, and those that no digit overwrites remain as the padding.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    // Old bits are shifted out at the top, which is well defined for unsigned numbers. Only the
    // lowest bits, counted by the next variable, are still to be written.
    unsigned held = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        held = held << 8 | byte;
        // Two bytes show the steps. For "Ma", M gives T and leaves 2 bits; a brings them to 10,
        // which gives W and leaves 4.
        for (bits += 8; bits >= 6; bits -= 6) *out++ = base64Digits[held >> (bits - 6) & 63];
    }
    // The 4 bits left of "Ma" are 0001; filled up with zeros to 000100 they give E, so the text is
    // TWE=.
    if (bits > 0) *out = base64Digits[held << (6 - bits) & 63];
    return text;
}

std::string fromBase64(std::string_view text) {
    // The inverse of base64Digits, built at compile time. Characters outside the alphabet map to
    // 0, just like A, so bad input is not noticed.
    static constexpr auto values = [] {
        std::array<unsigned char, 256> table{};
        for (unsigned char i = 0; i < 64; ++i) table[base64Digits[i]] = i;
        return table;
    }();
    text = text.substr(0, text.find('='));
    // Without the padding, the length gives the byte count, rounded down: the three digits of TWE
    // make 2 bytes.
    std::string bytes(text.size() * 3 / 4, '\0');
    char* out = bytes.data();
    unsigned held = 0;
    int bits = 0;
    for (const unsigned char digit : text) {
        held = held << 6 | values[digit];
        // A byte is complete once 8 bits are waiting, and the cast keeps the lowest 8. For TWE the
        // count goes 6, 12 to 4, then 10 to 2, and the last 2 bits are dropped.
        if ((bits += 6) >= 8) *out++ = static_cast<char>(held >> (bits -= 8));
    }
    return bytes;
}

/// The floor for the library's own text. It knows the prefixes beforehand, and checks nothing.
bool sameBytesByHand(const Updates& updates, const std::string& libraryText) {
    // Views a whole literal, so data() ends in a zero and can be handed to pugixml below.
    constexpr std::string_view itemType = "upd:app_template_updateType";

    pugi::xml_document written;
    pugi::xml_node root = written.append_child("message");
    // The order of attributes and children, and the choice of which texts are base64, must follow
    // the library's output to the byte.
    root.append_attribute("xmlns:upd") = namespaceUri::updates;
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xsi:type") = "upd:template_updateType";
    for (const Update& update : updates) {
        pugi::xml_node item = root.append_child("app_template");
        item.append_attribute("xsi:type") = itemType.data();
        item.append_child("upd:id").text() = update.id.c_str();
        item.append_child("upd:name").text() = toBase64(update.name).c_str();
        item.append_child("upd:e1496").text() = toBase64(update.description).c_str();
        item.append_child("upd:e1024").text() = update.size;
        item.append_child("upd:version").text() = update.version.c_str();
        item.append_child("upd:installed_version").text() = update.installedVersion.c_str();
        item.append_child("upd:e1023").text() = update.date;
    }
    std::ostringstream out;
    // Prints the element and not the document, since saving the document would put a declaration
    // in front.
    root.print(out, "", pugi::format_raw);
    // Keeps the comparison honest: if the library's text changes, this work fails instead of
    // timing a different text.
    if (out.view() != libraryText) return false;

    pugi::xml_document parsed;
    parsed.load_buffer(out.view().data(), out.view().size());
    // One heap object for each record, as in the tree that recordOf builds.
    std::vector<std::shared_ptr<Update>> read;
    for (const pugi::xml_node item : parsed.document_element().children("app_template")) {
        // A missing attribute reads as an empty string and is refused as well.
        if (item.attribute("xsi:type").value() != itemType) return false;
        Update& update = *read.emplace_back(std::make_shared<Update>());
        update.id = item.child_value("upd:id");
        update.name = fromBase64(item.child_value("upd:name"));
        update.description = fromBase64(item.child_value("upd:e1496"));
        update.size = item.child("upd:e1024").text().as_llong();
        update.version = item.child_value("upd:version");
        update.installedVersion = item.child_value("upd:installed_version");
        update.date = item.child("upd:e1023").text().as_llong();
    }
    // The projection returns a reference, so the records are compared without being copied.
    return std::ranges::equal(read, updates, {},
                              [](const auto& update) -> const Update& { return *update; });
}

// Called once during setup, so the library's own work is not in the time of sameBytesByHand.
std::string textOf(const Updates& updates) {
    const auto message = newMessage();
    QBNFactoryItemWriter()(*message, recordOf(updates));
    return printMessage(*message);
}

/// Parses a text of exactly that size, made of as many items as fit, reads it into a configuration,
/// writes that, and prints it.
bench::Work configWork(std::size_t size, std::string (*item)(const std::string& number)) {
    const std::string end = "</r>";
    std::string text = "<r>";
    // Tries the next item with its real number, since items grow longer as the number gains
    // digits.
    for (int i = 0; text.size() + item(std::to_string(i)).size() + end.size() <= size; ++i)
        text += item(std::to_string(i));
    // Spaces fill the rest, so the shapes compared have equally many bytes. The size must be at
    // least 7, enough for the opening and closing tags.
    text.resize(size - end.size(), ' ');

    return [xml = text + end] {
        const auto parsed = parseMessage(xml);
        const auto written = newMessage();
        QBTEnvConfig config;
        // The checks run in order, so a failed parse is never dereferenced. The last one demands
        // more than half of the input's length, so a configuration that drops most of its content
        // counts as wrong.
        return parsed && readChild(*parsed, config, element::current) == 0 &&
               writeChild(*written, config, element::config) == 0 &&
               printMessage(*written).size() > xml.size() / 2;
    };
}

std::string ordinaryItem(const std::string& number) {
    return "<template><version>2." + number + "</version><name>application-" + number +
           "</name></template>";
}

// Each <a/>x adds an element and a text node in 5 bytes. One item has 201 nodes in 507 bytes, and
// 197 items fit into 100,000 bytes, which makes 39,597 nodes.
std::string crowdedItem(const std::string& /*number*/) {
    std::string item = "<a>";
    for (int i = 0; i < 100; ++i) item += "<a/>x";
    return item + "</a>";
}

}  // namespace

void bench::addMessageWork(Workloads& workloads) {
    // Not const, because a lambda's copy of a const object would be const too, and byHand takes
    // its updates by plain reference.
    Updates updates = sample(100);
    workloads["xml/library/100"] = withLibrary(updates);
    workloads["xml/library/1000"] = withLibrary(sample(1000));
    workloads["xml/cereal"] = [updates] { return withCereal(updates); };
    workloads["xml/boost_serialization"] = [updates] { return withBoost(updates); };
    workloads["xml/pugixml_by_hand"] = [updates]() mutable { return byHand(updates); };
    workloads["xml/pugixml_same_bytes"] = [updates, text = textOf(updates)] {
        return sameBytesByHand(updates, text);
    };

    // The dearest shapes that are accepted: nearly as many namespaces as are allowed in as few
    // bytes as can hold them, and as many nodes as fit.
    constexpr std::size_t small = 4150;
    constexpr std::size_t large = 100'000;
    workloads["shape/ordinary/4k"] = configWork(small, ordinaryItem);
    // Every number makes a new namespace. The items take 15 to 17 bytes, so 250 of them fit, u0 to
    // u249.
    workloads["shape/namespaces/4k"] =
        configWork(small, [](const std::string& number) { return "<a xmlns='u" + number + "'/>"; });
    workloads["shape/ordinary/100k"] = configWork(large, ordinaryItem);
    workloads["shape/nodes/100k"] = configWork(large, crowdedItem);
}
