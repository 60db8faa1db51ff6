/*
 * Connects a scene's facade to the run's provider and forwards calls to it. Setting up can begin
 * from start, a first use or a finished fetch, and isInit_ turns later attempts away.
 */
#include "foundation/services/ZorvexRewardAds.h"

#include "foundation/services/GameAnalytics.h"
#include "foundation/services/IronSrcReward.h"

void ZorvexRewardAds::Init() {
    if (isInit_) return;
    IronSrcReward& provider = IronSrcReward::Instance();
    // Must be set before the Request below: with a null provider Request calls Init again, and as
    // isInit_ is still false the two would call each other without end.
    ironsourceRewardAds = &provider;
    // A closed video makes room for the next one.
    provider.Init([] {}, [&provider] { provider.Request(); });
    Request();
    isInit_ = true;
}

void ZorvexRewardAds::start() { Init(); }

bool ZorvexRewardAds::IsReady() {
    if (!ironsourceRewardAds) Init();
    if (!ironsourceRewardAds->IsReady()) {
        Request();
        return false;
    }
    return true;
}

void ZorvexRewardAds::Show(Action onOpen, OnRewarded onRewarded, VideoReason reason) {
    if (!ironsourceRewardAds) {
        // Nothing is shown and nothing answers; the next show finds the provider.
        Init();
        return;
    }
    ironsourceRewardAds->Show(std::move(onOpen), std::move(onRewarded), reason);
    GameAnalytics::LogVideoAd(reason);
}

void ZorvexRewardAds::Request() {
    if (ironsourceRewardAds) ironsourceRewardAds->Request();
    else Init();
}

void ZorvexRewardAds::onApplicationPause(bool paused) {
    if (ironsourceRewardAds) ironsourceRewardAds->ApplicationPause(paused);
}
