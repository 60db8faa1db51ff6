#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/tutorial/TUT_CanvasTut.h"
#include "lobby/tutorial/TUT_PanelReward.h"
#include "support/MenuFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tutorial's pieces showing in the lobby, by template name; empty for none.
std::string Showing() {
    for (TUT_CanvasTut* tut : engine::findObjectsOfType<TUT_CanvasTut>()) return tut->object().name();
    for (TUT_PanelReward* panel : engine::findObjectsOfType<TUT_PanelReward>()) return panel->object().name();
    return {};
}

class TutorialGate : public testing_support::MenuFixture {
protected:
    static void NewPlayerAfterLevel(int highest, int index) {
        PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, highest);
        PlayerPrefManager::SetIndexTUT(index);
    }
    void enterAt(int highest, int index) {
        enter([=] { NewPlayerAfterLevel(highest, index); });
    }
    void restartAt(int highest) {
        restart([=] { PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, highest); });
    }
};

// What the lobby starts for each saved index and highest level.
TEST_F(TutorialGate, StartsTheOverlayTheSavedIndexAndLevelCallFor) {
    struct Row {
        int highest, index;
        std::string showing;
    };
    for (const Row& row : {Row{1, 0, ""}, Row{2, 0, "Tut0"}, Row{2, 1, ""}, Row{2, 2, ""}, Row{3, 1, "Tut1"},
                           Row{3, 2, "Tut2"}, Row{3, 3, ""}, Row{4, 2, ""}}) {
        SCOPED_TRACE("level " + std::to_string(row.highest) + ", index " + std::to_string(row.index));
        close();
        enterAt(row.highest, row.index);
        EXPECT_EQ(Showing(), row.showing);
        EXPECT_EQ(Context::IsPlayingTut, !row.showing.empty());
    }
}

// A game stopped before the greeting's step is stored starts it again; the gold it pays comes
// once, as the overlay covers the lobby until the index is stored.
TEST_F(TutorialGate, AStopBeforeTheFirstStepStartsOverlayZeroAgainWithoutPayingTwice) {
    enterAt(2, 0);
    ASSERT_EQ(Showing(), "Tut0");
    const int gold = profile().dataPlayer().coin;
    EXPECT_GE(gold, 1000);
    tap("Shop");
    EXPECT_TRUE(testing_support::LobbyHands::OpenPanels().empty()) << "nothing under the overlay takes a tap";
    restartAt(2);
    EXPECT_EQ(Showing(), "Tut0") << "from its first step";
    EXPECT_EQ(PlayerPrefManager::IndexTUT(), 0);
    EXPECT_EQ(profile().dataPlayer().coin, gold);
    frames(20, 0.05);
    EXPECT_EQ(PlayerPrefManager::IndexTUT(), 1) << "stored as its first step shows";
}

// After each piece of the chain, a restart resumes as the saved index says.
TEST_F(TutorialGate, ARestartAfterEachPieceResumesAtTheRightPlace) {
    enterAt(2, 0);
    frames(20, 0.05);
    ASSERT_EQ(PlayerPrefManager::IndexTUT(), 1);
    restartAt(2);
    EXPECT_EQ(Showing(), "") << "index 1 waits for the forge's level";
    restartAt(3);
    ASSERT_EQ(Showing(), "Tut1") << "the starter reward missed by the stop";
    const int gems = profile().dataPlayer().gem;
    TUT_PanelReward* reward = engine::findFirstObjectOfType<TUT_PanelReward>();
    ASSERT_NE(reward, nullptr);
    const int granted = reward->gem;
    reward->Claim();
    frames(2);
    EXPECT_EQ(PlayerPrefManager::IndexTUT(), 2);
    EXPECT_EQ(profile().dataPlayer().gem, gems + granted);
    EXPECT_EQ(Showing(), "Tut2") << "the forge follows the reward";
    restartAt(3);
    EXPECT_EQ(Showing(), "Tut2") << "the forge starts again until its craft";
    EXPECT_EQ(profile().dataPlayer().gem, gems + granted) << "the reward is not paid twice";
}

} // namespace
