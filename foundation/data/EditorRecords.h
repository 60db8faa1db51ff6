#pragma once

#include "foundation/data/RecordFields.h"

#include <tuple>

// Records of the level-authoring tools; no game code reads them.

// A job: a record without fields.
struct Job {};

// One row of the stone balancing table: the first-clear reward (1) and the enemies' drops (2)
// of a level.
struct Normal {
    int Level = 0;
    int Stone_Reward = 0;
    float PercentCommon1 = 0.f;
    float PercentRare1 = 0.f;
    float PercentSuperRare1 = 0.f;
    float PercentEpic1 = 0.f;
    int StoneCollect = 0;
    float PercentCommon2 = 0.f;
    float PercentRare2 = 0.f;
    float PercentSuperRare2 = 0.f;
    float PercentEpic2 = 0.f;

    static constexpr auto Fields() {
        return std::tuple{Field{"Level", &Normal::Level}, Field{"Stone_Reward", &Normal::Stone_Reward},
                          Field{"PercentCommon1", &Normal::PercentCommon1}, Field{"PercentRare1", &Normal::PercentRare1},
                          Field{"PercentSuperRare1", &Normal::PercentSuperRare1},
                          Field{"PercentEpic1", &Normal::PercentEpic1}, Field{"StoneCollect", &Normal::StoneCollect},
                          Field{"PercentCommon2", &Normal::PercentCommon2}, Field{"PercentRare2", &Normal::PercentRare2},
                          Field{"PercentSuperRare2", &Normal::PercentSuperRare2},
                          Field{"PercentEpic2", &Normal::PercentEpic2}};
    }
};

// A range to draw a float from.
struct RandomValue {
    float min = 0.f;
    float max = 0.f;

    // Uniform between min and max, both included, from the engine's random source.
    float GetValue() const;
};
