#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class AbsSkillButtonManager;

// The first battle's movement lesson: only the two move buttons show, and walk-to markers lead
// the hero, the second placed when the hero reaches the first. Reaching the last gives the
// other controls back, so the level can be fought.
class TUT_FirstTUT final : public engine::Component {
public:
    static constexpr const char* kMarker = "Prefabs/Tutorial/ObjMove";
    static constexpr int kMarkers = 2;

    // Whether this battle is the player's first: level 1 on NORMAL before it was ever won, with
    // the tutorial not begun.
    static bool IsFirstBattle();
    // Adds the lesson to the battle scene being built when it is the first battle; it starts
    // once the scene's controls are set up.
    static void AddToBattle();
    static void Register();

    std::string objMovePrefab = kMarker;
    std::vector<engine::Vec3> posToMove;
    int indexMove = 0;
    engine::Ref<AbsSkillButtonManager> skillButtonManager;

    void Init();
    void NextTUT();

    void start() override;

private:
    // all: the controls shown before the lesson, back; else the move buttons alone.
    void ShowControls(bool all);

    std::vector<bool> shownBefore_;
};
