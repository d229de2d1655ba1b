#pragma once

// All of QBTFunctionality.

#include <qbt/binding/constants.h>
#include <qbt/binding/enumerations.h>
#include <qbt/binding/maps.h>
#include <qbt/binding/type_registry.h>
#include <qbt/cache/template_cache.h>
#include <qbt/config/env_parser.h>
#include <qbt/config/node_parser.h>
#include <qbt/config/raw_parser.h>
#include <qbt/kit/kit.h>
#include <qbt/platform/services/errors.h>
#include <qbt/platform/services/log.h>
#include <qbt/qos/validation.h>
#include <qbt/types/env.h>
#include <qbt/types/manager_parameters.h>
#include <qbt/types/node.h>
#include <qbt/types/packages.h>
#include <qbt/types/path_mod_time.h>
#include <qbt/types/relocation.h>
#include <qbt/types/shaping.h>
#include <qbt/types/small_records.h>
#include <qbt/types/statistics.h>
#include <qbt/types/update_settings.h>
#include <qbt/types/updates.h>
