#pragma once

#include <string_view>

// The outside services: ads, local notifications and the product's accounts.
// Callers include foundation/core/enums/GameConst.h, which brings every group.
namespace GameConst {

namespace Interstitial {
inline constexpr int NUMBER_REQUEST_FAIL = 5;
// Seconds.
inline constexpr int TIME_DELAY = 15;
} // namespace Interstitial

// Local-notification ids.
namespace PushNotification {
inline constexpr int ID_PUSH_FREE_CHEST = 1;
inline constexpr int ID_PUSH_CRAFT_EQUIP = 2;
inline constexpr int ID_PUSH_NEW_DAY = 3;
inline constexpr int ID_PUSH_FUEL = 4;
} // namespace PushNotification

// Build settings (ZH_PACKAGE_NAME, ZH_ATTRIBUTION_DEV_KEY, ZH_ADS_APP_KEY): the product's
// accounts stay out of the sources. Never log the keys.
namespace Project {
extern const std::string_view PACKAGE_NAME;
// The install-attribution service's developer key: 22 letters and digits.
extern const std::string_view ATTRIBUTION_DEV_KEY;
// The advertising service's application key: 8 hexadecimal digits.
extern const std::string_view ADS_APP_KEY;
} // namespace Project

} // namespace GameConst
