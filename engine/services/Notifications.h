#pragma once

#include "engine/core/Math.h"
#include "engine/services/UnixMillis.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::services {

// One local notification, as the game asks for it.
struct NotificationRequest {
    int id = 0;
    double delaySeconds = 0.0;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string channel = "default";
    bool sound = true;
    std::string soundName;
    bool vibration = true;
    bool lights = true;
    Color colour = Color::white();
};

struct ScheduledNotification {
    NotificationRequest request;
    std::int64_t fireTime = 0;  // ms since the Unix epoch
};

// The local-notification stand-in. The desktop shows nothing; what is scheduled is logged and
// kept in <data folder>/notifications.json, rewritten on each change and read back at start,
// as the phone keeps notifications across runs. Scheduling an id replaces that id's
// notification; one whose time has passed counts as delivered and is dropped.
class Notifications final {
public:
    using Now = UnixMillisSource;

    Notifications();
    explicit Notifications(Now now);

    void schedule(const NotificationRequest& request);
    void cancel(int id);
    void cancelAll();
    // By id.
    std::vector<ScheduledNotification> scheduled();

    std::string filePath() const;

private:
    void load();
    std::size_t dropDelivered();
    void save() const;

    Now now_;
    std::vector<ScheduledNotification> scheduled_;
};

} // namespace engine::services
