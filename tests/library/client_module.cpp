// A module of the agent that uses the library, and tells the host what it has found.

#include <qbt/library/functionality.h>
#include <standin/xml.h>

#include <support/managers.h>

#include <sstream>

#ifdef _WIN32
#define CLIENT_EXPORT __declspec(dllexport)
#else
#define CLIENT_EXPORT __attribute__((visibility("default")))
#endif

using namespace QBT;

extern "C" {

CLIENT_EXPORT void describeUpdateFamily(std::ostream& report) {
    using Family = QBNDerivedParserFactory<QBTUpdate>;
    report << Family::factories().size() << ' ' << Family::factoriesByType().size();
    for (const auto& [key, factory] : Family::factories()) {
        if (factory == Family::defaultFactory()) report << ' ' << key;
    }
}

CLIENT_EXPORT void obtainManagers(std::ostream& report) {
    const AccessProvider provider(new support::Host);
    for (const QBNEID& eid : {QBNEID(0, 1), QBNEID(0, 2)}) {
        const auto manager =
            QBNFunctionality<QBTLibFunctionality>::kit().getQBTProcessM(eid, provider, "sample");
        std::string label = "none";
        if (manager) manager->getLabel(label);
        report << label << ' ';
    }
}

/// Binds references to constants of the library's classes, which imports them.
CLIENT_EXPORT void listConstants(std::ostream& report) {
    const auto print = [&report](const auto& constant) { report << constant << ' '; };
    print(QBTEnvConfig::CAP_USEVSS);
    print(QBTVPSType::repair);
    print(QBTQVToken::hardOffset);
}

/// Touches everything that the library builds on first use.
CLIENT_EXPORT void useLibrary(std::ostream& report) {
    std::istringstream xml(R"(<vocabulary><category name="korbalin">
        <category name="qos"><parameter><id>files</id></parameter></category>
        <category name="tune"><parameter><type>1</type><formula>files > 9</formula><message>few</message></parameter></category>
      </category></vocabulary>)");
    const auto vocabulary = loadVocabulary(xml);

    std::istringstream envFile("FILES=3\n");
    QBTEnvConfig config;
    std::vector<QBTQoSValidation> violations;
    QBTEnvConfigBashParser::getInstance(vocabulary)->getConfig(envFile, config);
    validateQoSes(&violations, vocabulary, config);
    report << violations.at(0).text << ' ' << writeChild(*newMessage(), config, element::config);

    std::istringstream nodeFile("OFFLINE_SERVICE='a b'\n");
    QBTVtSettings settings;
    report << ' ' << QBTQXConfigBashParser::getInstance().getConfig(nodeFile, settings);

    cache::Key key;
    QBTTemplateObject({0, 1}, {}).getID(key);
    report << ' ' << QBTTemplateCachePrototype::createInstance()->remove(key);
}
}
