#pragma once

#include "foundation/core/helpers/Singleton.h"

#include <string>

// The interstitial wrapper of a scene. It sets the SDK up and loads an ad when it starts,
// retries a failed load a few times on game time, and holds the game while an ad is on
// screen. The game shows one after a won level (before the reward panel), when the game-over
// panel starts, when the endless result opens, and on the pause panel's replay and menu
// buttons.
class ZorvexInterstitial final : public Singleton<ZorvexInterstitial> {
public:
    // Shows a loaded interstitial (logging "show_interstitial"); without one does nothing.
    void ShowAd();
    // Loads one unless one is loaded.
    void RequestAd();

    int adRequestCount() const { return adRequestCount_; }

    void start() override;
    void onDestroy() override;

private:
    void OnReady();
    void OnLoadFailed(const std::string& description);
    void OnShowSucceeded();
    void OnShowFailed(const std::string& description);
    void OnClicked();
    void OnOpened();
    void OnClosed();
    void resumeGame();

    int adRequestCount_ = 0;
    bool subscribed_ = false;
    // An ad on screen holds the game at time scale 0 and lets it run at 1 when it goes, even
    // one opened over the pause panel: its Menu and Replay buttons show an ad and then load a
    // scene, which must not start frozen.
    bool holdingGame_ = false;
};
