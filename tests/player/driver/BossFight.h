#pragma once

#include "foundation/core/enums/ProfileEnums.h"

#include <vector>

class AbsBossController;
class UserProfileController;

namespace test_player {

inline constexpr int kPaladin = 1;
inline constexpr int kDaveva = 3;
inline constexpr int kBatLord = 14;
inline constexpr int kSkeletonKing = 15;
inline constexpr int kAnubis = 16;

// The hero and its kit as the lobby leaves them when the player reaches a boss level: the hero
// levelled with the gold of the levels before, every skill its level unlocks, and one piece of
// the given rarity in every slot, each upgraded to `equipLevel`.
struct Profile {
    int hero = kPaladin;
    int heroLevel = 1;
    RARITY rarity = RARITY::COMMON;
    int equipLevel = 1;
};

void Apply(UserProfileController& profile, const Profile& p);

// Keeps only the level's waves with one of the bosses in them. The waves before are the soak's
// and the battle tests' business; here the hero meets its bosses fresh.
void KeepBossWaves(int levelNumber, const std::vector<int>& bosses);

// The live bosses of the wave in play.
std::vector<AbsBossController*> LiveBosses();

// The skill whose state the boss is in (from 1), or 0.
int SkillState(const AbsBossController& boss);

} // namespace test_player
