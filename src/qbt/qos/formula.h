#pragma once

#include <qbt/binding/export.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace QBT {

/// One token of a compiled formula.
struct QBT_API QBTQVToken {
    QBT_CONSTANT int identifier = 1;
    QBT_CONSTANT int operation = 2;
    QBT_CONSTANT int number = 3;
    QBT_CONSTANT int specialName = 4;

    /// Added to a name's index when its hard value is meant, so indices stay below it.
    QBT_CONSTANT int hardOffset = 100;

    int type = 0;
    /// A name's encoded index, an operator's row in `formulaOperators`, or the number itself.
    int value = 0;
};

/// A caller's two values for one parameter, or the engine's record of one name.
struct QBT_API QBTQVParamsValue {
    long long soft = 0;
    long long hard = 0;

    int index = 0;
    /// The indices that a special name stands for.
    std::vector<int> list;
};

/// One compiled formula.
struct QBT_API QBTQVPolishNotation {
    QBT_CONSTANT int plain = 0;
    /// Evaluated once for each member of `list`.
    QBT_CONSTANT int perMember = 1;

    std::vector<QBTQVToken> tokens;  ///< In reverse Polish order.
    int kind = plain;
    const std::vector<int>* list = nullptr;  ///< Points into the engine's name table.
    int id;
    std::string formula;
    std::string text;

    QBTQVPolishNotation(int formulaId, std::string source, std::string message)
        : id(formulaId), formula(std::move(source)), text(std::move(message)) {}
};

/// One violated formula. Valid for as long as the engine that reported it.
struct QBT_API QBTQVTuneFailure {
    const QBTQVPolishNotation* formula = nullptr;
    /// The indices of the parameters that it read.
    std::set<int> used;
};

}  // namespace QBT
