#pragma once

#include <qbt/binding/element.h>
#include <qbt/binding/optional_property.h>

#include <string>
#include <utility>

namespace QBN {

/// One resource parameter of an environment.
struct QBN_API QBNQoS {
    std::string id;
    QBNOptionalProperty<long long> soft;
    long long hard = 0;

    QBNQoS() = default;
    explicit QBNQoS(std::string parameterId) : id(std::move(parameterId)) {}

    /// Reads "soft:hard", or one number for both. Any other text gives -1 and changes nothing.
    int fromString(const std::string& text);

    /// "soft:hard", or the hard value alone when the soft one is unset.
    std::string toString() const;

    bool operator<(const QBNQoS& other) const { return id < other.id; }

    struct QBN_API Reader {
        int operator()(const QBNMessageIterator& it, QBNQoS& out) const;
    };
    struct QBN_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBNQoS& in) const;
    };
};

}  // namespace QBN
