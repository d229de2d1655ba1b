#pragma once

// All of QBTFunctionality.

#include <qbt/binding/constants.h>
#include <qbt/binding/enumerations.h>
#include <qbt/binding/maps.h>
#include <qbt/binding/type_registry.h>
#include <qbt/platform/services/errors.h>
#include <qbt/platform/services/log.h>
#include <qbt/types/path_mod_time.h>
#include <qbt/types/small_records.h>
