#pragma once

#include <qbt/platform/services/export.h>

namespace QBN {

class QBN_API Logger {
public:
    /// Writes one line. Safe from any thread.
    void put(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

/// The process-wide log.
extern QBN_API Logger Log;

}  // namespace QBN
