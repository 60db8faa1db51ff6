#include "lobby/tutorial/TutorialSteps.h"

#include "lobby/menu/UISceneMenuController.h"

// The chain a new player meets, by the lobby's gate (tutorial index, highest level won + 1):
//   index 0, any level:   Tut0 (a greeting; done at its first step) -> the starter reward ->
//                         the way to level 2 (Play, the level, its Play).
//   index 1 or 2, level 3 (right after level 2 is won): the forge, to the first craft of the
//                         Leather Cap. Index 1 there means the game stopped between Tut0's
//                         greeting and the starter reward: Tut1 hands that reward out first.
// Tut0 counts as done at its first step (indexPass 0): the gate's 1000 gold is paid again at
// every lobby entry until then, and until then the overlay covers the whole lobby, so none of it
// can be spent before the index is stored. The forge counts as done only once the craft is
// pressed; a craft that runs makes the gate store it too.
namespace {

constexpr const char* kLevelWay = "Prefabs/Tutorial/TutLevel";
constexpr const char* kReward = "Prefabs/Tutorial/Reward";
constexpr int kRedI = 1, kWhiteI = 5;

const char* tut(int index) { return UISceneMenuController::kTutorialTemplates[index]; }

} // namespace

namespace TutorialSteps {

const std::vector<TutorialDef>& Overlays() {
    static const std::vector<TutorialDef> overlays{
        {tut(0), 0, 0,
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
        {tut(1), {{kRedI, 4}, {kWhiteI, 4}}, 500, 50, tut(2)},
    };
    return rewards;
}

} // namespace TutorialSteps
