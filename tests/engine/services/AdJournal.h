/*
 * Turns ad callbacks into strings in one list, so that a test can compare a whole run of events in
 * order. listen() subscribes handlers that all pass through note(), and count() reads the list
 * back. Interstitial entries carry the prefix "i." to keep them apart from those of the rewarded
 * video.
 */
#pragma once

#include "engine/services/AdMediation.h"

#include <string>
#include <thread>
#include <vector>

namespace services_test {

// Writes every ad event as text ("rewarded:placement", "available:true") and notes whether
// any arrived off the main thread.
struct AdJournal {
    std::vector<std::string> events;
    // Taken when the journal is built, so build it on the thread that will run the frames.
    std::thread::id mainThread = std::this_thread::get_id();
    bool offMainThread = false;

    void note(std::string event) {
        // Once true it stays true, whatever thread later events come from.
        offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
        events.push_back(std::move(event));
    }

    // The handlers capture this, so the journal must stay alive and unmoved while the ads can
    // still raise events.
    void listen(engine::services::AdMediation& ads) {
        auto& r = ads.rewardedVideo();
        r.opened.add(this, [this] { note("opened"); });
        r.started.add(this, [this] { note("started"); });
        r.ended.add(this, [this] { note("ended"); });
        r.rewarded.add(this, [this](const engine::services::AdReward& reward) { note("rewarded:" + reward.placement); });
        r.closed.add(this, [this] { note("closed"); });
        r.availabilityChanged.add(this, [this](bool available) { note(available ? "available:true" : "available:false"); });
        r.showFailed.add(this, [this](const std::string&) { note("showFailed"); });
        auto& i = ads.interstitial();
        i.ready.add(this, [this] { note("i.ready"); });
        i.loadFailed.add(this, [this](const std::string&) { note("i.loadFailed"); });
        i.opened.add(this, [this] { note("i.opened"); });
        i.showSucceeded.add(this, [this] { note("i.showSucceeded"); });
        i.showFailed.add(this, [this](const std::string&) { note("i.showFailed"); });
        i.clicked.add(this, [this] { note("i.clicked"); });
        i.closed.add(this, [this] { note("i.closed"); });
    }

    int count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event ? 1 : 0;
        return n;
    }
};

} // namespace services_test
