// A template update that holds application updates, to XML text and back.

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

#include <sstream>

#include "workloads.h"

using namespace QBT;

namespace {

/// The same fields, for the peers.
struct Update {
    std::string id, name, description, version, installedVersion;
    long long size = 0, date = 0;

    bool operator==(const Update&) const = default;

    void forEachField(auto visit) {
        visit("id", id);
        visit("name", name);
        visit("e1496", description);
        visit("e1024", size);
        visit("version", version);
        visit("installed_version", installedVersion);
        visit("e1023", date);
    }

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

bool holds(const QBTUpdate& record, const Update& update) {
    return record.id.get() == update.id && record.name.get() == update.name &&
           record.text1496.get() == update.description && record.version.get() == update.version &&
           record.installedVersion.get() == update.installedVersion &&
           record.number1024.get() == update.size && record.number1023.get() == update.date;
}

bench::Work withLibrary(const Updates& updates) {
    const auto parent = boost::make_shared<QBTTemplateUpdate>();
    for (const Update& update : updates) {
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
    return [updates, root = boost::shared_ptr<QBTUpdate>(parent)] {
        const auto message = newMessage();
        boost::shared_ptr<QBTUpdate> read;
        if (QBNFactoryItemWriter()(*message, root) != 0) return false;
        const auto parsed = parseMessage(printMessage(*message));
        if (!parsed || QBNFactoryItemReader()(*parsed, read) != 0) return false;
        return std::ranges::equal(
            dynamic_cast<QBTTemplateUpdate&>(*read).appTemplates, updates,
            [](const auto& record, const Update& update) { return holds(*record, update); });
    };
}

bool withCereal(const Updates& updates) {
    std::stringstream text;
    Updates read;
    cereal::XMLOutputArchive(text, cereal::XMLOutputArchive::Options().indent(false))(updates);
    cereal::XMLInputArchive{text}(read);
    return read == updates;
}

bool withBoost(const Updates& updates) {
    std::stringstream text;
    Updates read;
    boost::archive::xml_oarchive(text) << boost::serialization::make_nvp("updates", updates);
    boost::archive::xml_iarchive(text) >> boost::serialization::make_nvp("updates", read);
    return read == updates;
}

/// The floor: no namespaces, no types, no base64 and no checks.
bool byHand(Updates& updates) {
    struct Field {
        pugi::xml_node item;
        void write(const char* tag, const std::string& text) {
            item.append_child(tag).text() = text.c_str();
        }
        void write(const char* tag, long long number) { item.append_child(tag).text() = number; }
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
    written.save(out, "", pugi::format_raw);

    pugi::xml_document parsed;
    parsed.load_buffer(out.view().data(), out.view().size());
    Updates read;
    for (const pugi::xml_node item : parsed.document_element().children("app_template")) {
        read.emplace_back().forEachField(
            [&](const char* tag, auto& field) { Field{item}.read(tag, field); });
    }
    return read == updates;
}

}  // namespace

void bench::addMessageWork(Workloads& workloads) {
    Updates updates = sample(100);
    workloads["xml/library/100"] = withLibrary(updates);
    workloads["xml/library/1000"] = withLibrary(sample(1000));
    workloads["xml/cereal"] = [updates] { return withCereal(updates); };
    workloads["xml/boost_serialization"] = [updates] { return withBoost(updates); };
    workloads["xml/pugixml_by_hand"] = [updates]() mutable { return byHand(updates); };
}
