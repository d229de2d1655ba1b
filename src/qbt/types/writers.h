#pragma once

#include <qbt/binding/element.h>
#include <qbt/binding/export.h>

// Bases for the writers that stamp a type. Each such writer adds its `getStrTypeID`.
namespace QBT {

struct TypesWriter : QBNWriterBase {
    static const char* getStrNSID() { return namespaceUri::types; }
};

struct UpdatesWriter : QBNWriterBase {
    static const char* getStrNSID() { return namespaceUri::updates; }
};

struct RelocatorWriter : QBNWriterBase {
    static const char* getStrNSID() { return namespaceUri::relocator; }
};

}  // namespace QBT
