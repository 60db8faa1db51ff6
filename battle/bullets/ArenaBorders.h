#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The arena's left and right x borders, which the battle's level holds (-10 and 10 until its
// waves move them). Bullets leaving them return to the pool.
class IArenaBorders {
public:
    virtual float borderLeft() const = 0;
    virtual float borderRight() const = 0;

protected:
    ~IArenaBorders() = default;
};

// Where the bullets find the battle's borders: the level registers itself when it starts,
// and the borders read as the defaults again once it is gone.
class ArenaBorders final {
public:
    static constexpr float kDefaultLeft = -10.f;
    static constexpr float kDefaultRight = 10.f;

    // `owner` is the component whose life bounds the registration (the level itself).
    static void set(const engine::Component& owner, const IArenaBorders& borders);
    static void clear();
    static float left();
    static float right();
};
