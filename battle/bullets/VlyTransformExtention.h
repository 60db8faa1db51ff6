#pragma once

namespace engine {
class Transform;
}

// One-axis rotation helpers: each sets or adds one Euler angle and keeps the other two.
class VlyTransformExtention final {
public:
    static void SetEulerAnglesZ(engine::Transform& t, float z);
    static void SetEulerAnglesY(engine::Transform& t, float y);
    static void SetLocalEulerAnglesZ(engine::Transform& t, float z);
    static void SetLocalEulerAnglesY(engine::Transform& t, float y);
    static void AddLocalEulerAnglesZ(engine::Transform& t, float z);
    static void AddLocalEulerAnglesY(engine::Transform& t, float y);
    // No rotation at all, in the world or (local) relative to the parent.
    static void ResetRotation(engine::Transform& t, bool local = false);
};
