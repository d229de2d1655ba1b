// Reads an environment's configuration file and prints it as an agent message. On stderr it then
// reports the violated limits, changes one setting, and shows how the file would be rewritten.

#include <qbt/library/functionality.h>
#include <standin/log_sink.h>
#include <standin/xml.h>

#include <boost/make_shared.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

using namespace QBT;

namespace {

// The program checks everything that can fail in its inputs before it prints: first both files,
// then the parser and the formulas, then the configuration itself. Only the XML goes to stdout,
// and what follows goes to stderr. The file's text is kept whole, because it is needed once for
// parsing and again for the rewrite. Problems that end the program pass through one helper, whose
// result 1 becomes the exit status.
int fail(const char* path, const char* problem) {
    std::cerr << path << ": " << problem << '\n';
    return 1;
}

// Appends until a read fails, and then tells the end of the file from an error. An empty file
// succeeds with no text, while one that could not be opened never reaches its end and gives false.
bool readWholeFile(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    for (char c = 0; in.get(c);) text += c;
    return in.eof();
}

/// The XML of the configuration, written by whichever factory is registered for its type.
std::string asMessage(const boost::shared_ptr<QBNEnvConfig>& config) {
    const auto message = newMessage("config");
    // An empty string stands for failure, and main tests for that.
    if (QBNFactoryItemWriter()(*message, config) != 0) return {};
    return printMessage(*message, XmlLayout::indented);
}

/// A vocabulary need not have formulas, but those that it has must compile.
bool hasSoundFormulas(const boost::shared_ptr<QBNVocMap>& vocabulary) {
    // The pointer takes ownership of the iterator. Null means no such category, and a failing
    // firstParameter() means no entries; both are accepted. Only otherwise are the formulas
    // compiled, with an empty configuration, since the values don't matter for that.
    const std::unique_ptr<QBNVocMapIterator> formulas(vocabulary->readCategory("tune"));
    return !formulas || formulas->firstParameter() != 0 ||
           QBTQVTune(QBNVEnvConfig(), vocabulary).init() == 0;
}

void showViolations(const boost::shared_ptr<QBNVocMap>& vocabulary, const QBTEnvConfig& config) {
    QBNOptionalProperty<std::set<QBNQoS>> qoses;
    // With no limits there is nothing to check. The set is looked at only if it was read
    // successfully.
    if (config.getQoSes(qoses) == 0 && qoses->empty()) return;

    std::vector<QBTQoSValidation> violations;
    // A negative status is a failure with an error text, whereas a missing SLM limit has a status
    // of its own. The violations collected are printed whatever the status.
    const int status = validateQoSes(&violations, vocabulary, config);
    if (status == qosStatus::slmLimitMissing) std::cerr << "The SLM mode needs slmmemorylimit\n";
    if (status < 0) std::cerr << "The limits were not checked: " << getErrorMessage() << '\n';
    for (const QBTQoSValidation& violation : violations) {
        std::cerr << "Violated: " << violation.formula << " (" << violation.text << "), reading";
        for (const std::string& id : violation.qosIds) std::cerr << ' ' << id;
        std::cerr << '\n';
    }
}

int showChange(const QBTEnvConfigBashParser& parser, const QBTEnvConfig& config,
               const std::string& oldText) {
    // Works on a copy, because the difference needs the configuration as it was.
    QBTEnvConfig changed = config;
    QBNOptionalProperty<bool> onBoot;
    changed.getOnBoot(onBoot);
    changed.setOnBoot(!onBoot.get());

    QBTEnvConfigBashParser::Differences differences;
    parser.diffConfig(config, changed, differences);
    for (const auto& [key, value] : differences)
        std::cerr << "Changed " << key << " to " << value << '\n';

    std::cerr << "The file would be rewritten as:\n";
    // A new stream over the old text, since the one used for parsing has already been read. With
    // it and the merge flag, putConfig can build on the existing file.
    std::istringstream old(oldText);
    return parser.putConfig(changed, std::cerr, &old, true);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail(argv[0], "takes a configuration file and a vocabulary");
    const char* configPath = argv[1];
    const char* vocabularyPath = argv[2];

    std::string text;
    if (!readWholeFile(configPath, text)) return fail(configPath, "cannot be read");
    std::ifstream vocabularyFile(vocabularyPath, std::ios::binary);
    if (!vocabularyFile) return fail(vocabularyPath, "cannot be read");
    // A null vocabulary means that loading failed, and getErrorMessage() tells why.
    const auto vocabulary = loadVocabulary(vocabularyFile);
    if (!vocabulary) return fail(vocabularyPath, getErrorMessage());

    // The log would only repeat the error text.
    const LogSink log = setLogSink([](const std::string&) {});
    const auto parser = QBTEnvConfigBashParser::getInstance(vocabulary);
    // The former sink comes back before the results are tested, so that the early return can't
    // leave the log silenced.
    setLogSink(log);
    // The formulas are tried here, so that a faulty vocabulary is reported before any output
    // appears.
    if (!parser || !hasSoundFormulas(vocabulary)) return fail(vocabularyPath, getErrorMessage());

    const auto config = boost::make_shared<QBTEnvConfig>();
    std::istringstream in(text);
    if (parser->getConfig(in, *config) != 0) {
        return fail(configPath, "an assignment has an unclosed quote, or text after its value");
    }

    const std::string xml = asMessage(config);
    if (xml.empty()) return fail(configPath, getErrorMessage());
    // The flush belongs to the test: a write error may show only when the buffer is emptied. It
    // also puts the XML out before the reports on stderr.
    if (!(std::cout << xml << std::flush)) return fail("stdout", "cannot be written");

    showViolations(vocabulary, *config);
    return showChange(*parser, *config, text) == 0 ? 0 : fail(configPath, getErrorMessage());
}
