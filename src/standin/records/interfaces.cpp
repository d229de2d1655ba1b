// These classes have no code outside their headers. A DLL exports them only if it compiles them,
// and a module that is not optimised imports their virtual tables.

#include <qbt/platform/records/access.h>
#include <qbt/platform/records/functional.h>
#include <qbt/platform/records/managers.h>
