// Runs compiled formulas over a caller's values.

#include <qbt/qos/operators.h>
#include <qbt/qos/tune.h>

#include <limits>
#include <span>
#include <utility>

namespace QBT {
namespace {

// Outcomes of one evaluation. They are not negative, so they can't be confused with a `qosStatus`
// failure from the same function.
constexpr int holds = 0;
constexpr int violated = 1;

/// The members of a plain formula: it is evaluated once, for none.
constexpr int noMember[] = {-1};

bool isName(QBTQVToken token) {
    return token.type == QBTQVToken::identifier || token.type == QBTQVToken::specialName;
}

// A special name reads whichever member is being evaluated. For an ordinary name the remainder
// drops the hard offset: 107 % 100 gives 7.
int indexOf(QBTQVToken name, int member) {
    return name.type == QBTQVToken::specialName ? member : name.value % QBTQVToken::hardOffset;
}

/// Replaces the two values on top by the operator's result. False if there is no such result.
bool applyOperator(int row, std::vector<long long>& stack) {
    // Operands were pushed in written order, so the right one is on top. The left one is
    // overwritten in place with the result.
    const long long right = stack.back();
    stack.pop_back();
    long long& left = stack.back();
    // The smallest 64-bit value divided by -1 has no 64-bit result. It is refused like a zero
    // divisor, because signed overflow in a division is undefined.
    const bool overflows = left == std::numeric_limits<long long>::min() && right == -1;
    if (row == operatorRow::divide && (right == 0 || overflows)) return false;
    left = formulaOperators[row].function(left, right);
    return true;
}

}  // namespace

int QBTQVTune::checkParameters(const Values& values, std::vector<QBTQVTuneFailure>& failures) {
    if (const int status = init(); status != 0) return status;

    // Indices begin at 1, so entry 0 stays null. The table points into `values` and is used during
    // this call only.
    ValueTable byIndex(m_lastIndex + 1);
    for (const auto& [name, value] : values) {
        // Values whose names the vocabulary does not number are ignored.
        if (const auto found = m_params.find(name); found != m_params.end())
            byIndex[found->second.index] = &value;
    }

    for (const QBTQVPolishNotation& formula : m_formulas) {
        using Members = std::span<const int>;
        // A plain formula runs once with member -1, which none of its tokens reads. A special name
        // with an empty list gives no rounds, so its formula can't be violated.
        for (const int member : formula.list ? Members(*formula.list) : Members(noMember)) {
            QBTQVTuneFailure failure{&formula, {}};
            const int outcome = checkByFormula(byIndex, formula, failure.used, member);
            if (outcome < 0) return outcome;
            if (outcome == violated) failures.push_back(std::move(failure));
        }
    }
    return 0;
}

int QBTQVTune::checkByFormula(const ValueTable& byIndex, const QBTQVPolishNotation& formula,
                              std::set<int>& used, int member) {
    // An evaluation that returned early may have left values behind.
    m_stack.clear();
    for (const QBTQVToken token : formula.tokens) {
        if (token.type == QBTQVToken::number) {
            m_stack.push_back(token.value);
        } else if (token.type == QBTQVToken::operation) {
            // `isComplete` accepted the formula at compile time, so two operands are present.
            if (applyOperator(token.value, m_stack)) continue;
            setErrorMessage("division by zero or overflow in formula: %s", formula.formula.c_str());
            return qosStatus::badDivision;
        } else if (const QBTQVParamsValue* values = byIndex[indexOf(token, member)]) {
            m_stack.push_back(token.value >= QBTQVToken::hardOffset ? values->hard : values->soft);
        } else if (token.type == QBTQVToken::specialName) {
            // Tokens are taken in order, so if an ordinary parameter is absent too, whichever
            // comes first decides between holding and failing.
            return holds;  // It does not apply to a member that has no value.
        } else {
            setErrorMessage("parameter '%s' is absent", getByIndex(indexOf(token, member)).c_str());
            return qosStatus::absentParameter;
        }
    }
    // One value is left here, as `isComplete` ensured.
    if (m_stack.back() != 0) return holds;

    // The names are gathered only for a violation. The set holds plain indices, so a parameter
    // read both soft and hard appears once.
    for (const QBTQVToken token : formula.tokens) {
        if (isName(token)) used.insert(indexOf(token, member));
    }
    return violated;
}

}  // namespace QBT
