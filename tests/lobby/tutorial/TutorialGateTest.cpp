#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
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
    void TearDown() override {
        MenuFixture::TearDown();
        engine::Templates::clear();
        engine::SceneManager::unregisterAll();
    }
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

// What the lobby starts for each saved index and highest level (index 1 is never stored: a save
// that holds it gets no overlay).
TEST_F(TutorialGate, StartsTheOverlayTheSavedIndexAndLevelCallFor) {
    struct Row {
        int highest, index;
        std::string showing;
    };
    for (const Row& row : {Row{1, 0, ""}, Row{2, 0, "Tut0"}, Row{2, 1, ""}, Row{2, 2, ""}, Row{3, 1, ""},
                           Row{3, 2, "Tut2"}, Row{3, 3, ""}, Row{4, 2, ""}}) {
        SCOPED_TRACE("level " + std::to_string(row.highest) + ", index " + std::to_string(row.index));
        close();
        enterAt(row.highest, row.index);
        EXPECT_EQ(Showing(), row.showing);
        EXPECT_EQ(Context::IsPlayingTut, !row.showing.empty());
    }
}

// Until the starter reward is claimed the lobby stays covered and the index stays 0: a game
// stopped on the greeting or on the reward starts the greeting again, without its gold a second
// time; the claim grants and stores index 2 once.
TEST_F(TutorialGate, AStopBeforeTheClaimStartsTheGreetingAgainAndTheClaimPaysOnce) {
    enterAt(2, 0);
    ASSERT_EQ(Showing(), "Tut0");
    const int gold = profile().dataPlayer().coin;
    const int gems = profile().dataPlayer().gem;
    EXPECT_GE(gold, 1000);
    frames(10, 0.05);
    tap("Shop");
    EXPECT_TRUE(testing_support::LobbyHands::OpenPanels().empty()) << "nothing under the overlay takes a tap";
    EXPECT_EQ(PlayerPrefManager::IndexTUT(), 0);
    restartAt(2);
    ASSERT_EQ(Showing(), "Tut0") << "from its first step";
    EXPECT_EQ(profile().dataPlayer().coin, gold) << "the gate's gold once";
    frames(10, 0.05);
    engine::findFirstObjectOfType<TUT_CanvasTut>()->OnClickButton();
    frames(10, 0.05);
    ASSERT_EQ(Showing(), "Reward");
    restartAt(2);
    ASSERT_EQ(Showing(), "Tut0") << "the reward is still to come";
    EXPECT_EQ(profile().dataPlayer().coin, gold);
    EXPECT_EQ(profile().dataPlayer().gem, gems);
    frames(10, 0.05);
    engine::findFirstObjectOfType<TUT_CanvasTut>()->OnClickButton();
    frames(10, 0.05);
    TUT_PanelReward* reward = engine::findFirstObjectOfType<TUT_PanelReward>();
    ASSERT_NE(reward, nullptr);
    const int granted = reward->gem;
    reward->Claim();
    frames(2);
    EXPECT_EQ(PlayerPrefManager::IndexTUT(), 2);
    EXPECT_EQ(profile().dataPlayer().gem, gems + granted);
    EXPECT_EQ(Showing(), "TutLevel");
    restartAt(2);
    EXPECT_EQ(Showing(), "") << "claimed: the way to level 2 is not shown again";
    EXPECT_EQ(profile().dataPlayer().gem, gems + granted) << "nor the reward paid again";
}

// The forge's tutorial starts again from its first step until its craft is pressed.
TEST_F(TutorialGate, AStopInTheForgesTutorialStartsItAgain) {
    enterAt(3, 2);
    ASSERT_EQ(Showing(), "Tut2");
    frames(10, 0.05);
    TUT_CanvasTut* forge = engine::findFirstObjectOfType<TUT_CanvasTut>();
    ASSERT_NE(forge, nullptr);
    forge->OnClickButton();
    frames(10, 0.05);
    EXPECT_EQ(forge->indexTut, 2) << "the forge is open, its cap pointed at";
    restartAt(3);
    ASSERT_EQ(Showing(), "Tut2");
    EXPECT_EQ(engine::findFirstObjectOfType<TUT_CanvasTut>()->indexTut, 0);
    EXPECT_EQ(PlayerPrefManager::IndexTUT(), 2);
}

} // namespace
