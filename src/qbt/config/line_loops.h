#pragma once

#include <qbt/binding/export.h>
#include <qbt/binding/ownership.h>
#include <qbt/platform/services/bash_line.h>
#include <qbt/platform/services/errors.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <map>
#include <set>
#include <string>

// The loops that all the parsers share. What a kind of file means is known only to a context:
//
//   int setValueByKey(const std::string& key, const char* value)   for reading
//   int getValueByKey(const std::string& key, std::string& value)  for writing; 0 if it has one
//   int nextKey(std::string& key)                                  for writing; -1 at the end
//
// One that does not write values as it read them also has
//
//   std::string respell(const std::string& key, const char* value)
//
// One that has a value which must not be written answers `badValue`, with the reason in place of
// the value. If that can depend on the old file, it is shown each old assignment beforehand:
//
//   void noticeOldValue(const std::string& key, const char* value)
//
// One whose reading makes up values for absent keys tells them from real ones:
//
//   bool isMadeUp(const std::string& key)
//
// Names from a file reach a context in lower case.
namespace QBT {

/// What contexts answer. No public operation returns these.
namespace keyStatus {
inline constexpr int unknownKey = -1001;
inline constexpr int noValue = -1002;
inline constexpr int badValue = -1003;
}  // namespace keyStatus

/// Reads one line into a buffer from `malloc`, growing it as needed. Gives the line's length
/// without the line feed, or -1 if there is none.
int readConfigLine(std::istream& in, char** buffer, std::size_t* capacity);

struct LineBuffer : noncopyable {
    char* text = nullptr;
    std::size_t capacity = 0;

    ~LineBuffer() { std::free(text); }
    int read(std::istream& in) { return readConfigLine(in, &text, &capacity); }
};

/// Hands every assignment to the context. Gives -1 at a line with bad syntax, and, with an error
/// text, if the stream breaks down. A stream that has failed before counts as empty.
template <class Context>
int readBashConfig(Context& context, std::istream& in) {
    if (!in) return 0;

    for (LineBuffer line; line.read(in) >= 0;) {
        char* name = nullptr;
        char* value = nullptr;
        const int kind = parseBashStr(line.text, &name, &value, nullptr, nullptr);
        if (kind == bashLine::syntaxError) return -1;
        if (kind == bashLine::assignment) context.setValueByKey(toLower(name), value);
    }
    if (!in.bad()) return 0;
    setErrorMessage("failed to read input stream");
    return -1;
}

/// The output side of one write. It leaves out what cannot be written safely, and remembers it.
class ConfigOutput {
public:
    explicit ConfigOutput(std::ostream& out) : m_out(out) {}

    void writeLine(const std::string& line);

    /// Puts the value in place of the characters from `begin` through `end`. An `export` line that
    /// would then hold no assignment becomes two: the `export`, and the assignment.
    void replaceValue(std::string& line, std::size_t begin, std::size_t end, const std::string& key,
                      const std::string& value);

    void writeAssignment(const std::string& key, const std::string& value);

    /// Remembers that the key was left out.
    void refuse(const std::string& key, const std::string& reason);

    /// Flushes. Gives -1, with an error text, if the stream failed or anything was left out.
    int finish();

private:
    bool accepts(const std::string& key, const std::string& value);

    std::ostream& m_out;
    std::map<std::string, std::set<std::string>> m_refusedKeys;  // By reason.
};

/// A context may spell a value anew, as by sorting a list. That does not count as a change of a
/// text that a shell would expand, because respelling and quoting it would alter what the shell
/// makes of it.
template <class Context>
bool isUnchanged(const Context& context, const std::string& key, const char* oldValue,
                 const std::string& value) {
    if (value == oldValue) return true;
    if constexpr (requires { context.respell(key, oldValue); }) {
        return std::strpbrk(oldValue, "$`") && context.respell(key, oldValue) == value;
    }
    return false;
}

/// Copies every line of the old file, with the context's values in place of those that differ.
/// Returns the keys that need no further line.
template <class Context>
std::set<std::string> carryOverLines(Context& context, ConfigOutput& output, std::istream& old) {
    std::set<std::string> rewritten;
    LineBuffer buffer;
    for (int length = buffer.read(old); length >= 0; length = buffer.read(old)) {
        std::string line(buffer.text, length);
        char* name = nullptr;
        char* oldValue = nullptr;
        std::size_t begin = 0;
        std::size_t end = 0;
        if (parseBashStr(buffer.text, &name, &oldValue, &begin, &end) == bashLine::assignment) {
            const std::string key = toLower(name);
            if constexpr (requires { context.noticeOldValue(key, oldValue); }) {
                context.noticeOldValue(key, oldValue);
            }
            if (std::string value; context.getValueByKey(key, value) == 0) {
                if (!isUnchanged(context, key, oldValue, value)) {
                    output.replaceValue(line, begin, end, key, value);
                }
                rewritten.insert(key);
            }
        } else if constexpr (requires { context.isMadeUp(name); }) {
            // A made-up value must not override an unread `export` that builds on its name.
            if (name && context.isMadeUp(toLower(name))) rewritten.insert(toLower(name));
        }
        output.writeLine(line);
    }
    return rewritten;
}

/// Writes the old file's lines, if there is a readable one and `merge` is true, and then a line
/// for each further key that has a value.
///
/// Gives -1, with an error text, if a stream fails; the output is then incomplete. It also gives
/// -1 for a key that is not a shell name, and for a value that cannot be quoted or that the
/// context finds bad. That key's old line then stays, and all the rest is written.
template <class Context>
int writeBashConfig(Context& context, std::ostream& out, std::istream* old, bool merge) {
    ConfigOutput output(out);
    std::set<std::string> rewritten;
    if (merge && old && *old) {
        rewritten = carryOverLines(context, output, *old);
        if (old->bad()) {
            setErrorMessage("failed to read the old file");
            return -1;
        }
    }
    for (std::string key; context.nextKey(key) == 0;) {
        if (rewritten.contains(key)) continue;
        std::string text;
        const int status = context.getValueByKey(key, text);
        if (status == 0) output.writeAssignment(key, text);
        if (status == keyStatus::badValue) output.refuse(key, text);
    }
    return output.finish();
}

}  // namespace QBT
