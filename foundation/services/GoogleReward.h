#pragma once

class RewardCallBack;

// A second rewarded-video provider slot, for a platform plug-in this build does not have: it
// is never ready, and loading or showing does nothing. The run's provider still asks it, so
// that a plug-in placed here starts with the rest.
class GoogleReward final {
public:
    static void Init() {}
    static bool IsReady() { return false; }
    static void LoadVideo() {}
    static void ShowVideo(RewardCallBack& /*handleVideo*/) {}
};
