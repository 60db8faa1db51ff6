/*
 * Walks a new player through the tutorial, the level map and the lobby by taps and the back key
 * alone. Almost every step is a playUntil call whose condition is checked before each frame, and
 * some conditions also do the tapping, so a tap is tried again until its button can take it. The
 * hero stands still throughout, and time limits are in played game time, not wall clock time.
 */
#include "tests/player/driver/PlayerPath.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/core/enums/UiEnums.h"
#include "lobby/tutorial/TUT_CanvasTut.h"
#include "lobby/tutorial/TUT_PanelReward.h"
#include "tests/player/driver/TestPlayer.h"

#include <string>

namespace test_player::PlayerPath {
namespace {

std::string Scene() { return engine::Runtime::current().scenes().activeSceneName(); }

void Wait(TestPlayer& player, double seconds) {
    // The condition never holds, so this runs out the full time: 0.3 s is about 18 frames at 1/60
    // s each.
    player.playUntil([](const BattleView&) { return false; }, seconds, Tactic::StandStill);
}

} // namespace

bool InScene(const std::string& scene) { return Scene() == scene; }

bool TutorialShowing() {
    return engine::findFirstObjectOfType<TUT_CanvasTut>() || engine::findFirstObjectOfType<TUT_PanelReward>();
}

bool FollowTheHand(TestPlayer& player, double seconds) {
    const std::string scene = Scene();
    // A tap is pressed and lifted over two frames; the next waits for what it did to show.
    constexpr int kFramesBetweenTaps = 4;
    // Starting at the limit lets the first check tap at once.
    int sinceTap = kFramesBetweenTaps;
    return player.playUntil(
        [&](const BattleView&) {
            // A change of scene counts as success, even if a tutorial piece shows in the new one.
            if (Scene() != scene) return true;
            if (++sinceTap >= kFramesBetweenTaps) {
                bool tapped = false;
                // The reward is looked for first, so when both show, its claim button gets the
                // tap.
                if (TUT_PanelReward* reward = engine::findFirstObjectOfType<TUT_PanelReward>()) {
                    tapped = player.click(reward->btnClaim.get());
                } else if (TUT_CanvasTut* overlay = engine::findFirstObjectOfType<TUT_CanvasTut>()) {
                    tapped = player.click(overlay->button.get());
                }
                // Only a tap that landed restarts the count. A button that is not ready yet is
                // tried again on the next frame.
                if (tapped) sinceTap = 0;
            }
            return !TutorialShowing();
        },
        seconds, Tactic::StandStill);
}

bool TapTheHandOnce(TestPlayer& player, double seconds) {
    const auto shown = [](TUT_CanvasTut* overlay) {
        engine::ui::Button* catcher = overlay ? overlay->button.get() : nullptr;
        return catcher && catcher->isInteractable();
    };
    TUT_CanvasTut* overlay = nullptr;
    // The condition also stores the overlay it found, so after success the pointer is the one
    // whose button was ready.
    if (!player.playUntil([&](const BattleView&) { return shown(overlay = engine::findFirstObjectOfType<TUT_CanvasTut>()); },
                          seconds, Tactic::StandStill)) {
        return false;
    }
    const int step = overlay->indexTut;
    // The tap may destroy the overlay, so it is watched through a Ref, which reads as null
    // afterwards, and not through the raw pointer.
    const engine::Ref<TUT_CanvasTut> tapped(overlay);
    if (!player.click(overlay->button.get())) return false;
    return player.playUntil(
        [&](const BattleView&) {
            TUT_CanvasTut* now = tapped.get();
            // Done when the overlay is gone, hidden, or on a later step with its button ready
            // again. From step 2, reaching step 3 is not enough while the button still refuses
            // taps.
            return !now || !now->object().activeInHierarchy() || (now->indexTut > step && shown(now));
        },
        seconds, Tactic::StandStill);
}

bool PlayLevelFromTheMap(TestPlayer& player, int level) {
    constexpr int kSelectLevel = static_cast<int>(IndexExtraUIObject::SELECT_LEVEL);
    const std::string battle(GameConst::GameScene::SCENE_NAME_PLAY_NAME);
    const bool map = player.tapButton("Play") &&
                     player.playUntil([&](const BattleView&) { return player.lobby().topPanel() == kSelectLevel; }, 2.0,
                                      Tactic::StandStill);
    if (!map) {
        engine::Log::warning("the level map did not open");
        return false;
    }
    // The tap sits in the condition: it is tried each frame until the level's button is on screen,
    // and the first one that lands ends the wait.
    const bool panel = player.playUntil([&](const BattleView&) { return player.tapButton("Level" + std::to_string(level)); },
                                        2.0, Tactic::StandStill);
    if (!panel) {
        engine::Log::warning("level ", level, " shows no button on the map");
        return false;
    }
    // Opening the level's panel gets 2 s, but loading the battle scene gets 20.
    return player.playUntil([&](const BattleView&) { return player.tapButton("Play"); }, 2.0, Tactic::StandStill) &&
           player.playUntil([&](const BattleView&) { return Scene() == battle; }, 20.0, Tactic::StandStill);
}

bool BackToTheLobby(TestPlayer& player) {
    // Four rounds at most, so a panel that will not close ends in false and not in an endless
    // loop.
    for (int i = 0; i < 4 && !player.lobby().openPanels.empty(); ++i) {
        if (!player.tapButton("Back")) return false;
        Wait(player, 0.3);
    }
    return player.lobby().openPanels.empty();
}

void CloseStartUpPanels(TestPlayer& player) {
    // Gives up quietly after four rounds, so a caller that needs a clear lobby must check for it.
    for (int i = 0; i < 4 && !player.lobby().openPanels.empty(); ++i) {
        player.back();
        Wait(player, 0.2);
    }
}

} // namespace test_player::PlayerPath
