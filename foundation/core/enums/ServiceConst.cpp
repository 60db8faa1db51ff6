/*
 * Defines the build settings in one place; a macro supplied by the build wins, and each #ifndef
 * supplies a default only when it is absent.
 */
#include "foundation/core/enums/ServiceConst.h"

#ifndef ZH_PACKAGE_NAME
#define ZH_PACKAGE_NAME "com.zorvex.heroes"
#endif
#ifndef ZH_ATTRIBUTION_DEV_KEY
#define ZH_ATTRIBUTION_DEV_KEY ""
#endif
#ifndef ZH_ADS_APP_KEY
#define ZH_ADS_APP_KEY ""
#endif

namespace GameConst::Project {

const std::string_view PACKAGE_NAME = ZH_PACKAGE_NAME;
const std::string_view ATTRIBUTION_DEV_KEY = ZH_ATTRIBUTION_DEV_KEY;
const std::string_view ADS_APP_KEY = ZH_ADS_APP_KEY;

} // namespace GameConst::Project
