#pragma once

#include <boost/shared_ptr.hpp>

#include <map>
#include <set>
#include <string>

// The keys that the parsers know. The tables are built when the library is loaded, and only read
// afterwards. Each also holds the empty key, which stands for nothing and is never written.
namespace QBT {

class QBTBashParse;

using KeyTable = std::map<std::string, boost::shared_ptr<QBTBashParse>>;

/// The fixed keys of an environment's file, with their codecs.
extern const KeyTable keyTable;
KeyTable makeKeyTable();

namespace nodeKey {
inline constexpr auto templateDir = "template";
inline constexpr auto lockDir = "lockdir";
inline constexpr auto offlineService = "offline_service";
}  // namespace nodeKey

/// The keys of the node's file that are appended from their own fields, ahead of the others.
extern const std::set<std::string> knownNodeKeys;
std::set<std::string> makeKnownNodeKeys();

}  // namespace QBT
