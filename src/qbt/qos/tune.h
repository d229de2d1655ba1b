#pragma once

#include <qbt/platform/records/env_config.h>
#include <qbt/platform/records/vocabulary.h>
#include <qbt/qos/formula.h>

#include <boost/shared_ptr.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace QBT {

/// Failures of a QoS check. Each comes with an error text.
namespace qosStatus {
inline constexpr int badVocabulary = -2;
inline constexpr int absentParameter = -3;
/// Division by zero, or a quotient that needs more than 64 bits.
inline constexpr int badDivision = -4;
}  // namespace qosStatus

/// Compiles a vocabulary's formulas once, and evaluates them over QoS values with signed 64-bit
/// arithmetic. A formula is violated when its value is zero. For one thread at a time.
class QBT_API QBTQVTune {
public:
    using Values = std::map<std::string, QBTQVParamsValue>;

    /// The configuration is not consulted. A null vocabulary is reported by `init`.
    QBTQVTune(const QBNVEnvConfig& config, boost::shared_ptr<QBNVocMap> vocabulary);
    QBTQVTune(const QBTQVTune& other);
    QBTQVTune& operator=(const QBTQVTune& other);

    /// Numbers the names and compiles the formulas, unless that has succeeded before.
    int init();

    /// Calls `init`, then appends a failure for each violated formula, and for each violating
    /// member of a special name. On a negative status those appended so far stay.
    int checkParameters(const Values& values, std::vector<QBTQVTuneFailure>& failures);

    /// The name with that index. Empty for 0, and for an index that is out of range.
    const std::string& getByIndex(int index) const;

    /// In the vocabulary's order.
    const std::vector<QBTQVPolishNotation>& getFormulas() const { return m_formulas; }

    /// Appends what "QOS" stands for: the parameters that have a single value.
    int addQOStoIndex(std::vector<int>& list);

private:
    /// The names that stand for a list of parameters, each with the function that fills its list.
    using SpecialNames = std::map<std::string, int (QBTQVTune::*)(std::vector<int>&)>;
    static const SpecialNames specialNames;

    /// The caller's values by index; null where there are none.
    using ValueTable = std::vector<const QBTQVParamsValue*>;

    int numberNames();
    int compileFormulas();
    int getNewIndex(const std::string& name, QBTQVParamsValue** record);

    int formFormula(const std::string& formula, QBTQVPolishNotation& result) const;
    int appendName(std::string& text, QBTQVPolishNotation& result) const;

    /// 0 if the formula holds, 1 if it is violated, or a negative status. Fills `used` on 1 only.
    int checkByFormula(const ValueTable& byIndex, const QBTQVPolishNotation& formula,
                       std::set<int>& used, int member);

    boost::shared_ptr<QBNVocMap> m_vocabulary;
    int m_lastIndex = 0;
    Values m_params;
    std::vector<std::string> m_names;
    std::vector<QBTQVPolishNotation> m_formulas;
    bool m_initialised = false;

    /// Kept between evaluations, so that they need not allocate.
    std::vector<long long> m_stack;
};

}  // namespace QBT
