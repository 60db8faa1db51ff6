/*
 * Turns shared skeleton data into a posable instance: local bone poses are combined into world
 * matrices, and skins are flattened into one look per bone. Bones and looks use the same indices
 * as the asset's bone list. Changing a local pose or the mirror leaves world positions stale until
 * updateWorldTransform runs, while a skin change takes effect on the looks at once.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

// Bones keep pointers into the data and looks keep views of its strings, so data_ has to stay
// alive as long as they do. Null data is replaced by a fallback, so data_ can be dereferenced
// everywhere else.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) data_ = SkeletonJson::fallback("");
    bones_.reserve(data_->bones.size());
    for (std::size_t i = 0; i < data_->bones.size(); ++i) bones_.emplace_back(data_->bones[i], static_cast<int>(i));
    looks_.resize(bones_.size());
    applySkin(nullptr);
    updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) {
    const int index = data_->findBone(name);
    return index < 0 ? nullptr : &bones_[static_cast<std::size_t>(index)];
}

const Bone* Skeleton::findBone(std::string_view name) const {
    const int index = data_->findBone(name);
    return index < 0 ? nullptr : &bones_[static_cast<std::size_t>(index)];
}

void Skeleton::setToSetupPose() {
    for (auto& bone : bones_) bone.setToSetupPose();
}

void Skeleton::updateWorldTransform() {
    // Only roots start from this matrix; their children inherit the mirror through the parent.
    const float rootA = flipX_ ? -1.f : 1.f;
    // A single pass is enough because parents precede their children in the list; a child placed
    // earlier would read its parent's previous pose.
    for (auto& bone : bones_) {
        float pa = rootA, pb = 0.f, pc = 0.f, pd = 1.f, px = 0.f, py = 0.f;
        if (bone.parentIndex() >= 0) {
            const Bone& parent = bones_[static_cast<std::size_t>(bone.parentIndex())];
            pa = parent.a_;
            pb = parent.b_;
            pc = parent.c_;
            pd = parent.d_;
            px = parent.worldX_;
            py = parent.worldY_;
        }
        const float radians = bone.rotation * kDeg2Rad;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        const float la = cosine * bone.scaleX;
        const float lb = -sine * bone.scaleY;
        const float lc = sine * bone.scaleX;
        const float ld = cosine * bone.scaleY;
        bone.a_ = pa * la + pb * lc;
        bone.b_ = pa * lb + pb * ld;
        bone.c_ = pc * la + pd * lc;
        bone.d_ = pc * lb + pd * ld;
        // The offset uses the parent's axes, so a bone's own rotation never moves its origin.
        // Under a root at the origin turned 90 degrees, a child at x = 10 lands at (0, 10).
        bone.worldX_ = pa * bone.x + pb * bone.y + px;
        bone.worldY_ = pc * bone.x + pd * bone.y + py;
    }
}

bool Skeleton::setSkin(std::string_view name) {
    const bool isDefault = name == SkeletonData::kDefaultSkin;
    // The default skin stays null here because applySkin lays its overrides down for every skin
    // anyway.
    const SkinData* skin = isDefault ? nullptr : data_->findSkin(name);
    if (!isDefault && !skin) {
        Log::warning("Skeleton '", data_->name, "': no skin '", name, "', keeping '", skinName_, "'");
        return false;
    }
    skinName_ = std::string(name);
    applySkin(skin);
    return true;
}

void Skeleton::applySkin(const SkinData* skin) {
    // Every look is rebuilt from the bone's own, so nothing of the previous skin lingers.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& bone = data_->bones[i];
        looks_[i] = Look{bone.color, bone.sprite};
    }
    auto overlay = [this](const SkinData* layer) {
        if (!layer) return;
        for (const auto& o : layer->overrides) {
            Look& look = looks_[static_cast<std::size_t>(o.bone)];
            // An unset field keeps the layer below. A sprite that is set but empty does replace
            // it, which is how a skin can remove a sprite.
            if (o.color) look.color = o.color;
            if (o.sprite) look.sprite = *o.sprite;
        }
    };
    overlay(data_->findSkin(SkeletonData::kDefaultSkin));
    overlay(skin);
    ++skinRevision_;
}

Color Skeleton::drawColor(int bone) const {
    const Color skin = looks_[static_cast<std::size_t>(bone)].color.value_or(Color::white());
    const Color own = bones_[static_cast<std::size_t>(bone)].color;
    return {skin.r * own.r * tint_.r, skin.g * own.g * tint_.g, skin.b * own.b * tint_.b, skin.a * own.a * tint_.a};
}

Color Skeleton::drawAdditive() const {
    // Needs both alpha and a colour channel above zero: (0, 0, 0, 1) and (1, 0, 0, 0) both come
    // out clear.
    const bool adds = additive_.a > 0.f && (additive_.r > 0.f || additive_.g > 0.f || additive_.b > 0.f);
    return adds ? additive_ : Color::clear();
}

std::optional<Vec2> Skeleton::bonePosition(std::string_view name) const {
    const Bone* bone = findBone(name);
    if (!bone) return std::nullopt;
    return bone->worldPosition();
}

Vec3 Skeleton::boneWorldPosition(std::string_view name, const Transform& owner) const {
    const auto local = bonePosition(name);
    if (!local) {
        Log::warning("Skeleton '", data_->name, "': no bone '", name, "'");
        return owner.position();
    }
    // Bones lie in the owner's z = 0 plane, and the result is only as fresh as the last world
    // transform update.
    return owner.transformPoint(Vec3(local->x, local->y, 0.f));
}

} // namespace engine
