#pragma once

#include "lobby/badges/MenuRelayNotify.h"

// The skill tab's badge: lights while some unlocked skill of the viewed hero below the top
// level is affordable. It follows the gold, the viewed hero, unlocks and skill upgrades (an
// upgrade to the top level re-tests once the level is stored, so the badge goes off there).
class SkillToggleNotify final : public MenuRelayNotify {
public:
    // The hero tested: 0 until the first hero change.
    int idHeroCheck = 0;

    void Init() override;
    bool CanShow() override;
};
