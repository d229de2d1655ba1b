#pragma once

#include <qbt/binding/element.h>

namespace QBN {

/// The identity of a base record's writer: a numeric type in the base library's namespace.
template <int TypeId>
struct QBNBaseRecordWriter : QBNWriterBase {
    static int getNSID() { return namespaceId::base; }
    static int getTypeID() { return TypeId; }
};

}  // namespace QBN
