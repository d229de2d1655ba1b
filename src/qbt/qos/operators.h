/*
 * Holds the one operator table that tokenizing, compiling and evaluating share. An operator token
 * carries a row number of this table: the tokenizer finds the row by its text, the compiler orders
 * rows by priority, and the evaluator calls the row's function. Changing the order of the rows
 * therefore changes what the constants at the end refer to.
 */
#pragma once

#include <functional>
#include <string_view>

namespace QBT {

struct QBTQVOperator {
    std::string_view text;
    int priority;
    // Null for the rows that compute nothing: the end of the text and the parentheses.
    long long (*function)(long long left, long long right);
};

template <class Operation>
long long applySigned(long long left, long long right) {
    // Comparisons and "&&" give a bool, which becomes 1 or 0 and can serve as an operand again.
    return Operation()(left, right);
}

/// Unsigned arithmetic wraps around where signed would overflow.
template <class Operation>
long long applyWrapping(long long left, long long right) {
    // The largest value plus 1 comes out as the smallest.
    return static_cast<long long>(
        Operation()(static_cast<unsigned long long>(left), static_cast<unsigned long long>(right)));
}

/// The first row whose text matches is taken, so longer texts stand before their prefixes.
inline constexpr QBTQVOperator formulaOperators[] = {
    {"dummy", -1, nullptr},
    {"(", 0, nullptr},
    {")", 1, nullptr},
    {"&&", 3, applySigned<std::logical_and<>>},
    {"&gt;=", 5, applySigned<std::greater_equal<>>},
    {"&lt;=", 5, applySigned<std::less_equal<>>},
    {"&gt;", 5, applySigned<std::greater<>>},
    {"&lt;", 5, applySigned<std::less<>>},
    {">=", 5, applySigned<std::greater_equal<>>},
    {"<=", 5, applySigned<std::less_equal<>>},
    {">", 5, applySigned<std::greater<>>},
    {"<", 5, applySigned<std::less<>>},
    {"==", 5, applySigned<std::equal_to<>>},
    {"+", 7, applyWrapping<std::plus<>>},
    {"-", 7, applyWrapping<std::minus<>>},
    {"*", 9, applyWrapping<std::multiplies<>>},
    {"/", 9, applySigned<std::divides<>>},
};

namespace operatorRow {
inline constexpr int endOfText = 0;
inline constexpr int open = 1;
inline constexpr int close = 2;
// The evaluator checks the divisor only for this row, so the assertion below stops the build if
// "/" moves away from it.
inline constexpr int divide = 16;
static_assert(formulaOperators[divide].text == "/");
}  // namespace operatorRow

}  // namespace QBT
