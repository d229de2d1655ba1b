/*
 * Checks a configuration's QoS values and turns violated formulas into records that can be sent.
 * The SLM mode may settle the check at once; otherwise the values are put into a map by name and
 * handed to a `QBTQVTune` built for this call. Its failures point into that engine, so they are
 * copied into records before it goes. The reader and writer below carry such a record to and from
 * a message.
 */
#include <qbt/platform/services/text.h>
#include <qbt/qos/validation.h>
#include <qbt/types/env_config.h>

#include <optional>
#include <utility>

namespace QBT {
namespace {

/// The status, if the SLM mode settles the check.
std::optional<int> settleBySlmMode(const QBNVEnvConfig& config, const std::set<QBNQoS>& qoses) {
    QBTEnvConfig::OptionalText mode;
    QBTEnvConfig(config).getSLMMode(mode);
    // Without a mode, the formulas decide.
    if (!mode.isSet()) return std::nullopt;

    const bool hasLimit = qoses.contains(QBNQoS("slmmemorylimit"));
    const std::string name = toLower(mode.get());
    if (name == "slm") return hasLimit ? 0 : qosStatus::slmLimitMissing;
    // Mode "all" without the limit is no error here: it goes on to the formulas, as an unknown
    // mode does.
    if (name == "all" && hasLimit) return 0;
    return std::nullopt;
}

QBTQVTune::Values valuesOf(const std::set<QBNQoS>& qoses) {
    QBTQVTune::Values values;
    for (const QBNQoS& qos : qoses) {
        // A missing soft value is replaced by the hard one. The hint at the end affects speed, not
        // the result.
        values.emplace_hint(
            values.end(), qos.id,
            QBTQVParamsValue{qos.soft.isSet() ? qos.soft.get() : qos.hard, qos.hard});
    }
    if (const auto processes = values.find("numproc"); processes != values.end()) {
        // `emplace` leaves an "avnumproc" from the configuration as it is. Halves are cut to whole
        // numbers, so a "numproc" of 101 and 201 gives 50 and 100.
        values.emplace("avnumproc",
                       QBTQVParamsValue{processes->second.soft / 2, processes->second.hard / 2});
    }
    return values;
}

}  // namespace

int validateQoSes(std::vector<QBTQoSValidation>* out, boost::shared_ptr<QBNVocMap> vocabulary,
                  const QBNVEnvConfig& config) {
    QBNOptionalProperty<std::set<QBNQoS>> qoses;
    if (config.getQoSes(qoses) != 0 || !qoses.isSet() || qoses->empty()) {
        setErrorMessage("invalid vocabulary");
        return qosStatus::badVocabulary;
    }
    if (!QBN_ASSERT(out != nullptr)) return -1;
    // Comes before the engine is built, so in a settled mode the vocabulary is not read and a null
    // one goes unreported.
    if (const auto status = settleBySlmMode(config, qoses.get())) return *status;

    QBTQVTune engine(config, std::move(vocabulary));
    std::vector<QBTQVTuneFailure> failures;
    // `out` has not been touched yet, which is how a failed check appends nothing, even if some
    // violations were already found.
    if (const int status = engine.checkParameters(valuesOf(qoses.get()), failures); status != 0)
        return status;

    for (const auto& [formula, used] : failures) {
        QBTQoSValidation record{{}, formula->id, formula->text, formula->formula};
        // The set gives ascending indices, and these were handed out in the order in which the
        // vocabulary was read.
        for (const int index : used) record.qosIds.push_back(engine.getByIndex(index));
        out->push_back(std::move(record));
    }
    return 0;
}

int QBTQoSValidation::Reader::operator()(const QBNMessageIterator& it,
                                         QBTQoSValidation& out) const {
    // Reading stops at the first field that fails, and `out` keeps the fields read before it.
    if (readField(it, out.formulaId, element::type) != 0) return -1;
    if (readItems(it, out.qosIds, element::qosId) != 0) return -1;
    if (readField(it, out.text, element::warning) != 0) return -1;
    if (readField(it, out.formula, element::formulaText) != 0) return -1;
    return 0;
}

int QBTQoSValidation::Writer::operator()(QBNMessageIterator& it, const QBTQoSValidation& in) const {
    // The elements and their order match those of the reader and must change together with them.
    writeField(it, in.formulaId, element::type);
    writeItems(it, in.qosIds, element::qosId);
    writeField(it, in.text, element::warning);
    writeField(it, in.formula, element::formulaText);
    return 0;
}

}  // namespace QBT
