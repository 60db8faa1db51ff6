#pragma once

#include "engine/core/Routine.h"
#include "foundation/core/ui/CurrencyFlyIn.h"

#include <string>

// The reward fly-in on the app root's global canvas: icons burst one after another from
// where a reward was claimed, each to a random point around it, then fly to the currency's
// counter and vanish. All of it runs on real time, so it lands while the game is paused.
class SpawnCurrrency final : public CurrencyFlyIn {
public:
    static constexpr float TIME_DELAY_SPAWN = 0.05f;
    static constexpr float TIME_SPAWN = 0.2f;
    static constexpr float TIME_DELAYMOVE = 0.2f;
    static constexpr float TIME_MOVE = 0.5f;
    static constexpr int MAX_AMOUNT_SPAWN = 10;

    // The burst radius, world units.
    float minDistance = 0.6f;
    float maxDistance = 1.4f;

    void Spawn(const std::string& currency, const std::string& fxTemplate, engine::Vec3 startPos, engine::Vec3 endPos,
               int amount) override;

private:
    engine::Routine SpawnIcons(std::string currency, std::string fxTemplate, engine::Vec3 startPos, engine::Vec3 endPos,
                               int count);
    void Launch(const std::string& currency, const std::string& fxTemplate, engine::Vec3 startPos, engine::Vec3 endPos);
};
