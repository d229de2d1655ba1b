#pragma once

#include <qbt/platform/services/export.h>

#include <typeinfo>

namespace QBN {

class QBNNodePool;

/// The pool that all modules share for the types of that name. Created on first use, never
/// destroyed.
QBN_API QBNNodePool& sharedNodePool(const std::type_info& nodeType);

}  // namespace QBN
