#pragma once

#include <qbt/platform/records/vocabulary.h>
#include <qbt/types/env_config.h>

#include <boost/shared_ptr.hpp>

#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace QBT {

/// Moves an environment's configuration between its file and a `QBTEnvConfig`. It knows the fixed
/// keys and one key for each QoS parameter of a vocabulary.
///
/// Several threads may use one parser at once, each with its own streams and configurations.
class QBT_API QBTEnvConfigBashParser {
public:
    using Differences = std::vector<std::pair<std::string, std::string>>;

    /// A new parser. Null, with an error text, if there is no vocabulary or no "qos" category.
    static boost::shared_ptr<QBTEnvConfigBashParser> getInstance(
        const boost::shared_ptr<QBNVocMap>& vocabulary);

    /// Replaces the properties that the file names, and the whole QoS set. Then sets the type
    /// "korbalin" and adds the host-routed interface "venet0" if it is missing.
    /// Gives -1 at a line with bad syntax or if the stream breaks down; earlier lines stay stored.
    /// A stream that has already failed counts as empty.
    int getConfig(std::istream& in, QBTEnvConfig& config) const;

    /// With `merge`, carries over every line of `old`, which may be null, changing only the values
    /// that differ. Then appends the other keys. `out` must not be the file that `old` reads.
    /// Gives -1, with an error text, if a stream fails, a value cannot stand on one line, or an
    /// interface would not read back as it is.
    ///
    /// An `old` that has already failed counts as absent, and its lines are dropped with status 0.
    /// `getConfig` leaves its stream failed, so call `clear()` before `seekg(0)` to merge with it.
    int putConfig(const QBTEnvConfig& config, std::ostream& out, std::istream* old,
                  bool merge) const;

    /// Appends each key whose text in `second` differs from that in `first`, with the text in
    /// `second`. A key that only `first` has is not reported. Always gives 0.
    int diffConfig(const QBTEnvConfig& first, const QBTEnvConfig& second,
                   Differences& differences) const;

protected:
    QBTEnvConfigBashParser() = default;

    int initQoSMap(const boost::shared_ptr<QBNVocMap>& vocabulary);

    /// Gives the configuration the addresses of its first host-routed interface.
    static int updateIp(QBTEnvConfig* config);

private:
    struct QoSEntry {
        std::string id;
        int type = 0;
    };
    using QoSMap = std::map<std::string, QoSEntry>;

    class BashReadContext;
    class BashWriteContext;

    static int ensureVenetInterface(QBTEnvConfig& config);

    QoSMap m_qosMap;  // By id, in lower case.
};

}  // namespace QBT
