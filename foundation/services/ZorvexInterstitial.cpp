/*
 * Loads interstitials ahead of use and stops game time while one is open. start subscribes to the
 * SDK's events and requests the first ad; after that a close requests the next one and a failed
 * load asks again after a delay. Opening an ad sets holdingGame_ and time scale 0, and resumeGame
 * undoes both after a close, a failed show or the wrapper's destruction. onDestroy takes back each
 * subscription made in start, because the events belong to the SDK and not to this object.
 */
#include "foundation/services/ZorvexInterstitial.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "foundation/core/helpers/CoroutineUtil.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/services/GameAnalytics.h"
#include "foundation/services/ServiceKeys.h"

namespace {

engine::services::AdMediation& sdk() { return engine::services::Services::current().ads(); }

} // namespace

void ZorvexInterstitial::start() {
    // IronSrcReward::Init makes the same test, so whichever runs first sets up the shared SDK.
    if (!sdk().initialised()) sdk().init(ServiceKeys::AdsAppKey());
    auto& events = sdk().interstitial();
    events.ready.add(this, &ZorvexInterstitial::OnReady);
    events.loadFailed.add(this, &ZorvexInterstitial::OnLoadFailed);
    events.showSucceeded.add(this, &ZorvexInterstitial::OnShowSucceeded);
    events.showFailed.add(this, &ZorvexInterstitial::OnShowFailed);
    events.clicked.add(this, &ZorvexInterstitial::OnClicked);
    events.opened.add(this, &ZorvexInterstitial::OnOpened);
    events.closed.add(this, &ZorvexInterstitial::OnClosed);
    subscribed_ = true;
    RequestAd();
}

void ZorvexInterstitial::onDestroy() {
    // Without a start there is nothing to remove, and no ad event can have stopped the time
    // through this object.
    if (!subscribed_) return;
    auto& events = sdk().interstitial();
    events.ready.remove(this, &ZorvexInterstitial::OnReady);
    events.loadFailed.remove(this, &ZorvexInterstitial::OnLoadFailed);
    events.showSucceeded.remove(this, &ZorvexInterstitial::OnShowSucceeded);
    events.showFailed.remove(this, &ZorvexInterstitial::OnShowFailed);
    events.clicked.remove(this, &ZorvexInterstitial::OnClicked);
    events.opened.remove(this, &ZorvexInterstitial::OnOpened);
    events.closed.remove(this, &ZorvexInterstitial::OnClosed);
    subscribed_ = false;
    // A wrapper that goes with its scene while its ad shows still owes the game its time.
    resumeGame();
}

void ZorvexInterstitial::RequestAd() {
    if (!sdk().isInterstitialReady()) sdk().loadInterstitial();
}

void ZorvexInterstitial::ShowAd() {
    if (!sdk().isInterstitialReady()) return;
    sdk().showInterstitial();
    GameAnalytics::LogShowInterstitial();
}

void ZorvexInterstitial::OnReady() { engine::Log::info("InterstitialAdReadyEvent"); }

void ZorvexInterstitial::OnLoadFailed(const std::string& description) {
    engine::Log::info("InterstitialAdLoadFailedEvent ", description);
    // Never reset: one wrapper retries at most NUMBER_REQUEST_FAIL failed loads in its life.
    if (adRequestCount_ > GameConst::Interstitial::NUMBER_REQUEST_FAIL - 1) return;
    // With a limit of 3, say, the failures met at counts 0, 1 and 2 each bring a retry, and the
    // fourth returns above.
    ++adRequestCount_;
    CoroutineUtil::After(*this, static_cast<float>(GameConst::Interstitial::TIME_DELAY), [this] { RequestAd(); });
}

void ZorvexInterstitial::OnShowSucceeded() { engine::Log::info("InterstitialAdShowSucceededEvent"); }

void ZorvexInterstitial::OnShowFailed(const std::string& description) {
    engine::Log::info("InterstitialAdShowFailedEvent ", description);
    // A show that failed before its ad opened never set holdingGame_, so this leaves the time
    // scale alone.
    resumeGame();
}

void ZorvexInterstitial::OnClicked() { engine::Log::info("InterstitialAdClickedEvent"); }

void ZorvexInterstitial::OnOpened() {
    engine::Log::info("InterstitialAdOpenedEvent");
    holdingGame_ = true;
    engine::Time::setTimeScale(0.f);
}

void ZorvexInterstitial::OnClosed() {
    engine::Log::info("InterstitialAdClosedEvent");
    resumeGame();
    RequestAd();
}

void ZorvexInterstitial::resumeGame() {
    // Only a wrapper that stopped the time may restart it; without this test, destroying an idle
    // one would undo a time scale of 0 set elsewhere.
    if (!holdingGame_) return;
    holdingGame_ = false;
    engine::Time::setTimeScale(1.f);
}
