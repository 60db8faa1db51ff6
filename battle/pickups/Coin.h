#pragma once

#include "battle/pickups/BaseItemIngame.h"

#include <string>

// A gold coin dropped by an enemy: each one picked up adds 1 to the battle's coins.
class Coin final : public BaseItemIngame {
public:
    std::string effect{}; // collect effect template; may be empty

protected:
    void Collect() override;
};
