/*
 * Converts a posed skeleton into sprite draw commands appended to a target list. For each call,
 * append() first brings the per-bone sprite cache up to date, then walks the bones in order,
 * sizing, placing and colouring one quad for each that passes the visibility and size checks. The
 * sprite and sorting-layer lookups are process-wide and replaceable; a generation counter tells
 * each drawer when its cached sprites came from an older lookup.
 */
#include "engine/anim/SkeletonDrawer.h"

#include "engine/render/SortingLayers.h"
#include "engine/render/Sprites.h"

#include <cmath>
#include <string>

namespace engine {

namespace {

std::shared_ptr<const Sprite> registrySprite(std::string_view name) { return Sprites::get(std::string(name)); }
int registrySortingLayer(std::string_view name) { return SortingLayers::index(std::string(name)); }

// Sprites and sorting layers come from the render module's registries unless a test swaps them.
struct Lookups {
    SkeletonDrawer::SpriteLookup sprite = registrySprite;
    SkeletonDrawer::SortingLayerLookup sortingLayer = registrySortingLayer;
    // Bumped with every new sprite lookup so cached sprites are looked up again.
    std::uint32_t generation = 1;
};

Lookups& lookups() {
    static Lookups instance;
    return instance;
}

} // namespace

void SkeletonDrawer::setSpriteLookup(SpriteLookup lookup) {
    lookups().sprite = lookup ? std::move(lookup) : SpriteLookup(registrySprite);
    ++lookups().generation;
}

void SkeletonDrawer::setSortingLayerLookup(SortingLayerLookup lookup) {
    // No generation bump is needed here, because sorting layers are looked up on each call and not
    // cached.
    lookups().sortingLayer = lookup ? std::move(lookup) : SortingLayerLookup(registrySortingLayer);
}

int SkeletonDrawer::sortingLayerOrder(std::string_view name) {
    const auto& lookup = lookups().sortingLayer;
    return lookup ? lookup(name) : 0;
}

void SkeletonDrawer::refreshSprites(const Skeleton& skeleton) const {
    const std::uint32_t generation = lookups().generation;
    // The cache holds while the data, the skin revision, the lookup generation and the bone count
    // all match. The generation starts at 1 and a new drawer's copy at 0, so its first call fills
    // the cache.
    if (spritesData_ == &skeleton.data() && spritesRevision_ == skeleton.skinRevision() && spritesLookup_ == generation &&
        sprites_.size() == skeleton.bones().size()) {
        return;
    }
    spritesData_ = &skeleton.data();
    spritesRevision_ = skeleton.skinRevision();
    spritesLookup_ = generation;
    // Filling with null first clears sprites of the former skin; bones with no sprite name stay
    // null and draw as plain quads.
    sprites_.assign(skeleton.bones().size(), nullptr);
    const auto& lookup = lookups().sprite;
    if (!lookup) return;
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        const std::string_view name = skeleton.look(static_cast<int>(i)).sprite;
        if (!name.empty()) sprites_[i] = lookup(name);
    }
}

void SkeletonDrawer::append(const Skeleton& skeleton, const Transform::Matrix& owner, const Target& target) const {
    // Must run before the loop, which indexes sprites_ by bone index.
    refreshSprites(skeleton);
    const auto& bones = skeleton.bones();
    const Color additive = skeleton.drawAdditive();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        const int index = static_cast<int>(i);
        if (!skeleton.look(index).visible()) continue;
        const Color color = skeleton.drawColor(index);
        if (color.a <= 0.f) continue;
        const auto& sprite = sprites_[i];

        float length = bone.data().length;
        float width = bone.data().width;
        // A bone's quad starts at its joint and runs along local x, so a length of 0.8 puts the
        // centre at (0.4, 0).
        Vec2 centre{length * 0.5f, 0.f};
        if (sprite) {
            const Vec2 natural = sprite->worldSize();
            // A missing length takes the sprite's own and centres the quad on the joint; a missing
            // width leaves the centre alone. With a 2 by 1 sprite, length 0 and width 0.4 give a 2
            // by 0.4 quad around the joint.
            if (length <= 0.f) {
                length = natural.x;
                centre = {};
            }
            if (width <= 0.f) width = natural.y;
        }
        // Bones without a sprite need both sizes; one with neither acts purely as a joint and adds
        // no command.
        if (length <= 0.f || width <= 0.f) continue;

        const Vec2 at = bone.localToWorld(centre);
        const Vec3 world = owner.apply(Vec3(at.x, at.y, 0.f));
        const Vec2 ax = bone.worldAxisX();
        const Vec2 ay = bone.worldAxisY();
        const Vec3 axisX = owner.applyDirection(Vec3(ax.x, ax.y, 0.f));
        const Vec3 axisY = owner.applyDirection(Vec3(ay.x, ay.y, 0.f));
        // The transformed axes carry the combined scale of bone and owner, so their xy lengths
        // give the factors for the quad. Near-zero factors are dropped, as such a quad has no area
        // and no dependable direction.
        const float scaleX = axisX.xy().length();
        const float scaleY = axisY.xy().length();
        if (scaleX <= 1e-6f || scaleY <= 1e-6f) continue;

        const Vec2 screen = target.worldToScreen(world);
        // The angle is measured between two projected points, so a projection that flips or turns
        // the axes is accounted for. If both points land on the same spot, the world-space angle
        // is used instead.
        const Vec2 along = target.worldToScreen(world + axisX) - screen;
        const float rotation = along.sqrLength() > 1e-12f ? std::atan2(along.y, along.x) * kRad2Deg
                                                          : std::atan2(axisX.y, axisX.x) * kRad2Deg;

        DrawCommand& command = target.list.add();
        command.kind = DrawCommand::Kind::Sprite;
        command.pass = target.pass;
        command.layer = target.layer;
        command.order = target.order;
        command.sprite = sprite;
        command.center = screen;
        // World size times scale times pixels per unit: length 0.8 at scale 2 and 100 pixels per
        // unit gives 160 pixels.
        command.size = {length * scaleX * target.pixelsPerUnit, width * scaleY * target.pixelsPerUnit};
        command.rotation = rotation;
        // A mirrored bone keeps its x axis along the bone; the mirror shows across it.
        command.flipY = axisX.x * axisY.y - axisX.y * axisY.x < 0.f;
        command.color = color;
        command.additive = additive;
    }
}

} // namespace engine
