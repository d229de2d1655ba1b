#pragma once

#include <qbt/binding/element.h>
#include <qbt/binding/optional_property.h>

#include <string>

namespace QBN {

/// Describes an operating system.
struct QBN_API QBNOS {
    QBNOptionalProperty<std::string> platform;
    QBNOptionalProperty<std::string> family;
    QBNOptionalProperty<std::string> release;
    QBNOptionalProperty<std::string> variant;

    /// A null text leaves its field unset.
    QBNOS(const char* platformText = nullptr, const char* familyText = nullptr,
          const char* releaseText = nullptr, const char* variantText = nullptr) {
        if (platformText) platform = platformText;
        if (familyText) family = familyText;
        if (releaseText) release = releaseText;
        if (variantText) variant = variantText;
    }

    struct QBN_API Reader {
        int operator()(const QBNMessageIterator& it, QBNOS& out) const;
    };
    struct QBN_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBNOS& in) const;
    };
};

}  // namespace QBN
