#pragma once

#include "foundation/core/enums/SoundEnums.h"

#include <array>
#include <optional>

// The sound of each of the hero's moves. One table per hero; an empty cell plays nothing.
class IHeroSoundController {
public:
    enum class Move { Attack1, Attack2, Attack3, Skill1, Skill2, Skill3, Skill4, Skill5, Skill6, Skill7, Dash,
                      JumpAttack, Jump, TakeDamage, Die, Win, Count };
    using Table = std::array<std::optional<TYPE_SOUND>, static_cast<std::size_t>(Move::Count)>;

    explicit IHeroSoundController(const Table& table) : table_(table) {}
    virtual ~IHeroSoundController() = default;

    // The sound a move plays, none for an empty cell.
    std::optional<TYPE_SOUND> SoundOf(Move move) const { return table_[static_cast<std::size_t>(move)]; }
    void Play(Move move) const;
    // indexSkill 1..7 play Skill1..Skill7; other values nothing.
    void PlaySkill(int indexSkill) const;

    void Attack1() const { Play(Move::Attack1); }
    void Attack2() const { Play(Move::Attack2); }
    void Attack3() const { Play(Move::Attack3); }
    void Dash() const { Play(Move::Dash); }
    void JumpAttack() const { Play(Move::JumpAttack); }
    void Jump() const { Play(Move::Jump); }
    void TakeDamage() const { Play(Move::TakeDamage); }
    void Die() const { Play(Move::Die); }
    void Win() const { Play(Move::Win); }

private:
    const Table& table_;
};

class SoundPaladinController final : public IHeroSoundController {
public:
    SoundPaladinController();
};

class SoundGuardianController final : public IHeroSoundController {
public:
    SoundGuardianController();
};

class SoundDavevaController final : public IHeroSoundController {
public:
    SoundDavevaController();
};
