#pragma once

#include <string>
#include <vector>

// Where a step's control is found: the active object of that name inside the active object
// named `under` (anywhere when empty), or the shown equipment cell of an equipment id. The
// hand is mirrored by isRight/isTop so it stays on screen beside the control.
struct TutorialTarget {
    std::string name;
    std::string under;
    int equipId = 0;
    bool isRight = false;
    bool isTop = false;
};

struct TutorialStep {
    TutorialTarget target;
    // Empty: the guide hides for this step.
    std::string text;
    // The guide's text at the top of the screen, else at the bottom.
    bool panelOnTop = false;
};

// One overlay: its tutorial number, the step from which it counts as done, its steps and the
// template started when it ends (none when empty).
struct TutorialDef {
    std::string path;
    int tutNumber = 0;
    int indexPass = 1;
    std::vector<TutorialStep> steps;
    std::string nextTUT;
};

// The starter reward panel: stones (id, amount), gold, gems, and the overlay it starts.
struct TutorialStone {
    int id = 0;
    int amount = 0;
};
struct TutorialRewardDef {
    std::string path;
    std::vector<TutorialStone> stones;
    int gold = 0;
    int gem = 0;
    std::string canvasTUT;
};

// The game's tutorial chain, as data.
namespace TutorialSteps {

const std::vector<TutorialDef>& Overlays();
const std::vector<TutorialRewardDef>& Rewards();

} // namespace TutorialSteps
