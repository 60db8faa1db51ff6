/*
 * Turns seconds left into the countdown text and switches a free button between its waiting and
 * ready looks. The controllers call it with the elapsed time.
 */
#include "lobby/lobbyscreen/FreeRewardViewer.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/EconomyConst.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/save/PlayerPrefManager.h"

#include <cstdio>

std::string FreeRewardViewer::FormatCountDown(int seconds) {
    char text[16];
    // 125 seconds give "02:05". Sixteen bytes are enough for the longest text an int can produce
    // here.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void FreeRewardViewer::ShowCountDown(int remaining) {
    if (remaining > 0) ScreenParts::SetText(txtTimeCountDown, FormatCountDown(remaining));
}

void FreeRewardViewer::SetStateButton(bool ready) {
    if (engine::ui::Button* button = btnFreeChest.get()) button->setInteractable(ready);
    ScreenParts::Show(panelCompleted, ready);
    ScreenParts::Show(panelCountDown, !ready);
}

// Has to run again whenever the chest count changes, or the countdown keeps the previous wait.
void FreeChestViewer::Init() {
    constexpr int step = GameConst::Chest::MIN_TIME_COUNT_DOWN_FREE_CHEST * 60;
    timeMax = PlayerPrefManager::TimeOpenFreeChest() * step + step;
}

void FreeCoinViewer::SetTimeCountDown(int elapsed) { ShowCountDown(GameConst::SHOP::TIME_COUNT_DOWN_FREE_COIN - elapsed); }
