#pragma once

#include <qbt/binding/export.h>

#include <string>

namespace QBT {

extern QBT_API const std::string EMPTY_STRING;

/// "korbalin": the type of this library's environments, and its root in the vocabulary.
extern QBT_API const std::string FAMILY_NAME;

}  // namespace QBT
