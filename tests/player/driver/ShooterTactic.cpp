#include "tests/player/driver/TestPlayer.h"

#include <cmath>

namespace test_player {
namespace {

// Where the shooter's arrows leave, above its feet, and how far above them a target's middle
// may be and still be hit.
constexpr float kMuzzleHeight = 1.2f;
constexpr float kAimTolerance = 0.6f;
// Too close, the shooter steps back before it strikes again, unless the border is this near its back.
constexpr float kBorderRoom = 2.f;
constexpr int kShotEvery = 8;
// A jump's frames: to its top (the jump speed over gravity), and in all, with the strike's hover
// and the fall, before the next.
constexpr long kTopFrames = 23;
constexpr long kJumpFrames = 75;

} // namespace

void TestPlayer::shoot(const BattleView& seen) {
    if (jumpedAt_ >= 0 && frames_ - jumpedAt_ > kJumpFrames) jumpedAt_ = -1;
    const FighterView* target = targetOrWalk(seen);
    if (!target) return;
    const float dx = target->position.x - seen.hero.position.x;
    const float distance = std::abs(dx);
    const int towards = dx < 0.f ? -1 : 1;
    const bool inAir = jumpedAt_ >= 0;
    // A target above the arrows is struck from a jump under it; any other is shot from afar.
    const bool overhead = target->position.y - (seen.hero.position.y + kMuzzleHeight) > kAimTolerance;
    const float reach = overhead ? kCloseReach : reach_;
    const float back = towards > 0 ? seen.hero.position.x - seen.borderLeft : seen.borderRight - seen.hero.position.x;
    if (inAir) {
        move(0);
        if (frames_ - jumpedAt_ == kTopFrames) tap(ButtonSkill::ATTACK_NORMAL_BUTTON);
        return;
    }
    if (distance < kTooClose && back > kBorderRoom) {
        move(-towards);
        return;
    }
    if (distance > reach) move(towards);
    else if (seen.heroFacing != towards) move(towards);
    else move(0);
    if (seen.heroFacing != towards) return;

    // A skill's turn takes the frame; else a jump at a flyer overhead, else a shot.
    if (distance <= reach + 2.f && castSkillInTurn()) return;
    if (overhead && distance <= reach + 0.5f) {
        tap(ButtonSkill::JUMP_BUTON);
        jumpedAt_ = frames_;
    } else if (!overhead && distance <= reach && frames_ % kShotEvery == 0) {
        tap(ButtonSkill::ATTACK_NORMAL_BUTTON);
    }
}

} // namespace test_player
