// A formula through the compiler, and through the evaluator with awkward values.

#include <qbt/qos/tune.h>
#include <standin/xml.h>

#include <climits>
#include <sstream>

#include "target.h"

using namespace QBT;

// Places the input as the formula of a small vocabulary, builds an engine from it and checks fixed
// extreme values. The status must not be positive, and the parameters a failure names must be
// among those supplied. A copy of the engine must then give the same status and number of
// failures.
void runTarget(const std::string& input) {
    std::istringstream xml(
        "<vocabulary><category name='korbalin'><category name='qos'>"
        "<parameter><id>a</id></parameter><parameter><id>b</id></parameter>"
        "<parameter><id>c</id></parameter></category><category name='tune'><parameter><type>1</type><message/><formula><![CDATA[" +
        input + "]]></formula></parameter></category></category></vocabulary>");
    QBTQVTune engine(QBNVEnvConfig(), loadVocabulary(xml));

    // LLONG_MIN / -1 overflows and 0 is a zero divisor. A formula may also use c, which has no
    // value here.
    const QBTQVTune::Values values{{"a", {LLONG_MIN, -1}}, {"b", {0, LLONG_MAX}}};
    std::vector<QBTQVTuneFailure> failures;
    const int status = engine.checkParameters(values, failures);
    require(status <= 0);
    for (const QBTQVTuneFailure& failure : failures) {
        for (const int index : failure.used) require(values.contains(engine.getByIndex(index)));
    }

    std::vector<QBTQVTuneFailure> again;
    require(QBTQVTune(engine).checkParameters(values, again) == status &&
            again.size() == failures.size());
}
