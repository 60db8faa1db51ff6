#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <string_view>

namespace engine {

class Object;

// 2D affine placement of an object: local position, euler rotation in degrees and scale,
// relative to the parent. Rotation about z turns the sprite; 180 about x or y mirrors it.
// A transform is part of its object; parent and children are the object's.
class Transform final {
public:
    explicit Transform(Object& owner) : object_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *object_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    float localRotationZ() const { return localEuler_.z; }
    void setLocalRotationZ(float deg) { localEuler_.z = deg; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    // World euler angles, the sum of the chain's local angles.
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 world);
    float rotationZ() const { return eulerAngles().z; }
    void setRotationZ(float deg);
    // World scale as the product of the chain's local scales (signs kept, so a mirrored
    // parent reads negative).
    Vec3 lossyScale() const;

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const;
    // The object's right and up axes in world space, unit length.
    Vec2 right() const;
    Vec2 up() const;
    void translate(Vec3 delta) { setPosition(position() + delta); }

    Transform* parent() const;
    // Keeps the world placement by default; with false keeps the local values.
    void setParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform& child(std::size_t index) const;
    Transform* find(std::string_view childName) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(-1); }
    bool isChildOf(const Transform& other) const;
    Transform& root();

    // Full 3D affine (rotation/scale 3x3 in m, translation in t) for rendering and physics.
    struct Matrix {
        float m[3][3];
        Vec3 t;
        // Inline: the UI and skeletons place every point of every frame through these.
        Vec3 apply(Vec3 p) const { return applyDirection(p) + t; }
        Vec3 applyDirection(Vec3 d) const {
            return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z, m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
                    m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
        }
        Matrix operator*(const Matrix& o) const;
        Matrix inverse() const;
        static Matrix identity();
    };
    Matrix localMatrix() const;
    Matrix worldMatrix() const;

private:
    Object* object_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1.f, 1.f, 1.f};
};

} // namespace engine
