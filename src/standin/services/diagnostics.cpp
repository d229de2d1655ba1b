#include <qbt/binding/lock_guard.h>
#include <qbt/platform/services/errors.h>
#include <qbt/platform/services/log.h>
#include <standin/log_sink.h>
#include <standin/os/system.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace QBN {
namespace {

using MallocText = std::unique_ptr<char, decltype(&std::free)>;

/// Null when there is no memory left for the text.
MallocText formatText(const char* format, va_list arguments) {
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    const std::size_t size = static_cast<std::size_t>(length) + 1;
    MallocText text(length < 0 ? nullptr : static_cast<char*>(std::malloc(size)), std::free);
    if (text) std::vsnprintf(text.get(), size, format, arguments);
    return text;
}

QBNLock sinkLock;
LogSink currentSink;

}  // namespace

void setErrorMessage(const char* format, ...) {
    // The old text may be one of the arguments, so it goes last.
    const MallocText old(os::threadText(), std::free);
    va_list arguments;
    va_start(arguments, format);
    os::setThreadText(formatText(format, arguments).release());
    va_end(arguments);
}

const char* getErrorMessage() {
    const char* text = os::threadText();
    return text ? text : "";
}

void reportAssertion(const char* condition, const char* file, int line) {
    Log.put("%s at %s:%d: %s", assertionPrefix.data(), file, line, condition);
}

Logger Log;

void Logger::put(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const MallocText line = formatText(format, arguments);
    va_end(arguments);
    if (!line) return;

    const QBNLockGuard guard(&sinkLock);
    if (currentSink) {
        currentSink(line.get());
    } else {
        std::fprintf(stderr, "%s\n", line.get());
    }
}

LogSink setLogSink(LogSink sink) {
    const QBNLockGuard guard(&sinkLock);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace QBN
