#pragma once

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "support/SaveFixture.h"

#include <memory>

namespace save_test {

// The app root over a store of its own, with both clocks in the test's hands. A "session" is
// one runtime, a fresh world: closing it and starting again is the player quitting and coming
// back, with only the store (the disk) kept.
class AppRootFixture : public SaveFixture {
protected:
    void TearDown() override {
        close();
        engine::Time::setTimeScale(1.f);
        SaveFixture::TearDown();
    }

    DataController& start() {
        runtime = std::make_unique<engine::Runtime>();
        DataController::Build(engine::Object::create("DataController"));
        return *DataController::Instance();
    }
    // Quits the game and opens the store afresh, as the next start does.
    void close() {
        runtime.reset();
        engine::Prefs::resetInstance();
    }
    DataController& restart() {
        close();
        return start();
    }

    // Frames of real play: both clocks move with the frames.
    void play(double seconds, double frame = 0.25) {
        for (double t = 0; t < seconds - 1e-9; t += frame) {
            device->advance(frame);
            tamperFree->advance(frame);
            runtime->stepFrame(frame);
        }
    }
    // Frames with the clocks held still.
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime->stepFrame(1.0 / 60.0);
    }

    UserProfileController& profile() { return DataController::Instance()->UserProfile(); }
    int fuel() { return profile().dataPlayer().fuel; }

    std::unique_ptr<engine::Runtime> runtime;
};

} // namespace save_test
