#pragma once

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "foundation/core/enums/BattleEnums.h"
#include "tests/player/driver/BattleView.h"
#include "tests/player/driver/LobbyView.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::ui {
class Button;
}

namespace test_player {

class PlayerGame;

// How the player's hands play a frame.
enum class Tactic {
    // Presses nothing.
    StandStill,
    // Walks to the nearest enemy and attacks it (combo taps, skills when close, a jump for one
    // above), walks on to the next wave when the field is clear.
    Fight,
    // The shooter's way: keeps its reach from the nearest enemy and shoots it; one flying above
    // its arrows it walks under and strikes at the top of a jump. Walks on like Fight.
    Shoot,
};

// A scripted player of the game's battles. It reads the battle as a player sees it (BattleView)
// and acts only as a player's fingers do: pointer presses injected at the on-screen buttons'
// screen positions in the headless runtime, one finger holding a move button while another taps
// attack, jump or a skill. A tap is pressed in one frame and lifted in the next.
class TestPlayer final {
public:
    // Pointer ids: the mouse for the panels, one finger per hand for the controls.
    static constexpr int kMouse = 0;
    static constexpr int kMoveFinger = 1;
    static constexpr int kActionFinger = 2;
    // How close (world units along x) a close-combat hero walks up before it attacks.
    static constexpr float kCloseReach = 1.1f;
    // Closer than this (world units along x) a target stands inside the hero's swing or bow.
    static constexpr float kTooClose = 0.45f;

    explicit TestPlayer(PlayerGame& game);

    BattleView view() const { return Look(); }
    // Frame time played by this player (unscaled: a pause counts), in seconds.
    double playedSeconds() const { return played_; }

    // One frame with the tactic.
    void play(Tactic tactic);
    // Frames with the tactic until done() holds or `seconds` of game time have passed; whether
    // it held.
    bool playUntil(const std::function<bool(const BattleView&)>& done, double seconds, Tactic tactic);
    bool playUntilPanel(Panel panel, double seconds, Tactic tactic);

    // Fingers. A held move button stays held until another direction or none is asked for.
    void move(int direction);
    void tap(ButtonSkill slot);
    // A mouse click on a panel's button; false when the button is not on screen.
    bool click(engine::ui::Button* button);
    // Whether the control is on screen and would take a press.
    bool available(ButtonSkill slot) const;

    // The revive offer: the free revive when offered, else the one for gems.
    bool revive();
    bool giveUp();
    // The card pick: taps cards until its claim is offered, then claims.
    bool claimCards();
    // The closing tap on an ad placeholder in front of the battle, when one shows.
    bool closeAd();

    // The lobby's hands, through the real UI: a click on the on-screen button of that name (the
    // lobby's, its panels' and the start screen's); false when none is on screen.
    bool tapButton(std::string_view name);
    void back();
    // The start screen: waits for its button, presses it and plays until the next scene has
    // taken over; false when either never happened within `seconds`.
    bool pressStart(double seconds);
    // Frames until the lobby shows; whether it did within `seconds`.
    bool playUntilLobby(double seconds);
    LobbyView lobby() const;

    // Hits leave the hero whole (the soak's hero): before every frame it is made immortal and
    // its health topped up. Turning it off gives the hero back to the enemies at once.
    void setInvulnerable(bool on);
    // Adds `damage` to every blow of the hero, normal attacks and skills alike, as an end-game
    // player's equipment would (the soak's hero, which must clear any level's waves).
    void setMight(int damage) { might_ = damage; }
    // How close the hero walks up to its target before it attacks (a shooter stands off).
    void setReach(float reach) { reach_ = reach; }
    // The hands on the desktop's keys instead of the screen: the controls' own key bindings
    // move, attack, jump, dash and cast (panels are still clicked).
    void setKeys(bool on) { keys_ = on; }

private:
    void pressAt(int finger, engine::Vec2 where);
    // The nearest enemy; without one (or without a hero in play) it moves as a clear field
    // asks and gives null.
    const FighterView* targetOrWalk(const BattleView& seen);
    // On its turn (every so many frames) taps the next skill slot; says whether it tapped.
    bool castSkillInTurn();
    void fight(const BattleView& seen);
    void shoot(const BattleView& seen);
    void shield(bool on);
    void strengthen();
    void frame();

    PlayerGame& game_;
    double played_ = 0.0;
    bool invulnerable_ = false;
    int might_ = 0;
    float reach_ = kCloseReach;
    int heldDirection_ = 0;
    const void* backingOffFrom_ = nullptr;
    float lastX_ = 0.f;
    int stillFrames_ = 0;
    std::optional<engine::Vec2> heldAt_;
    bool keys_ = false;
    std::optional<engine::Key> heldKey_;
    std::vector<engine::Key> keysToLift_;
    // Presses of this frame, lifted at the next.
    std::vector<std::pair<int, engine::Vec2>> toLift_;
    long frames_ = 0;
    int nextSkill_ = 0;
    // The frame the shooter jumped at (-1: on the ground).
    long jumpedAt_ = -1;
};

} // namespace test_player
