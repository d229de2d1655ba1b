// XML into every registered record, whatever type the text claims.

#include <qbt/library/functionality.h>
#include <standin/xml.h>

#include "target.h"

using namespace QBT;

namespace {

/// Empty if the record cannot be read, written or printed.
template <class Base>
std::string readAndPrint(QBNDerivedParserFactory<Base>& factory,
                         const QBNMessageIterator& message) {
    Base* read = nullptr;
    if (factory.readObject(message, read) != 0) return {};
    // Takes ownership before writing, so the record is freed even when the write fails.
    const std::unique_ptr<Base> record(read);
    const auto written = newMessage();
    return factory.writeObject(*written, record.get()) == 0 ? printMessage(*written) : "";
}

// Offers the message to every factory of the family, whatever type it claims. What a factory
// prints must parse again under that factory's own key.
template <class Base>
void tryFamily(const QBNMessageIterator& message) {
    for (const auto& [key, factory] : QBNDerivedParserFactory<Base>::factories()) {
        const std::string xml = readAndPrint(*factory, message);
        if (xml.empty()) continue;
        const auto again = parseMessage(xml);
        require(again && again->getTypeKey() == key);
        // Compares the first and second printing, not the input, since reading may drop or
        // normalise content. A failed second read gives an empty text, which differs from xml and
        // aborts.
        requireSame(xml, readAndPrint(*factory, *again));
    }
}

template <class... Base>
void tryFamilies(const QBNMessageIterator& message) {
    (tryFamily<Base>(message), ...);
}

}  // namespace

void runTarget(const std::string& input) {
    const auto message = parseMessage(input);
    if (!message) return;
    // Checked before any record is involved: a message that parsed must still parse once printed.
    require(parseMessage(printMessage(*message)) != nullptr);
    tryFamilies<QBNVtInfo, QBNVtSettings, QBNEnvConfig, QBNEnv, QBNLogOptions, QBNNativeConfig,
                QBNMigratorCloneOptions, QBNCalculateHWNodeNotes, QBNPackage, QBNNetDevice,
                QBTUpdate>(*message);
}
