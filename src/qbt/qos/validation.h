#pragma once

#include <qbt/qos/tune.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace QBT {

namespace qosStatus {
/// The SLM mode is "slm", but there is no "slmmemorylimit". It has no error text.
inline constexpr int slmLimitMissing = 1;
}  // namespace qosStatus

/// One violated formula.
struct QBT_API QBTQoSValidation {
    /// The parameters that it read, in the vocabulary's order.
    std::vector<std::string> qosIds;
    int formulaId = 0;
    std::string text;
    std::string formula;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTQoSValidation& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTQoSValidation& in) const;
    };
};

/// Checks the configuration's QoS set against the vocabulary's formulas, and appends a record for
/// each violation. Gives 0 when the check ran, whatever it found; otherwise a `qosStatus`, or -1
/// for a null `out`, and appends nothing. A configuration without QoS values gives `badVocabulary`.
///
/// No formula is checked in the SLM mode "slm", nor in the mode "all" with an "slmmemorylimit".
/// A missing "avnumproc" counts as half of "numproc".
QBT_API int validateQoSes(std::vector<QBTQoSValidation>* out,
                          boost::shared_ptr<QBNVocMap> vocabulary, const QBNVEnvConfig& config);

}  // namespace QBT
