#pragma once

#include <qbt/binding/export.h>

#include <iosfwd>
#include <map>
#include <string>

namespace QBT {

/// Moves any file of assignments to and from a map. Stateless, so safe from any thread.
/// Streams, merging and failures are as with `QBTEnvConfigBashParser`.
class QBT_API QBTRawConfigBashParser {
public:
    using Values = std::map<std::string, std::string>;

    static QBTRawConfigBashParser& getInstance();

    /// Adds the file's pairs, with the names in lower case. A name that is in the map stays as it
    /// is.
    int getConfig(std::istream& in, Values& values) const;

    /// Only a key in lower case finds its old line.
    int putConfig(const Values& values, std::ostream& out, std::istream* old, bool merge) const;
};

}  // namespace QBT
