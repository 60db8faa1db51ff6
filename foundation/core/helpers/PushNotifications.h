#pragma once

#include "engine/services/Notifications.h"

#include <string>

// The game's local notices, all alike: the app icon, the default channel, sound, vibration
// and lights, black accent colour. Scheduling an id replaces that id's notice.
namespace PushNotifications {

inline constexpr const char* kIcon = "app_icon";
inline constexpr const char* kChannel = "default";

engine::services::NotificationRequest Make(int id, double delaySeconds, std::string title, std::string text);
void Schedule(const engine::services::NotificationRequest& request);
void Cancel(int id);

} // namespace PushNotifications
