#pragma once

#include "battle/pickups/BaseItemIngame.h"

#include <string>

struct Stone;
namespace engine {
class SpriteRenderer;
}

// A stone dropped by an enemy; the level counts the stones picked up by id.
class StoneIngame final : public BaseItemIngame {
public:
    const Stone* stoneConfig = nullptr;
    engine::SpriteRenderer* spriteStone = nullptr;
    std::string effect{}; // collect effect template; may be empty

    void start() override;

protected:
    void Collect() override;
};
