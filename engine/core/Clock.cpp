/*
 * Provides the device clock and a clock that runs on steady time, both answering in local time.
 * One mutex-guarded registry holds the current pair; an empty slot is filled with the real clock
 * when it is next asked for, which is how setting null or calling reset restores it.
 */
#include "engine/core/Clock.h"

#include <mutex>

namespace engine {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

DateTime systemUtcNow() {
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return {DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc};
}

struct Registry {
    std::mutex mutex;
    std::shared_ptr<Clock> device;
    std::shared_ptr<Clock> tamperFree;
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

DateTime SystemClock::now() const { return systemUtcNow().toLocal(); }

TamperFreeClock::TamperFreeClock() : TamperFreeClock(systemUtcNow()) {}

TamperFreeClock::TamperFreeClock(DateTime trustedUtc)
    : startUtc_(trustedUtc.kind == DateTimeKind::Local ? trustedUtc.toUtc() : DateTime{trustedUtc.ticks, DateTimeKind::Utc}),
      startSteady_(std::chrono::steady_clock::now()) {}

DateTime TamperFreeClock::now() const {
    // The steady clock gives only the time passed since construction, so later changes to the
    // system time do not enter the sum.
    const auto elapsed = std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - startSteady_);
    return startUtc_.addTicks(elapsed.count()).toLocal();
}

// The lock covers the registry's pointer, not the use of the returned reference, which dangles
// once the slot drops the last owner.
Clock& Clocks::device() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (!r.device) r.device = std::make_shared<SystemClock>();
    return *r.device;
}

Clock& Clocks::tamperFree() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (!r.tamperFree) r.tamperFree = std::make_shared<TamperFreeClock>();
    return *r.tamperFree;
}

void Clocks::setDevice(std::shared_ptr<Clock> clock) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.device = std::move(clock);
}

void Clocks::setTamperFree(std::shared_ptr<Clock> clock) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.tamperFree = std::move(clock);
}

void Clocks::reset() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.device.reset();
    r.tamperFree.reset();
}

} // namespace engine
