#pragma once

#include "engine/core/Math.h"

#include <functional>

class VlyBullet;

// Where one bullet of a line firing stands in it.
struct VlyLineStep {
    int index = 0; // in the whole firing, from 0
    int way = 0;   // in its line, from 0
    int line = 0;  // from 0
};

// How a firing's bullets leave the shot: bulletNum of them, taken one by one from the pool,
// in lines of perLine (the last line may be partial), with a pause between lines. A pool
// that gives no bullet ends the firing. Times are seconds of the bullet clock.
struct VlyLineFiring {
    int bulletNum = 0;
    // 1 fires a stream, one bullet after another.
    int perLine = 1;
    // The pause between lines, uniform in [pauseMin, pauseMax] (a fixed pause d is [d, d]);
    // there is one, after FiredShot(), only when pauseMin >= 0 and pauseMax > 0.
    float pauseMin = 0.f;
    float pauseMax = 0.f;
    // Waited after each bullet is shot, before it is handed to auto-release.
    float afterEachBullet = 0.f;
    // Bullets appear at the shoot point (m_TransShoot), else at the shot's own position; at
    // *spawnAt, read for every bullet, when that is set.
    bool fromShootPoint = true;
    const engine::Vec3* spawnAt = nullptr;
    // Run before each bullet, ahead of its line's pause.
    std::function<void()> beforeEach;
    // True: this step fires no bullet but still counts.
    std::function<bool(const VlyLineStep&)> skip;

    static VlyLineFiring lines(int bulletNum, int perLine, float pause) {
        return randomLines(bulletNum, perLine, pause, pause);
    }
    static VlyLineFiring randomLines(int bulletNum, int perLine, float pauseMin, float pauseMax) {
        VlyLineFiring f;
        f.bulletNum = bulletNum;
        f.perLine = perLine;
        f.pauseMin = pauseMin;
        f.pauseMax = pauseMax;
        return f;
    }
};

// Writes the shot's damage into the taken bullet and shoots it at its place in the firing.
using VlyLineShooter = std::function<void(VlyBullet& bullet, const VlyLineStep& step)>;
