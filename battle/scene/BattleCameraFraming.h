#pragma once

#include "engine/core/Component.h"

// Frames the battle for the window's shape, next to the camera rig it steers (on the camera's
// object, whose rig follows the hero). The ground line stays at the same height up the screen
// whatever the zoom and however the hero jumps (unless it would leave the view's top), so the fight
// keeps clear of the controls under it. A screen narrower than
// 4:3 (a square window) zooms out to keep a 4:3 width of the arena in view. A boss in the arena
// is framed with the hero: the view pans between the two and zooms out as far as kMostHalfHeight
// to show both whole; past that the hero keeps its place in view and the boss may leave it.
class BattleCameraFraming final : public engine::Component {
public:
    // The camera's half height in world units at 16:9 and wider, and the most a boss makes it.
    static constexpr float kHalfHeight = 5.f;
    static constexpr float kMostHalfHeight = 6.5f;
    // The least half width in view: a 4:3 screen's.
    static constexpr float kLeastHalfWidth = kHalfHeight * 4.f / 3.f;
    // Where the ground's surface lies and the share of the view's height under it: the strip
    // of the on-screen controls (up to 290 of the screen's 1080 canvas units).
    static constexpr float kGroundY = -1.22f;
    static constexpr float kUnderGround = 0.298f;
    // How far either side of its feet the hero's body and a margin reach, in world units.
    static constexpr float kHeroReach = 1.2f;
    // How far above its feet the hero's head and a margin reach.
    static constexpr float kHeroHeight = 3.f;
    // Seconds of game time the view takes to settle on a boss coming or going.
    static constexpr float kSettle = 0.2f;

    // The view's lowest edge for a camera of this half height.
    static float ViewBottom(float halfHeight) { return kGroundY - kUnderGround * 2.f * halfHeight; }

    void update() override;

private:
    float offsetX_ = 0.f;
};
