/*
 * Works out world placement on demand by walking up the parents; nothing is cached, so a changed
 * local value shows in the next read of every descendant. Points go through matrices, while world
 * angles and scale are summed and multiplied per component along the chain. World setters convert
 * into the parent's space and store local values. The owning lists belong to the parent object or
 * the scene, and setParent and setSiblingIndex move the owning pointers within and between them.
 */
#include "engine/core/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {
namespace {

using Matrix = Transform::Matrix;

// Vectors are columns, so a positive angle turns y toward z: at 90 degrees (0, 1, 0) becomes (0,
// 0, 1).
Matrix rotationAboutX(float deg) {
    float c = std::cos(deg * kDeg2Rad), s = std::sin(deg * kDeg2Rad);
    return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}, {}};
}
Matrix rotationAboutY(float deg) {
    float c = std::cos(deg * kDeg2Rad), s = std::sin(deg * kDeg2Rad);
    return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}, {}};
}
Matrix rotationAboutZ(float deg) {
    float c = std::cos(deg * kDeg2Rad), s = std::sin(deg * kDeg2Rad);
    return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}, {}};
}

// Exact multiples of 90 degrees give exact matrices, so mirrored sprites stay pixel-true.
float snap(float v) {
    // In float, cos of 90 degrees is about -4e-8 and becomes zero here; a value such as 0.5 is
    // left alone.
    float r = std::round(v);
    return std::fabs(v - r) < 1e-6f ? r : v;
}

} // namespace

Matrix Matrix::identity() { return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {}}; }

// The right operand acts first: (a * b).apply(p) equals a.apply(b.apply(p)), up to rounding.
Matrix Matrix::operator*(const Matrix& o) const {
    Matrix r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        }
    }
    r.t = apply(o.t);
    return r;
}

// Divides the adjugate by the determinant. A uniform scale of 0.001 has a determinant of 1e-9 and
// still inverts.
Matrix Matrix::inverse() const {
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    if (std::fabs(det) < 1e-12f) {
        // A zero scale collapses the space; fall back to undoing the translation only.
        Matrix r = identity();
        r.t = -t;
        return r;
    }
    float inv = 1.f / det;
    Matrix r{};
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // From world = m * p + t follows p = inverse(m) * world - inverse(m) * t, so the new
    // translation needs the inverted 3x3 to be filled in first.
    r.t = -r.applyDirection(t);
    return r;
}

Matrix Transform::localMatrix() const {
    // Nearly every object only turns about z (or not at all): build that directly, it is on
    // the path of every draw, collider sync and world position read.
    if (localEuler_.x == 0.f && localEuler_.y == 0.f) {
        float c = 1.f, s = 0.f;
        if (localEuler_.z != 0.f) {
            c = snap(std::cos(localEuler_.z * kDeg2Rad));
            s = snap(std::sin(localEuler_.z * kDeg2Rad));
        }
        // Scale multiplies the columns, so it acts before the rotation: with x scale 2 and 90
        // degrees, (1, 0) becomes (0, 2) before the position is added.
        return {{{c * localScale_.x, -s * localScale_.y, 0.f},
                 {s * localScale_.x, c * localScale_.y, 0.f},
                 {0.f, 0.f, localScale_.z}},
                localPosition_};
    }
    // Turns about z first, then x, then y; swapping factors changes the result.
    Matrix r = rotationAboutY(localEuler_.y) * rotationAboutX(localEuler_.x) * rotationAboutZ(localEuler_.z);
    for (int i = 0; i < 3; ++i) {
        // Snapping comes before scaling, otherwise a very small scale would itself be rounded to
        // zero.
        r.m[i][0] = snap(r.m[i][0]) * localScale_.x;
        r.m[i][1] = snap(r.m[i][1]) * localScale_.y;
        r.m[i][2] = snap(r.m[i][2]) * localScale_.z;
    }
    r.t = localPosition_;
    return r;
}

Matrix Transform::worldMatrix() const {
    Matrix local = localMatrix();
    Transform* p = parent();
    return p ? p->worldMatrix() * local : local;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    // An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
    return p ? p->worldMatrix().apply(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->worldMatrix().inverse().apply(world) : world;
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    // A plain sum matches a composed rotation when all turns share one axis; with mixed axes it
    // can differ from worldMatrix.
    for (Transform* p = parent(); p; p = p->parent()) e += p->localEuler_;
    return {math::wrapDegrees(e.x), math::wrapDegrees(e.y), math::wrapDegrees(e.z)};
}

void Transform::setEulerAngles(Vec3 world) {
    Transform* p = parent();
    localEuler_ = p ? world - p->eulerAngles() : world;
}

void Transform::setRotationZ(float deg) {
    Transform* p = parent();
    // Leaves local x and y as they are. Under a parent at z 30, asking for 90 stores 60.
    localEuler_.z = p ? deg - p->eulerAngles().z : deg;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = Vec3::scale(s, p->localScale_);
    return s;
}

Vec3 Transform::transformPoint(Vec3 local) const { return worldMatrix().apply(local); }
Vec3 Transform::inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().apply(world); }
Vec3 Transform::transformDirection(Vec3 local) const {
    Matrix w = worldMatrix();
    Vec3 d = w.applyDirection(local);
    float l = d.length();
    // Restores the input's length, so scale can bend a direction but not stretch it. A result of
    // almost no length is returned as it is, to avoid dividing by zero.
    return l > 1e-6f ? d * (local.length() / l) : d;
}

Vec2 Transform::right() const { return worldMatrix().applyDirection({1, 0, 0}).xy().normalized(); }
Vec2 Transform::up() const { return worldMatrix().applyDirection({0, 1, 0}).xy().normalized(); }

Transform* Transform::parent() const { return object_->parent_ ? &object_->parent_->transform_ : nullptr; }

// Starts at this transform, so it is also true for itself; setParent relies on that to refuse
// self-parenting.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == &other) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent()) t = t->parent();
    return *t;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    Object& self = *object_;
    if (newParent == parent()) return;
    if (newParent && newParent->isChildOf(*this)) {
        Log::error("cannot parent '", self.name(), "' under its own descendant '", newParent->object().name(), "'");
        return;
    }
    // World values are taken before detaching, since they are computed through the old parent
    // chain.
    Matrix world = worldMatrix();
    Vec3 worldEuler = eulerAngles();
    Vec3 worldScale = lossyScale();
    std::unique_ptr<Object> owned = self.detachFromOwner();
    // Without the owning pointer there is nothing to hand over, so the links stay untouched.
    if (!owned) return;
    if (newParent) {
        Object& p = newParent->object();
        self.parent_ = &p;
        if (self.scene_ != p.scene_) self.setSceneRecursive(p.scene_);
        p.children_.push_back(std::move(owned));
    } else {
        self.parent_ = nullptr;
        self.scene_->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        // These setters work through parent(), so the new link must already be in place.
        setPosition(world.t);
        setEulerAngles(worldEuler);
        Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 gives a local 3. Under a parent scale near
        // zero the world value is kept instead of dividing.
        auto divide = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }
    self.refreshActive();
}

std::size_t Transform::childCount() const { return object_->children_.size(); }

// An index past the end throws std::out_of_range.
Transform& Transform::child(std::size_t index) const { return object_->children_.at(index)->transform_; }

// Only direct children are searched at each step, and the first match wins. An empty path returns
// this transform, and so "a/" finds the same child as "a".
Transform* Transform::find(std::string_view path) const {
    // "a/b" walks down by names, as panel code looks up nested parts.
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& c : current->object_->children_) {
            if (c->name() == part) {
                next = &c->transform_;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::siblingIndex() const {
    // An object without a parent is ordered among its scene's roots.
    const auto& siblings = object_->parent_ ? object_->parent_->children_ : object_->scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == object_) return static_cast<int>(i);
    }
    return -1;
}

void Transform::setSiblingIndex(int index) {
    auto& siblings = object_->parent_ ? object_->parent_->children_ : object_->scene_->roots_;
    int from = siblingIndex();
    if (from < 0) return;
    int last = static_cast<int>(siblings.size()) - 1;
    // Any index out of range means the last place, which is how setAsLastSibling can pass -1.
    int to = index < 0 || index > last ? last : index;
    if (from == to) return;
    std::unique_ptr<Object> owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    // The target counts positions after the removal: moving A to 2 in A, B, C, D leaves B, C, D
    // and then gives B, C, A, D.
    siblings.insert(siblings.begin() + to, std::move(owned));
}

} // namespace engine
