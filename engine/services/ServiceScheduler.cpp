/*
 * Keeps posted calls in one list, which each update() splits into due and waiting; the waiting
 * ones are stored back before the due ones run.
 */
#include "engine/services/ServiceScheduler.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine::services {

ServiceScheduler& ServiceScheduler::current() { return Runtime::current().system<ServiceScheduler>(); }

void ServiceScheduler::post(std::weak_ptr<void> owner, double delaySeconds, std::function<void()> call) {
    // A negative delay counts as zero. An empty owner counts as expired, so its call is dropped.
    calls_.push_back(Call{std::move(owner), Time::realtimeSinceStartup() + std::max(0.0, delaySeconds),
                          Time::frameCount(), nextOrder_++, std::move(call)});
}

void ServiceScheduler::update() {
    const double now = Time::realtimeSinceStartup();
    const std::int64_t frame = Time::frameCount();
    std::vector<Call> due;
    std::vector<Call> waiting;
    for (auto& c : calls_) {
        if (c.owner.expired()) continue;
        if (c.postedFrame < frame && c.due <= now) due.push_back(std::move(c));
        else waiting.push_back(std::move(c));
    }
    // Calls that the due ones post land in calls_ and wait for a later frame.
    calls_ = std::move(waiting);
    // Earliest due time first; equal times run in posting order.
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& c : due) {
        // Checked again because an earlier call in this loop may have released the owner.
        if (!c.owner.expired()) c.call();
    }
}

} // namespace engine::services
