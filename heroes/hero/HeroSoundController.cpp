/*
 * Turns a hero's move into a one-shot sound by looking it up in a fixed table, one per hero. Each
 * subclass only picks its table; the lookup and playback are shared in the base class. The cells
 * follow the order of the Move enum, so a new move needs a cell at the same position in all three
 * tables.
 */
#include "heroes/hero/HeroSoundController.h"

#include "foundation/core/sound/AudioAssistant.h"

namespace {

using S = TYPE_SOUND;
using Table = IHeroSoundController::Table;
constexpr std::nullopt_t kNone = std::nullopt;

// Columns: attack 1-3, skill 1-7, dash, jump attack, jump, hurt, die, win.
const Table kPaladin = {S::HERO_1_SWORD_1, S::HERO_1_SWORD_2, S::HERO_1_SWORD_3, S::HERO_1_SKILL_1_1,
                        S::HERO_1_SKILL_2_1, kNone, S::HERO_1_SKILL_4_1, S::HERO_1_SKILL_5, kNone, S::HERO_1_SKILL_7,
                        S::HERO_1_DASH, S::HERO_1_SKILL_5, S::HERO_1_JUMP, S::HERO_1_TAKE_DAMAGE, S::HERO_1_DIE,
                        S::HERO_1_WIN};
// The Guardian's third skill shares the first one's sound, and its third hit is silent.
const Table kGuardian = {S::HERO_2_SWORD_1, S::HERO_2_SWORD_2, kNone, S::HERO_2_SKILL_1_1, kNone,
                         S::HERO_2_SKILL_1_1, S::HERO_2_SKILL_4, S::HERO_1_SKILL_5, S::HERO_2_SKILL_6, kNone,
                         S::HERO_1_DASH, S::HERO_1_SKILL_5, S::HERO_1_JUMP, S::HERO_1_TAKE_DAMAGE, S::HERO_2_DIE,
                         S::HERO_2_WIN};
// Of the seven skills only the second has a sound here, and it borrows the jump's.
const Table kDaveva = {S::HERO_3_SWORD_1, S::HERO_3_SWORD_2, S::HERO_3_SWORD_3, kNone, S::HERO_1_JUMP, kNone, kNone,
                       kNone, kNone, kNone, S::HERO_1_DASH, S::HERO_1_SKILL_5, S::HERO_1_JUMP, S::HERO_1_TAKE_DAMAGE,
                       S::HERO_1_DIE, S::HERO_1_WIN};

} // namespace

void IHeroSoundController::Play(Move move) const {
    if (const auto sound = SoundOf(move)) AudioAssistant::Shot(*sound);
}

// Relies on Skill1 to Skill7 being consecutive in Move: index 3 becomes Skill1 + 2, which is
// Skill3. The range test keeps other indices from reaching the cells of unrelated moves.
void IHeroSoundController::PlaySkill(int indexSkill) const {
    if (indexSkill < 1 || indexSkill > 7) return;
    Play(static_cast<Move>(static_cast<int>(Move::Skill1) + indexSkill - 1));
}

// The base keeps a reference, not a copy, so the table must outlive the controller; these have
// static storage.
SoundPaladinController::SoundPaladinController() : IHeroSoundController(kPaladin) {}
SoundGuardianController::SoundGuardianController() : IHeroSoundController(kGuardian) {}
SoundDavevaController::SoundDavevaController() : IHeroSoundController(kDaveva) {}
