#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The hunting bird the bird arrows call: it sweeps across the arena at a fixed height, turning
// OFFSET_MOVE beyond each border, and leaves after m_numberWayDash turns. Its hit box is on its
// template; the bird itself deals no damage.
class BirdAttackDash final : public engine::Component {
public:
    float OFFSET_MOVE = 5.f;  // world units beyond each border
    float POSITION_Y = 2.5f;  // flight height
    int m_numberWayDash = 2;  // turns before it leaves
    float m_speed = 12.f;     // world units per second
    engine::Vec3 posStart{};  // the right turning point
    engine::Vec3 posEnd{};    // the left one
    bool isInit = false;
    int tempNumberDash = 0;
    engine::Vec2 pos{};
    int direction = -1; // -1 moving left, 1 moving right

    // Enters from the right moving left for direction -1, from the left moving right otherwise.
    void Init(int dir);
    // One frame of flight over `deltaTime` seconds of game time.
    void UpdateMoving(float deltaTime);

    void update() override;
    void onDisable() override { isInit = false; }

private:
    void Face();
};
