#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Ref.h"

class FreeChestViewer;
class FreeCoinViewer;

// What the lobby's two free buttons share: a wait counted on the tamper-free clock from a start
// time in the store, so it runs on while the game is closed; a refresh once a second; hidden
// once the day's quota is used and shown again on a new day.
class FreeRewardController : public engine::Component {
public:
    float tempCounter = 1.f;

    // Finds its viewer, Init, the first refresh, and listens for a new day.
    virtual void InitFirst();
    // Hides the button once the day's quota is used.
    virtual void Init() = 0;
    virtual void SetTimeRemain() = 0;
    void OnNewDay();

    void update() override;

protected:
    virtual void FindViewer() = 0;
    // The once-a-second step.
    virtual void Refresh() { SetTimeRemain(); }

private:
    engine::Listening listening_;
};

// The lobby's free chest: five a day, the n-th ready (n + 1) x 900 s after the last one (the
// first after the day's start).
class FreeChestController final : public FreeRewardController {
public:
    engine::Ref<FreeChestViewer> chestViewer;

    void Init() override;
    void SetTimeRemain() override;
    void SetStateButton(bool ready);
    // The tap: counts the chest, restarts the wait, sets the chest panel's statics and asks for
    // it, schedules the next chest's notice.
    void GoToFreeChest();

    // Whole seconds since the current wait started.
    static int ElapsedSeconds();
    static bool IsReady();

protected:
    void FindViewer() override;
};

// The lobby's free-gold button: shows the 300 s wait between the shop's free-gold videos, five a
// day; the video and the gold are the shop's.
class FreeCoinController final : public FreeRewardController {
public:
    engine::Ref<FreeCoinViewer> freeCoinViewer;

    void Init() override;
    void SetTimeRemain() override;
    void SetStateButton(bool ready);

    static int ElapsedSeconds();

protected:
    void FindViewer() override;
    // Also hides the button once the day's videos are used.
    void Refresh() override;
};
