#pragma once

#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

// A posable instance of a skeleton asset: bones, the chosen skin, a tint and a mirror. Knows
// nothing of the world or the UI; its owner places it (boneWorldPosition takes the owner's
// transform) and draws it.
class Skeleton final {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    Bone* findBone(std::string_view name);
    const Bone* findBone(std::string_view name) const;

    // Back to the set-up pose: bones' local poses and colours (not the skin, tint or mirror).
    void setToSetupPose();
    // Recomputes every bone's world pose from the local poses, parents first.
    void updateWorldTransform();

    // The "default" skin is always there: the bones' own looks plus the asset's "default"
    // overrides. Another skin overrides on top of it. Unknown names are refused with a warning,
    // keeping the current skin.
    bool setSkin(std::string_view name);
    const std::string& skinName() const { return skinName_; }
    // Bumped by every skin change, so renderers know when to look sprites up again.
    std::uint32_t skinRevision() const { return skinRevision_; }

    // What the skin shows for a bone: a colour, a sprite name, or nothing.
    struct Look {
        std::optional<Color> color;
        std::string_view sprite;
        bool visible() const { return color.has_value() || !sprite.empty(); }
    };
    const Look& look(int bone) const { return looks_[static_cast<std::size_t>(bone)]; }

    // Multiplies every bone's colour, alpha included (the "_Color" tint and fades).
    Color color() const { return tint_; }
    void setColor(Color tint) { tint_ = tint; }
    // Added to every drawn texel after the multiply, scaled by the texel's alpha (the
    // "_Black" tint: the hurt red, the hit and freeze flashes). Black adds nothing, whatever
    // its alpha, so the shader's "no tint" value can be written as it is.
    Color additive() const { return additive_; }
    void setAdditive(Color add) { additive_ = add; }
    // The additive colour as a draw command takes it: clear when it adds nothing.
    Color drawAdditive() const;
    // Mirrors the skeleton about its origin's vertical axis (takes effect at the next
    // world transform update).
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }

    // Skin colour × bone colour × tint.
    Color drawColor(int bone) const;

    // Skeleton-space position of a bone, none for unknown names.
    std::optional<Vec2> bonePosition(std::string_view name) const;
    // The bone's position in the owner's world: its transform applied to bonePosition.
    // An unknown bone logs a warning and reads as the owner's position.
    Vec3 boneWorldPosition(std::string_view name, const Transform& owner) const;

private:
    void applySkin(const SkinData* skin);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Look> looks_;
    std::string skinName_ = SkeletonData::kDefaultSkin;
    std::uint32_t skinRevision_ = 0;
    Color tint_ = Color::white();
    Color additive_ = Color::clear();
    bool flipX_ = false;
};

} // namespace engine
