#include "lobby/tutorial/TutorialSteps.h"

#include "lobby/menu/UISceneMenuController.h"

// The chain a new player meets, by the lobby's gate (tutorial index, highest level won + 1):
//   index 0, level 2 (right after level 1 is won): Tut0, a greeting over the gold the gate gave,
//     then the starter reward, then the way to level 2 (Play, the level, its Play).
//   index 2, level 3 (right after level 2 is won): the forge, to the first craft of the Leather
//     Cap; done once the craft is pressed (a craft that runs makes the gate store it too).
// Tut0 stores nothing: the reward's claim stores index 2 in the same write as its grant. From
// the gate's 1000 gold to that claim the lobby is covered by Tut0 and then the reward panel, so
// none of the gold can be spent while the gate would pay it again, and a game stopped before the
// claim starts Tut0 again with the reward still to come. Index 1 is never stored, so the gate's
// overlay for it has no template.
namespace {

constexpr const char* kLevelWay = "Prefabs/Tutorial/TutLevel";
constexpr const char* kReward = "Prefabs/Tutorial/Reward";
constexpr int kRedI = 1, kWhiteI = 5;
// A pass step past every step: the overlay never stores the index.
constexpr int kNever = 99;

const char* tut(int index) { return UISceneMenuController::kTutorialTemplates[index]; }

} // namespace

namespace TutorialSteps {

const std::vector<TutorialDef>& Overlays() {
    static const std::vector<TutorialDef> overlays{
        {tut(0), 0, kNever,
         {{{"Gold", "UpperBar", 0, true, true}, "Well fought, hero! The village sends you gold for your first victory.", false}},
         kReward},
        {kLevelWay, 1, 1,
         {{{"Play", "MainCanvas", 0, false, false}, "Ready for the next fight? Tap PLAY.", true},
          {{"Level2", "Levels", 0, false, false}, "Pick level 2.", false},
          {{"Play", "PanelLevel", 0, false, false}, "Start the battle!", true}},
         ""},
        {tut(2), 2, 3,
         {{{"Craft", "MainCanvas", 0, false, false}, "Your stones can become gear. Open the FORGE.", true},
          {{"", "CraftColumn", 1, false, false}, "Pick the Leather Cap.", true},
          {{"Craft", "CraftDetail", 0, false, false}, "Craft it with your gold and stones!", true}},
         ""},
    };
    return overlays;
}

const std::vector<TutorialRewardDef>& Rewards() {
    static const std::vector<TutorialRewardDef> rewards{
        {kReward, {{kRedI, 4}, {kWhiteI, 4}}, 500, 50, kLevelWay},
    };
    return rewards;
}

} // namespace TutorialSteps
