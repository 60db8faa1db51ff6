#include "tests/player/driver/TestPlayer.h"

#include "battle/scene/ScenePlayController.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "battle/ui/controls/ControlKeys.h"
#include "battle/ui/end/PanelContinue.h"
#include "battle/ui/end/PanelGameOver.h"
#include "battle/ui/end/PanelRewardEndgame.h"
#include "engine/core/Find.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingleton.h"
#include "engine/services/AdPlaceholder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "heroes/hero/AbsHeroController.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/support/LobbyHands.h"

#include <cmath>

namespace test_player {
namespace {

AbsSkillButtonController* Control(ButtonSkill slot) {
    ScenePlayController* scene = engine::SceneSingleton<ScenePlayController>::find();
    AbsSkillButtonManager* controls = scene ? scene->skillButtonManager.get() : nullptr;
    return controls ? controls->Button(slot) : nullptr;
}

engine::Vec2 CentreOf(engine::Object& object) {
    return engine::ui::screenCenterOf(engine::ui::rectTransformOf(object));
}

// The first key bound to a control.
std::optional<engine::Key> KeyOf(ButtonSkill slot) {
    for (const ControlKeys::Binding& b : ControlKeys::Bindings()) {
        if (b.button == slot) return b.key;
    }
    return std::nullopt;
}

bool OnScreen(const engine::ui::Button* button) {
    return button && button->object().activeInHierarchy() && button->isInteractable();
}

constexpr ButtonSkill kSkills[] = {ButtonSkill::SLOT_SKILL_1, ButtonSkill::SLOT_SKILL_2, ButtonSkill::SLOT_SKILL_3,
                                   ButtonSkill::SLOT_SKILL_4};
// Frames between two attack taps: quick enough to chain the combo.
constexpr int kAttackEvery = 8;
constexpr int kSkillEvery = 45;
// Too close, the hero backs off until the target is this share of its reach away.
constexpr float kRoomFactor = 0.7f;
// Half the width of the band a wave starts in when the hero steps into it, less a margin.
constexpr float kWaveBand = 0.3f;
// How high above the hero an enemy must fly to be jumped at.
constexpr float kJumpAbove = 1.5f;
// A hero that moved less than this (world units) in a frame stands still.
constexpr float kStill = 0.005f;
constexpr int kStuckFrames = 20;

// The enemy to strike: one within reach with room for a swing, in front of the hero before one
// behind it (a player strikes what it faces rather than turn or step back from the one it stands
// on); else the nearest.
const FighterView* Target(const BattleView& seen, float reach) {
    const FighterView* best = nullptr;
    float bestScore = 0.f;
    for (const FighterView& e : seen.enemies) {
        const float dx = e.position.x - seen.hero.position.x;
        const float d = std::abs(dx);
        if (d < TestPlayer::kTooClose || d > reach) continue;
        const float score = d + ((dx < 0.f ? -1 : 1) == seen.heroFacing ? 0.f : reach);
        if (!best || score < bestScore) {
            best = &e;
            bestScore = score;
        }
    }
    return best ? best : seen.nearestEnemy();
}

} // namespace

TestPlayer::TestPlayer(PlayerGame& game) : game_(game) {}

void TestPlayer::pressAt(int finger, engine::Vec2 where) {
    engine::Input::instance().pointerDown(finger, where);
    toLift_.emplace_back(finger, where);
}

bool TestPlayer::available(ButtonSkill slot) const {
    AbsSkillButtonController* button = Control(slot);
    return button && button->object().activeInHierarchy() && button->active && !button->IsIgnore();
}

void TestPlayer::move(int direction) {
    if (direction == heldDirection_) return;
    engine::Input& input = engine::Input::instance();
    if (heldAt_) input.pointerUp(kMoveFinger, *heldAt_);
    if (heldKey_) input.keyUp(*heldKey_);
    heldAt_.reset();
    heldKey_.reset();
    heldDirection_ = 0;
    if (direction == 0) return;
    const ButtonSkill slot = direction < 0 ? ButtonSkill::GO_LEFT_BUTTON : ButtonSkill::GO_RIGHT_BUTTON;
    if (keys_) {
        heldKey_ = KeyOf(slot);
        if (heldKey_) input.keyDown(*heldKey_);
        heldDirection_ = direction;
        return;
    }
    AbsSkillButtonController* button = Control(slot);
    if (!button || !button->object().activeInHierarchy()) return;
    heldAt_ = CentreOf(button->object());
    input.pointerDown(kMoveFinger, *heldAt_);
    heldDirection_ = direction;
}

void TestPlayer::tap(ButtonSkill slot) {
    if (keys_) {
        if (const auto key = KeyOf(slot)) {
            engine::Input::instance().keyDown(*key);
            keysToLift_.push_back(*key);
        }
        return;
    }
    AbsSkillButtonController* button = Control(slot);
    if (button && button->object().activeInHierarchy()) pressAt(kActionFinger, CentreOf(button->object()));
}

bool TestPlayer::click(engine::ui::Button* button) {
    if (!OnScreen(button)) return false;
    pressAt(kMouse, CentreOf(button->object()));
    return true;
}

bool TestPlayer::tapButton(std::string_view name) { return click(testing_support::LobbyHands::Button(name)); }

void TestPlayer::back() {
    testing_support::LobbyHands::Back();
    frame();
}

LobbyView TestPlayer::lobby() const {
    return {testing_support::LobbyHands::InLobby(), testing_support::LobbyHands::OpenPanels(),
            engine::Runtime::current().scenes().activeSceneName()};
}

bool TestPlayer::playUntilLobby(double seconds) {
    return playUntil([this](const BattleView&) { return lobby().inLobby; }, seconds, Tactic::StandStill);
}

bool TestPlayer::pressStart(double seconds) {
    const std::string startScene = engine::Runtime::current().scenes().activeSceneName();
    if (!playUntil([this](const BattleView&) { return testing_support::LobbyHands::Button("Start") != nullptr; }, seconds,
                   Tactic::StandStill)) {
        return false;
    }
    tapButton("Start");
    return playUntil([&](const BattleView&) { return engine::Runtime::current().scenes().activeSceneName() != startScene; },
                     seconds, Tactic::StandStill);
}

bool TestPlayer::revive() {
    GUIManager* gui = engine::SceneSingleton<GUIManager>::find();
    PanelContinue* panel = gui ? gui->panelContinue.get() : nullptr;
    if (!panel) return false;
    return click(panel->buttonReviveFree.get()) || click(panel->buttonReviveByGem.get());
}

bool TestPlayer::giveUp() {
    GUIManager* gui = engine::SceneSingleton<GUIManager>::find();
    PanelContinue* panel = gui ? gui->panelContinue.get() : nullptr;
    return panel && click(panel->buttonGiveUp.get());
}

bool TestPlayer::claimCards() {
    GUIManager* gui = engine::SceneSingleton<GUIManager>::find();
    PanelRewardEndgame* panel = gui ? gui->panelRewardEndgame.get() : nullptr;
    if (!panel || !panel->object().activeInHierarchy()) return false;
    if (click(panel->buttonClaim.get())) return true;
    for (engine::ui::Button* card : panel->object().getComponentsInChildren<engine::ui::Button>()) {
        if (card != panel->buttonClaim.get() && click(card)) return true;
    }
    return false;
}

bool TestPlayer::closeAd() {
    auto* ad = engine::findFirstObjectOfType<engine::services::AdPlaceholder>();
    return ad && click(ad->closeButton());
}

void TestPlayer::setInvulnerable(bool on) {
    if (invulnerable_ && !on) shield(false);
    invulnerable_ = on;
}

namespace {

AbsHeroController* BattleHero() {
    ScenePlayController* scene = engine::SceneSingleton<ScenePlayController>::find();
    auto* hero = scene ? dynamic_cast<AbsHeroController*>(scene->heroController.get()) : nullptr;
    return hero && hero->heroParameter && hero->stateHeroParameter ? hero : nullptr;
}

} // namespace

void TestPlayer::shield(bool on) {
    AbsHeroController* hero = BattleHero();
    if (!hero) return;
    hero->stateHeroParameter->isImmortal = on;
    if (on) hero->heroParameter->Hp = hero->heroParameter->HpMax;
}

void TestPlayer::strengthen() {
    AbsHeroController* hero = BattleHero();
    if (!hero) return;
    // Once per build of the hero's numbers: a rebuilt hero has lost the bonus.
    HeroParameter& numbers = *hero->heroParameter;
    if (numbers.damageEquipBonus >= might_) return;
    numbers.damageEquipBonus += might_;
    numbers.Damage += might_;
}

const FighterView* TestPlayer::targetOrWalk(const BattleView& seen) {
    if (!seen.hasHero || seen.heroDead || seen.panel != Panel::None || seen.won) {
        move(0);
        return nullptr;
    }
    const FighterView* target = seen.nearestEnemy();
    if (!target) {
        // A clear field: walk into the next wave's band, or hold still while this one brings
        // in its next enemy.
        const float toWave = seen.waveX - seen.hero.position.x;
        move(seen.waveActive || std::abs(toWave) < kWaveBand ? 0 : toWave < 0.f ? -1 : 1);
    }
    return target;
}

void TestPlayer::fight(const BattleView& seen) {
    // The panels, a fallen hero or a clear field leave nothing to strike.
    if (!targetOrWalk(seen)) return;
    // One backing off from an enemy keeps to it until it has room: the next enemy's own
    // closeness must not send the hero back.
    const FighterView* target = nullptr;
    for (const FighterView& e : seen.enemies) {
        if (backingOffFrom_ && e.who == backingOffFrom_) target = &e;
    }
    if (!target) target = Target(seen, reach_);
    const float dx = target->position.x - seen.hero.position.x;
    const float distance = std::abs(dx);
    const int towards = dx < 0.f ? -1 : 1;
    // One flying above is struck jumping.
    const bool above = target->position.y - seen.hero.position.y > kJumpAbove;
    // A blow lands in front of the hero: one standing on or under its target steps back for room
    // first, and on until the target stands well inside its reach, so that turning round to it
    // does not bring the hero back onto it.
    const bool backingOff =
        distance < kTooClose || (target->who == backingOffFrom_ && distance < reach_ * kRoomFactor);
    backingOffFrom_ = backingOff ? target->who : nullptr;
    // Backing off into another enemy gets nowhere: a jump gets out of the press.
    stillFrames_ = std::abs(seen.hero.position.x - lastX_) < kStill ? stillFrames_ + 1 : 0;
    lastX_ = seen.hero.position.x;
    if (backingOff && stillFrames_ > kStuckFrames) {
        tap(ButtonSkill::JUMP_BUTON);
        stillFrames_ = 0;
    }
    if (backingOff) {
        move(-towards);
    } else if (distance > reach_) {
        move(towards);
    } else if (seen.heroFacing != towards) {
        // Turn round: one frame of a move press faces the hero the other way.
        move(towards);
    } else {
        move(0);
    }
    if (backingOff || seen.heroFacing != towards) return;
    if (std::abs(dx) <= reach_ + 0.5f) {
        if (above && frames_ % (kAttackEvery * 4) == 0) {
            tap(ButtonSkill::JUMP_BUTON);
        } else if (frames_ % kAttackEvery == 0) {
            tap(ButtonSkill::ATTACK_NORMAL_BUTTON);
        }
    }
    if (std::abs(dx) < reach_ + 2.f) castSkillInTurn();
}

bool TestPlayer::castSkillInTurn() {
    if (frames_ % kSkillEvery != kSkillEvery / 2) return false;
    // Round the slots; locked, empty or cooling slots ignore the press.
    tap(kSkills[nextSkill_++ % 4]);
    return true;
}

void TestPlayer::play(Tactic tactic) {
    if (tactic == Tactic::Fight) fight(Look());
    if (tactic == Tactic::Shoot) shoot(Look());
    frame();
}

void TestPlayer::frame() {
    if (invulnerable_) shield(true);
    if (might_ > 0) strengthen();
    game_.frame();
    played_ += game_.frameSeconds();
    ++frames_;
    engine::Input& input = engine::Input::instance();
    for (const auto& [finger, where] : toLift_) input.pointerUp(finger, where);
    toLift_.clear();
    for (engine::Key key : keysToLift_) input.keyUp(key);
    keysToLift_.clear();
}

bool TestPlayer::playUntil(const std::function<bool(const BattleView&)>& done, double seconds, Tactic tactic) {
    const double end = played_ + seconds;
    while (played_ < end) {
        if (done(Look())) return true;
        play(tactic);
    }
    return done(Look());
}

bool TestPlayer::playUntilPanel(Panel panel, double seconds, Tactic tactic) {
    return playUntil([panel](const BattleView& v) { return v.panel == panel; }, seconds, tactic);
}

} // namespace test_player
