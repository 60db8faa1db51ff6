/*
 * Changes one Euler angle of a transform by reading all three, replacing one and writing them
 * back; local z instead goes through the transform's own z rotation calls.
 */
#include "battle/bullets/VlyTransformExtention.h"

#include "engine/core/Transform.h"

void VlyTransformExtention::SetEulerAnglesZ(engine::Transform& t, float z) {
    engine::Vec3 e = t.eulerAngles();
    e.z = z;
    t.setEulerAngles(e);
}

void VlyTransformExtention::SetEulerAnglesY(engine::Transform& t, float y) {
    engine::Vec3 e = t.eulerAngles();
    e.y = y;
    t.setEulerAngles(e);
}

void VlyTransformExtention::SetLocalEulerAnglesZ(engine::Transform& t, float z) { t.setLocalRotationZ(z); }

void VlyTransformExtention::SetLocalEulerAnglesY(engine::Transform& t, float y) {
    engine::Vec3 e = t.localEulerAngles();
    e.y = y;
    t.setLocalEulerAngles(e);
}

void VlyTransformExtention::AddLocalEulerAnglesZ(engine::Transform& t, float z) {
    t.setLocalRotationZ(t.localRotationZ() + z);
}

void VlyTransformExtention::AddLocalEulerAnglesY(engine::Transform& t, float y) {
    // The sum isn't wrapped here: 350 plus 20 is passed on as 370.
    SetLocalEulerAnglesY(t, t.localEulerAngles().y + y);
}

void VlyTransformExtention::ResetRotation(engine::Transform& t, bool local) {
    if (local) {
        t.setLocalEulerAngles({});
    } else {
        // Clears the world rotation, so a child of a turned parent ends up with a local rotation
        // that cancels the parent's.
        t.setEulerAngles({});
    }
}
