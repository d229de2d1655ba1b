#pragma once

#include <qbt/platform/services/export.h>

#include <string_view>

namespace QBN {

namespace element {

/// Stands for the element that the iterator is on.
inline constexpr int current = 0;

#define QBN_ELEMENT(constant, number, name) inline constexpr int constant = number;
#include <qbt/platform/services/element_ids.inc>
#undef QBN_ELEMENT

}  // namespace element

namespace namespaceId {
inline constexpr int none = 0;
inline constexpr int base = 291;
inline constexpr int virtualEnv = 292;
}  // namespace namespaceId

namespace namespaceUri {
inline constexpr auto types = "http://qbt.example/webservices/qbt/4.0.0/qbttypes";
inline constexpr auto updates = "http://qbt.example/webservices/qbt/4.0.0/qbtup2date";
inline constexpr auto relocator = "http://qbt.example/webservices/qbt/4.0.0/qbtrelocator";
}  // namespace namespaceUri

namespace typeId {
inline constexpr int none = 50;
/// Only ids above this one name a type.
inline constexpr int lastReserved = 100;
inline constexpr int envConfig = 120;
inline constexpr int virtualEnvConfig = 121;
inline constexpr int env = 122;
inline constexpr int vtInfo = 123;
inline constexpr int vtSettings = 124;
inline constexpr int logOptions = 125;
inline constexpr int cloneOptions = 126;
inline constexpr int nodeNotes = 127;
inline constexpr int package = 128;
inline constexpr int netNic = 129;
}  // namespace typeId

/// The dictionary from numeric ids to their texts. An unknown id gives an empty text.
struct QBN_API QBNDefaultMap {
    static std::string_view findNSID(int id);
    static std::string_view findTypeID(int id);
};

}  // namespace QBN
