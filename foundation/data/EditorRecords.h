#pragma once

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
};

// A range to draw a float from.
struct RandomValue {
    float min = 0.f;
    float max = 0.f;

    // Uniform between min and max, both included, from the engine's random source.
    float GetValue() const;
};
