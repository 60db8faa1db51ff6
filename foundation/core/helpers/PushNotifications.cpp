/*
 * Builds notices with one shared look and passes them to the current notification service. Make()
 * only fills in a request, so nothing is planned until it goes to Schedule().
 */
#include "foundation/core/helpers/PushNotifications.h"

#include "engine/services/Services.h"

namespace PushNotifications {

engine::services::NotificationRequest Make(int id, double delaySeconds, std::string title, std::string text) {
    engine::services::NotificationRequest request;
    // Schedule() and Cancel() find a notice by this id, so notices that should coexist need
    // different ones.
    request.id = id;
    request.delaySeconds = delaySeconds;
    request.title = std::move(title);
    request.text = std::move(text);
    request.smallIcon = kIcon;
    request.channel = kChannel;
    request.sound = true;
    request.vibration = true;
    request.lights = true;
    request.colour = engine::Color::black();
    return request;
}

void Schedule(const engine::services::NotificationRequest& request) {
    engine::services::Services::current().notifications().schedule(request);
}

void Cancel(int id) { engine::services::Services::current().notifications().cancel(id); }

} // namespace PushNotifications
