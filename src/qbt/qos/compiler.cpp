// From infix text to reverse Polish order, by operator precedence. Nothing here recurses, so no
// depth of parentheses can exhaust the stack.

#include <qbt/qos/operators.h>
#include <qbt/qos/tokenizer.h>
#include <qbt/qos/tune.h>

namespace QBT {
namespace {

using Tokens = std::vector<QBTQVToken>;

/// Takes one operator, moving those that bind at least as tightly from `pending` to `output`.
int takeOperator(int row, std::vector<int>& pending, Tokens& output) {
    // An opening parenthesis moves nothing, because the operators before it must wait for what it
    // encloses. Other rows first flush what binds at least as tightly, which makes equal
    // priorities group from the left: in "a - b - c" the second "-" meets 7 <= 7, so the output is
    // a b - c -.
    if (row != operatorRow::open) {
        const int priority = formulaOperators[row].priority;
        // A pending "(" has priority 0, so it stops ordinary operators and ")" (priority 1). The
        // end of the text has priority -1 and empties the stack, moving an unclosed "(" to the
        // output, where `isComplete` refuses it.
        while (!pending.empty() && priority <= formulaOperators[pending.back()].priority) {
            output.push_back({QBTQVToken::operation, pending.back()});
            pending.pop_back();
        }
    }
    if (row == operatorRow::close) {
        // The flush found no "(" to stop at, so this ")" has no partner.
        if (pending.empty()) return -1;
        // What is left on top is the matching "(". Neither parenthesis reaches the output.
        pending.pop_back();
    } else {
        pending.push_back(row);
    }
    return 0;
}

int appendNumber(const std::string& text, Tokens& output) {
    const std::optional<int> value = parseFormulaNumber(text);
    if (!value) return -1;
    output.push_back({QBTQVToken::number, *value});
    return 0;
}

/// Whether every operator finds two operands, and one value is left. Evaluation relies on it.
bool isComplete(const Tokens& tokens) {
    // Counts the values that evaluation would have on its stack. An operator takes two and leaves
    // one, so "1 2 +" goes 1, 2, 1.
    std::size_t depth = 0;
    for (const QBTQVToken& token : tokens) {
        if (token.type != QBTQVToken::operation) {
            // The comparison uses the depth before the decrement. When it is 0 the unsigned count
            // wraps, but the function returns at once.
            ++depth;
        } else if (token.value == operatorRow::open || depth-- < 2) {
            return false;
        }
    }
    // An empty formula ends at 0 and two values without an operator end at 2; both are refused.
    return depth == 1;
}

}  // namespace

int QBTQVTune::formFormula(const std::string& formula, QBTQVPolishNotation& result) const {
    std::vector<int> pending;
    std::string text;
    const char* cursor = formula.c_str();
    // The loop itself ends only at a character that begins no token, which is a failure. Success
    // is returned from inside, at the end of the text, where reading must stop.
    for (QBTQVToken token; readFormulaToken(&cursor, &token, &text) == 0;) {
        if (token.type == QBTQVToken::identifier) {
            if (appendName(text, result) != 0) return -1;
        } else if (token.type == QBTQVToken::number) {
            if (appendNumber(text, result.tokens) != 0) return -1;
        } else {
            if (takeOperator(token.value, pending, result.tokens) != 0) return -1;
            if (token.value == operatorRow::endOfText) return isComplete(result.tokens) ? 0 : -1;
        }
    }
    return -1;
}

int QBTQVTune::appendName(std::string& text, QBTQVPolishNotation& result) const {
    bool hard = false;
    // A name without a suffix means the soft value, so "x" and "x.soft" compile alike, while
    // "x.hard" sets `hard`. Another suffix is an error.
    if (const auto dot = text.rfind('.'); dot != text.npos) {
        hard = text.find("soft", dot) == text.npos;
        if (hard && text.find("hard", dot) == text.npos) return -1;
        text.resize(dot);
    }
    const auto found = m_params.find(text);
    if (found == m_params.end()) return -1;
    const QBTQVParamsValue& record = found->second;

    const bool isSpecial = specialNames.contains(text);
    if (isSpecial) {
        // Evaluation walks one list per formula, so two different special names can't share a
        // formula. The same one may occur repeatedly.
        if (result.list && result.list != &record.list) return -1;
        result.kind = QBTQVPolishNotation::perMember;
        result.list = &record.list;
    }
    // Index 7 is stored as 7 for the soft value and as 107 for the hard one.
    result.tokens.push_back({isSpecial ? QBTQVToken::specialName : QBTQVToken::identifier,
                             record.index + (hard ? QBTQVToken::hardOffset : 0)});
    return 0;
}

}  // namespace QBT
