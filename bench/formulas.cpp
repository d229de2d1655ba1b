// Compiling and evaluating twenty formulas over twenty parameters. The first formula is violated.

#include <qbt/qos/validation.h>

#include <support/messages.h>

#include <muParser.h>

#include "workloads.h"

using namespace QBT;

namespace {

// Both closures check the same twenty formulas over the same values, and are right only if formula
// 0 alone is reported. The formulas chain neighbouring parameters in a ring, so each name occurs
// in several of them. Names, values and formula texts come from shared helpers, which keeps the
// two sides equal. Compiling the formulas is part of each timed run.
constexpr int count = 20;

// Wraps round, so formula 19 reads limit19, limit0 and limit1.
std::string nameOf(int i) { return "limit" + std::to_string(i % count); }
// Only limit0 exceeds the 1048576 that each formula allows. The sums hold everywhere: formula 18
// has 1,200,074 against 2,000,000 / 4 = 500,000.
long long valueOf(int i) { return i == 0 ? 2'000'000 : 300'000 + i; }

std::string formulaOf(int i) {
    return "(" + nameOf(i) + " + " + nameOf(i + 1) + ") * 2 >= " + nameOf(i + 2) + " / 4 && " +
           nameOf(i) + " <= 1048576";
}

bench::Work withLibrary() {
    std::string parameters;
    std::string formulas;
    std::set<QBNQoS> qoses;
    for (int i = 0; i < count; ++i) {
        parameters += "<parameter><id>" + nameOf(i) + "</id></parameter>";
        // The type is the number that comes back as formulaId. CDATA is needed because the
        // formulas contain < and &, which plain XML text can't hold.
        formulas += "<parameter><type>" + std::to_string(i) + "</type><formula><![CDATA[" +
                    formulaOf(i) + "]]></formula><message>out of balance</message></parameter>";
        QBNQoS qos(nameOf(i));
        // Set before the insertion, because elements of a std::set can't be changed afterwards.
        qos.soft = qos.hard = valueOf(i);
        qoses.insert(qos);
    }
    const auto vocabulary = support::vocabularyOf(
        "<vocabulary><category name='korbalin'><category name='qos'>" + parameters +
        "</category><category name='tune'>" + formulas + "</category></category></vocabulary>");
    QBNVEnvConfig config;
    config.setQoSes(qoses);
    return [=] {
        std::vector<QBTQoSValidation> violations;
        return validateQoSes(&violations, vocabulary, config) == 0 && violations.size() == 1 &&
               violations[0].formulaId == 0;
    };
}

bench::Work withMuparser() {
    std::map<std::string, double> values;
    std::vector<std::string> formulas;
    for (int i = 0; i < count; ++i) {
        values[nameOf(i)] = static_cast<double>(valueOf(i));
        formulas.push_back(formulaOf(i));
    }
    return [=]() mutable {
        mu::Parser parser;
        // The parser keeps pointers to the values, so it is made inside the call and points into
        // this closure's own map. DefineVar wants a non-const pointer, hence the mutable closure.
        for (auto& [name, value] : values) parser.DefineVar(name, &value);
        std::vector<int> violated;
        for (int i = 0; i < count; ++i) {
            parser.SetExpr(formulas[i]);
            if (parser.Eval() == 0) violated.push_back(i);
        }
        return violated.size() == 1 && violated[0] == 0;
    };
}

}  // namespace

void bench::addFormulaWork(Workloads& workloads) {
    workloads["qos/library"] = withLibrary();
    workloads["qos/muparser"] = withMuparser();
}
