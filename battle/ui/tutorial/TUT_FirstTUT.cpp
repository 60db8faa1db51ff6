/*
 * Runs a short walking lesson in the first battle. AddToBattle creates it only when IsFirstBattle
 * holds; start() then hides the controls other than left and right and places the first marker.
 * Further NextTUT calls place the next markers, and the call after the last one gives the controls
 * back. indexMove carries the progress, and shownBefore_ remembers which buttons were visible.
 */
#include "battle/ui/tutorial/TUT_FirstTUT.h"

#include "battle/scene/ScenePlayController.h"
#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "battle/ui/tutorial/TUT_ObjectMove.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/save/PlayerPrefManager.h"

#include <cstddef>
#include <string>

namespace {

// Two steps on the way to the first wave (its trigger at x = 0), which the hero walks into once
// the controls are back.
const std::vector<engine::Vec3> kPositions{{-5.f, -0.6f, 0.f}, {-2.5f, -0.6f, 0.f}};

// The marker: an arrow bobbing over the spot, and the trigger the hero walks into.
void BuildMarker(engine::Object& root) {
    root.addComponent<TUT_ObjectMove>();
    auto& area = root.addComponent<engine::BoxCollider2D>(engine::Vec2{0.6f, 2.4f});
    area.setTrigger(true);
    // A child of the root, so the bobbing leaves the trigger where it is.
    engine::Object& arrow = engine::Object::create("Arrow", &root);
    auto& sprite = arrow.addComponent<engine::SpriteRenderer>(std::string("Sprites/UI/TutHand"));
    sprite.setSortingLayerName("Effect");
    arrow.transform().setLocalScale({0.9f, 0.9f, 1.f});
    // The sprite's tip points down at the spot.
    arrow.transform().setLocalRotationZ(45.f);
    arrow.transform().setLocalPosition({0.f, 1.2f, 0.f});
    // Swings between 1.2 and 0.8 endlessly, half a second each way.
    engine::Tweens::localMoveY(arrow, 0.8f, 0.5f).setLoops(-1, engine::LoopType::Yoyo);
}

} // namespace

// A highest played level of 0 or 1 passes, 2 does not.
bool TUT_FirstTUT::IsFirstBattle() {
    return Context::levelSelect == 1 && Context::difficultSelect == LEVEL_DIFFICULT::NORMAL &&
           PlayerPrefManager::IndexTUT() == 0 && PlayerPrefManager::GetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL) <= 1;
}

void TUT_FirstTUT::AddToBattle() {
    if (!IsFirstBattle()) return;
    TUT_FirstTUT& lesson = engine::Object::create("TUT_FirstTUT").addComponent<TUT_FirstTUT>();
    // Has to be filled before start() runs, because NextTUT reads the first position there.
    lesson.posToMove = kPositions;
}

void TUT_FirstTUT::Register() { engine::Templates::add(kMarker, BuildMarker); }

// Made after the scene's root, so the controls it hides are set up by now.
void TUT_FirstTUT::start() { Init(); }

void TUT_FirstTUT::Init() {
    if (ScenePlayController* scene = engine::SceneSingleton<ScenePlayController>::live()) {
        skillButtonManager = scene->skillButtonManager;
    }
    ShowControls(false);
    NextTUT();
}

void TUT_FirstTUT::NextTUT() {
    if (indexMove > kMarkers - 1) {
        ShowControls(true);
        return;
    }
    const auto at = static_cast<std::size_t>(indexMove);
    // The controls come back only through the branch above, so posToMove needs a position for each
    // of the kMarkers steps.
    if (at >= posToMove.size()) return;
    engine::Object* marker = SimplePool::Spawn(objMovePrefab);
    TUT_ObjectMove* move = marker ? marker->getComponent<TUT_ObjectMove>() : nullptr;
    if (!move) return;
    marker->transform().setParent(&transform(), false);
    marker->transform().setLocalScale({1.f, 1.f, 1.f});
    move->InitTUT(*this, posToMove[at]);
    // Counted only once a marker is in place, so a failed spawn does not use up a step.
    ++indexMove;
}

void TUT_FirstTUT::ShowControls(bool all) {
    AbsSkillButtonManager* controls = skillButtonManager.get();
    if (!controls) return;
    const auto& buttons = controls->buttonSkills;
    if (!all) {
        // Taken before the loop below changes visibility; a second call with false would record
        // the lesson's own hiding.
        shownBefore_.assign(buttons.size(), false);
        for (std::size_t i = 0; i < buttons.size(); ++i) shownBefore_[i] = buttons[i] && buttons[i]->object().activeSelf();
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        AbsSkillButtonController* b = buttons[i].get();
        if (!b) continue;
        const bool move = static_cast<int>(i) == static_cast<int>(ButtonSkill::GO_LEFT_BUTTON) ||
                          static_cast<int>(i) == static_cast<int>(ButtonSkill::GO_RIGHT_BUTTON);
        // On the way back, a button that was inactive before the lesson stays hidden, as does one
        // beyond the snapshot.
        b->CanShowButton(all ? i < shownBefore_.size() && shownBefore_[i] : move);
    }
}
