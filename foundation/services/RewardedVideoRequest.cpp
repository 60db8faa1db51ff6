/*
 * Takes a request through its checks in a fixed order, each exit ending the method, so one request
 * leads to one box, one video or one popup.
 */
#include "foundation/services/RewardedVideoRequest.h"

#include "engine/services/Network.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/services/GameAnalytics.h"
#include "foundation/services/ZorvexRewardAds.h"

void RewardedVideoRequest::Show(VideoReason reason, IAdsReward::OnRewarded onRewarded, RequestLog log) {
    if (log == RequestLog::Logged) GameAnalytics::LogRequestVideoAd(reason);
    if (!engine::services::Network::internetReachable()) {
        ConfirmBox::Setup().AddMessageOK(GameString::NOTICE, GameString::NO_INTERNET_CONTENT, {}, GameString::OK);
        return;
    }
    ZorvexRewardAds& ads = ZorvexRewardAds::Instance();
    // Besides testing, IsReady sets the facade up when it has no provider yet, which the Show
    // below relies on.
    if (ads.IsReady()) {
        ads.Show({}, std::move(onRewarded), reason);
        return;
    }
    Context::ShowPopupNoAd();
    GameAnalytics::LogNoVideoAd(reason);
}
