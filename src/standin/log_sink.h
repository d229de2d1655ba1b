#pragma once

#include <qbt/platform/services/export.h>

#include <functional>
#include <string>
#include <string_view>

namespace QBN {

/// Receives each log line, without a line feed. Calls never overlap. It must not log.
using LogSink = std::function<void(const std::string& line)>;

/// Redirects the log and returns the previous sink. An empty sink stands for stderr.
QBN_API LogSink setLogSink(LogSink sink);

/// How the line of a failed `QBN_ASSERT` begins.
inline constexpr std::string_view assertionPrefix = "assertion failed";

}  // namespace QBN
