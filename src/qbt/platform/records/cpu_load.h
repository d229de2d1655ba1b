#pragma once

#include <qbt/binding/element.h>

namespace QBN {

/// Processor time by use. Every field is required in a message.
struct QBN_API QBNCPULoad {
    int user = 0;
    int system = 0;
    int idle = 0;

    struct QBN_API Reader {
        int operator()(const QBNMessageIterator& it, QBNCPULoad& out) const;
    };
    struct QBN_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBNCPULoad& in) const;
    };
};

}  // namespace QBN
