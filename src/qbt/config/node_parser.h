#pragma once

#include <qbt/types/node.h>

#include <iosfwd>

namespace QBT {

/// Moves the node's global configuration file to and from `QBTVtSettings`. Stateless, so safe from
/// any thread. Streams, merging and failures are as with `QBTEnvConfigBashParser`.
class QBT_API QBTQXConfigBashParser {
public:
    static QBTQXConfigBashParser& getInstance();

    /// Replaces `configValues` by the file's pairs. TEMPLATE and LOCKDIR also set their fields.
    /// OFFLINE_SERVICE enables the listed services that it names and disables the others.
    int getConfig(std::istream& in, QBTVtSettings& settings) const;

    /// Those three keys take their values from the fields, all others from `configValues`.
    /// OFFLINE_SERVICE is appended only if `configValues` has it.
    int putConfig(const QBTVtSettings& settings, std::ostream& out, std::istream* old,
                  bool merge) const;
};

}  // namespace QBT
