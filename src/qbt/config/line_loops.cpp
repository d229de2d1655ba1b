/*
 * Reads configuration text line by line into a reusable C buffer, and writes lines while
 * collecting the keys it has to refuse. A refused value does not stop the output: the key is noted
 * under its reason and the work goes on. So finish must come last, as only its status tells
 * whether everything was written.
 */
#include <qbt/config/line_loops.h>
#include <qbt/config/quoting.h>

#include <cstring>
#include <limits>
#include <new>
#include <ostream>

namespace QBT {

int readConfigLine(std::istream& in, char** buffer, std::size_t* capacity) {
    std::string line;
    if (!std::getline(in, line)) return -1;
    if (line.size() > std::numeric_limits<int>::max()) {
        // Lets the caller tell an oversized line from the end of the file, since both give -1.
        in.setstate(std::ios::badbit);
        return -1;
    }

    const std::size_t size = line.size() + 1;
    if (*capacity < size) {
        // Kept apart from `*buffer`, so that on failure the caller still owns the old block and
        // can free it.
        void* grown = std::realloc(*buffer, size);
        if (!grown) throw std::bad_alloc();
        *buffer = static_cast<char*>(grown);
        *capacity = size;
    }
    std::memcpy(*buffer, line.c_str(), size);
    return static_cast<int>(line.size());
}

void ConfigOutput::writeLine(const std::string& line) {
    m_out.write(line.data(), static_cast<std::streamsize>(line.size())).put('\n');
}

void ConfigOutput::replaceValue(std::string& line, std::size_t begin, std::size_t end,
                                const std::string& key, const std::string& value) {
    if (!accepts(key, value)) return;
    // `end` is the last character replaced: 4 to 6 covers three characters.
    line.replace(begin, end + 1 - begin, quoteValue(value));

    std::string copy = line;
    char* name = nullptr;
    char* reread = nullptr;
    // If the new line no longer parses as an assignment, a line break and the name go in before
    // the character ahead of the value, so the assignment starts on a line of its own.
    if (parseBashStr(copy.data(), &name, &reread, nullptr, nullptr) != bashLine::assignment && name)
        line.insert(begin - 1, '\n' + std::string(name));
}

void ConfigOutput::writeAssignment(const std::string& key, const std::string& value) {
    if (accepts(key, value)) writeLine(toUpper(key) + '=' + quoteValue(value));
}

bool ConfigOutput::accepts(const std::string& key, const std::string& value) {
    if (isShellName(key) && isWritableValue(value)) return true;
    refuse(key, "not a shell name, or a line break or unsafe byte in the value");
    return false;
}

void ConfigOutput::refuse(const std::string& key, const std::string& reason) {
    m_refusedKeys[reason].insert(key);
}

int ConfigOutput::finish() {
    if (!m_out.flush()) {
        setErrorMessage("failed to write output stream");
        return -1;
    }
    if (m_refusedKeys.empty()) return 0;

    std::string text;
    // Keys that share a reason are listed together, as in 'a', 'b': reason.
    for (const auto& [reason, keys] : m_refusedKeys) {
        std::string names;
        for (const std::string& key : keys) names += (names.empty() ? "'" : ", '") + key + "'";
        text += (text.empty() ? "" : "; ") + names + ": " + reason;
    }
    setErrorMessage("can't write %s", text.c_str());
    return -1;
}

}  // namespace QBT
