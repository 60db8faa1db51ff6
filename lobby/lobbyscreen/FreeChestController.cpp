/*
 * Runs the waits of the lobby's free chest and free gold buttons. Once a second the shared base
 * reads the time elapsed since a stored start, passes it to the viewer for the countdown and sets
 * the button ready or waiting. Counts and start times live in PlayerPrefManager and are read again
 * on each use. InitFirst has to run before the viewers are reached, as it is what finds them.
 */
#include "lobby/lobbyscreen/FreeChestController.h"

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/EconomyConst.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/enums/ServiceConst.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/PushNotifications.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/chest/ChestOpenController.h"
#include "lobby/lobbyscreen/FreeRewardViewer.h"

namespace {

// The constant is in minutes; this is the same step in seconds. FreeChestViewer::Init computes its
// wait from the same constant, and the two must agree or the countdown and the button drift apart.
constexpr int kChestStep = GameConst::Chest::MIN_TIME_COUNT_DOWN_FREE_CHEST * 60;

int secondsSince(const engine::DateTime& start) {
    // The cast drops the fraction, so 899.9 s counts as 899.
    return static_cast<int>((engine::Clocks::tamperFree().now() - start).totalSeconds());
}

// One refresh a second, counted on each frame's real time.
bool secondPassed(float& counter) {
    // Unscaled time keeps the countdown moving when the game's time scale is 0. The counter is
    // reset to 1 rather than topped up, so a three-second frame gives one refresh, not three.
    counter -= engine::Time::unscaledDeltaTime();
    if (counter > 0.f) return false;
    counter = 1.f;
    return true;
}

} // namespace

int FreeChestController::ElapsedSeconds() { return secondsSince(PlayerPrefManager::DayStartCountFreeChest()); }

bool FreeChestController::IsReady() {
    // With two chests opened the wait is 2 x 900 + 900 = 2700 s. The comparison is strict, so the
    // button turns ready at 2701.
    return PlayerPrefManager::TimeOpenFreeChest() * kChestStep + kChestStep < ElapsedSeconds();
}

void FreeRewardController::InitFirst() {
    // The viewer comes first because Init sets the chest's timeMax through it, and SetTimeRemain
    // then subtracts from that value.
    FindViewer();
    tempCounter = 1.f;
    Init();
    SetTimeRemain();
    listening_.on(EventGlobalManager::Instance().newDay, this, &FreeRewardController::OnNewDay);
}

void FreeRewardController::update() {
    if (secondPassed(tempCounter)) Refresh();
}

// Init may have hidden the object when the quota was used up; this event brings it back.
void FreeRewardController::OnNewDay() { object().setActive(true); }

void FreeChestController::FindViewer() { chestViewer = getComponent<FreeChestViewer>(); }

void FreeChestController::Init() {
    if (PlayerPrefManager::TimeOpenFreeChest() >= GameConst::Chest::MAX_AMOUNT_OPEN_FREE_CHEST) {
        object().setActive(false);
    }
    if (FreeChestViewer* viewer = chestViewer.get()) viewer->Init();
}

void FreeChestController::SetTimeRemain() {
    if (FreeChestViewer* viewer = chestViewer.get()) viewer->SetTimeCountDown(ElapsedSeconds());
    SetStateButton(IsReady());
}

void FreeChestController::SetStateButton(bool ready) {
    if (FreeChestViewer* viewer = chestViewer.get()) viewer->SetStateButton(ready);
}

void FreeChestController::GoToFreeChest() {
    // The button is switched off before anything else, so it does not stay tappable while the
    // chest is counted and opened.
    SetStateButton(false);
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // Includes the chest being opened now; the quota check and the notice below both rely on that.
    const int opened = PlayerPrefManager::TimeOpenFreeChest() + 1;
    {
        // The chest counted and its wait restarted together.
        engine::Prefs::Group group(engine::Prefs::instance());
        PlayerPrefManager::SetTimeOpenFreeChest(opened);
        PlayerPrefManager::ResetTimeFreeChest();
    }
    ChestOpenController::OpenChest(ID_CHEST::FREE_CHEST, 1, false);
    if (opened < GameConst::Chest::MAX_AMOUNT_OPEN_FREE_CHEST) {
        // The delay equals the next wait: after the first chest, 1 x 900 + 900 = 1800 s from the
        // restart. The last chest of the day schedules none.
        PushNotifications::Schedule(PushNotifications::Make(GameConst::PushNotification::ID_PUSH_FREE_CHEST,
                                                            static_cast<double>(opened * kChestStep + kChestStep),
                                                            std::string(GameString::NOTI_FREE_CHEST_TITLE),
                                                            std::string(GameString::NOTI_FREE_CHEST_CONTENT)));
    }
    // Reads the new count, so the viewer gets the longer wait or the button is hidden at the
    // quota.
    Init();
}

int FreeCoinController::ElapsedSeconds() { return secondsSince(PlayerPrefManager::DayStartCountFreeCoin()); }

void FreeCoinController::FindViewer() { freeCoinViewer = getComponent<FreeCoinViewer>(); }

void FreeCoinController::Init() {
    if (PlayerPrefManager::TimeWatchFreeCoin() >= GameConst::SHOP::MAX_PLAY_VIDEO_FREE_COIN) object().setActive(false);
}

void FreeCoinController::Refresh() {
    SetTimeRemain();
    // The count of watched videos is not changed in this class, so the quota is checked again at
    // each refresh. The chest needs no such check, since its own tap calls Init.
    Init();
}

void FreeCoinController::SetTimeRemain() {
    // One reading serves both the text and the button, so they cannot disagree within a refresh.
    const int elapsed = ElapsedSeconds();
    if (FreeCoinViewer* viewer = freeCoinViewer.get()) viewer->SetTimeCountDown(elapsed);
    SetStateButton(elapsed > GameConst::SHOP::TIME_COUNT_DOWN_FREE_COIN);
}

void FreeCoinController::SetStateButton(bool ready) {
    if (FreeCoinViewer* viewer = freeCoinViewer.get()) viewer->SetStateButton(ready);
}
