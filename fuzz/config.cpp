// Configuration text into the three parsers, and the same bytes as a value to be quoted.

#include <qbt/library/functionality.h>

#include <support/messages.h>

#include <optional>
#include <sstream>

#include "target.h"

using namespace QBT;

namespace {

using Values = QBTRawConfigBashParser::Values;

template <class Record>
std::optional<Record> read(const auto& parser, const std::string& text) {
    std::istringstream in(text);
    Record record;
    return parser.getConfig(in, record) == 0 ? std::optional(record) : std::nullopt;
}

/// Nothing if a value is refused.
std::optional<std::string> write(const auto& parser, const auto& record,
                                 const std::string& oldText) {
    std::istringstream old(oldText);
    std::ostringstream out;
    return parser.putConfig(record, out, &old, true) == 0 ? std::optional(out.str()) : std::nullopt;
}

void requireReadsBack(const Values& values, const std::string& oldText) {
    const auto& parser = QBTRawConfigBashParser::getInstance();
    const auto text = write(parser, values, oldText);
    require(!text || read<Values>(parser, *text) == values);
}

/// The first rewrites may normalise values. After `rounds` of them, nothing changes any more.
template <class Record>
void requireSettles(const auto& parser, std::string text, int rounds) {
    for (int round = 0; round <= rounds; ++round) {
        const auto record = read<Record>(parser, text);
        require(record || round == 0);
        const auto rewritten = record ? write(parser, *record, text) : std::nullopt;
        if (!rewritten) return;
        if (round == rounds) requireSame(text, *rewritten);
        text = *rewritten;
    }
}

}  // namespace

void runTarget(const std::string& input) {
    static const auto envParser = QBTEnvConfigBashParser::getInstance(support::vocabularyOf(
        "<vocabulary>"
        "<category name='qos'><parameter><id>numproc</id></parameter></category></vocabulary>"));

    requireReadsBack({{"a", input}}, "A=old # a \"comment\"\n");
    if (const auto values = read<Values>(QBTRawConfigBashParser::getInstance(), input)) {
        requireReadsBack(*values, input);
        requireReadsBack(*values, "");
    }
    requireSettles<QBTVtSettings>(QBTQXConfigBashParser::getInstance(), input, 1);
    requireSettles<QBTEnvConfig>(*envParser, input, 3);
}
