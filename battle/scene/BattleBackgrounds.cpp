#include "battle/scene/BattleBackgrounds.h"

#include "battle/world/BackgroundMovingController.h"
#include "battle/world/BaseBackgroundMoving.h"
#include "battle/world/GroundController.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "foundation/core/enums/GameConst.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

using engine::Color;
using engine::Vec2;

// A zone's look: colours of the sky, a far and a near row of shapes, and the ground; the rows'
// outlines are polygons over one screen-wide tile, scrolled slower the farther they stand.
struct ZoneArt {
    const char* name;
    Color skyTop;
    Color far;
    std::vector<Vec2> farShape;
    Color near;
    std::vector<Vec2> nearShape;
    Color ground;
    Color groundEdge;
};

constexpr float kTileWidth = 20.f;  // world units of one layer tile (wider than the view)
constexpr float kTileHeight = 12.f; // world units, covering the view's height
constexpr float kGroundTop = -1.22f; // where heroes and ground enemies stand
constexpr float kGroundDepth = 6.f;
constexpr float kGroundSpan = 600.f; // the ground under every wave of a level

const std::array<ZoneArt, 4>& Zones() {
    static const std::array<ZoneArt, 4> zones{{
        {"Jungle",
         {0.45f, 0.75f, 0.55f, 1.f},
         {0.16f, 0.42f, 0.24f, 1.f},
         {{0, 0}, {0, .45f}, {.08f, .6f}, {.18f, .48f}, {.3f, .7f}, {.42f, .5f}, {.55f, .66f}, {.7f, .46f},
          {.82f, .64f}, {.92f, .5f}, {1, .45f}, {1, 0}},
         {0.08f, 0.28f, 0.12f, 1.f},
         {{0, 0}, {0, .3f}, {.05f, .38f}, {.12f, .3f}, {.2f, .42f}, {.3f, .3f}, {.45f, .36f}, {.6f, .28f},
          {.72f, .4f}, {.85f, .3f}, {1, .3f}, {1, 0}},
         {0.35f, 0.24f, 0.12f, 1.f},
         {0.2f, 0.55f, 0.2f, 1.f}},
        {"Graveyard",
         {0.28f, 0.28f, 0.42f, 1.f},
         {0.2f, 0.2f, 0.3f, 1.f},
         {{0, 0}, {0, .4f}, {.15f, .42f}, {.15f, .52f}, {.18f, .55f}, {.21f, .52f}, {.21f, .42f}, {.5f, .44f},
          {.5f, .6f}, {.54f, .64f}, {.58f, .6f}, {.58f, .44f}, {.85f, .4f}, {1, .4f}, {1, 0}},
         {0.14f, 0.13f, 0.2f, 1.f},
         {{0, 0}, {0, .28f}, {.1f, .28f}, {.1f, .36f}, {.13f, .38f}, {.16f, .36f}, {.16f, .28f}, {.6f, .28f},
          {.6f, .34f}, {.63f, .36f}, {.66f, .34f}, {.66f, .28f}, {1, .28f}, {1, 0}},
         {0.25f, 0.22f, 0.24f, 1.f},
         {0.38f, 0.42f, 0.32f, 1.f}},
        {"Desert",
         {0.98f, 0.82f, 0.55f, 1.f},
         {0.88f, 0.65f, 0.38f, 1.f},
         {{0, 0}, {0, .38f}, {.2f, .5f}, {.4f, .4f}, {.55f, .6f}, {.62f, .58f}, {.8f, .42f}, {1, .38f}, {1, 0}},
         {0.8f, 0.55f, 0.3f, 1.f},
         {{0, 0}, {0, .3f}, {.25f, .36f}, {.5f, .3f}, {.75f, .37f}, {1, .3f}, {1, 0}},
         {0.86f, 0.68f, 0.42f, 1.f},
         {0.95f, 0.8f, 0.52f, 1.f}},
        {"Castle",
         {0.55f, 0.5f, 0.6f, 1.f},
         {0.36f, 0.34f, 0.42f, 1.f},
         {{0, 0}, {0, .5f}, {.1f, .5f}, {.1f, .56f}, {.14f, .56f}, {.14f, .5f}, {.2f, .5f}, {.2f, .7f},
          {.3f, .7f}, {.3f, .5f}, {.6f, .5f}, {.6f, .75f}, {.7f, .75f}, {.7f, .5f}, {1, .5f}, {1, 0}},
         {0.26f, 0.24f, 0.3f, 1.f},
         {{0, 0}, {0, .32f}, {.05f, .32f}, {.05f, .36f}, {.1f, .36f}, {.1f, .32f}, {.15f, .32f}, {.15f, .36f},
          {.2f, .36f}, {.2f, .32f}, {.5f, .32f}, {.5f, .36f}, {.55f, .36f}, {.55f, .32f}, {1, .32f}, {1, 0}},
         {0.4f, 0.38f, 0.42f, 1.f},
         {0.55f, 0.52f, 0.56f, 1.f}},
    }};
    return zones;
}

std::string SpriteName(const ZoneArt& zone, const char* part) {
    return std::string("Battle/Background/") + zone.name + "/" + part;
}

void AddShapeSprite(const std::string& name, engine::SpriteShape::Kind kind, Color fill, std::vector<Vec2> points,
                    Vec2 worldSize) {
    engine::Sprite sprite;
    sprite.name = name;
    sprite.shape.kind = kind;
    sprite.shape.fill = fill;
    sprite.shape.points = std::move(points);
    sprite.pixelSize = worldSize * 100.f;
    sprite.pixelsPerUnit = 100.f;
    engine::Sprites::add(std::move(sprite));
}

// A row of the sky, in world units above the sky tile's bottom edge: a solid base of the row's
// colour up to its skyline's lowest point, and over it a band as tall as the skyline's rise, the
// only part with an outline. The base is one colour, drawn from one pixel; as one picture the
// row was among the battle's largest textures, most of it one colour or clear sky. The band
// reaches a little into the base, where both are the row's colour, so no seam shows.
struct RowParts {
    float baseTop = 0.f;
    float bandBottom = 0.f;
    float bandTop = 0.f;
};

constexpr float kBandOverlap = 0.1f;

RowParts SplitRow(const std::vector<Vec2>& outline) {
    float low = 1.f, top = 0.f;
    for (Vec2 p : outline) {
        top = std::max(top, p.y);
        // The corners on the tile's bottom edge are not the skyline.
        if (p.y > 0.f) low = std::min(low, p.y);
    }
    const float baseTop = std::min(low, top) * kTileHeight;
    return {baseTop, std::max(0.f, baseTop - kBandOverlap), std::max(top * kTileHeight, baseTop)};
}

void AddRowSprites(const std::string& name, Color fill, std::vector<Vec2> outline) {
    const RowParts row = SplitRow(outline);
    const float bandHeight = std::max(row.bandTop - row.bandBottom, 1e-3f);
    for (Vec2& p : outline) p.y = p.y > 0.f ? (p.y * kTileHeight - row.bandBottom) / bandHeight : 0.f;
    AddShapeSprite(name, engine::SpriteShape::Kind::Polygon, fill, std::move(outline), {kTileWidth, bandHeight});
    AddShapeSprite(name + "Base", engine::SpriteShape::Kind::Rectangle, fill, {}, {kTileWidth, row.baseTop});
}

void AddZoneSprites(const ZoneArt& zone) {
    using Kind = engine::SpriteShape::Kind;
    const Vec2 tile{kTileWidth, kTileHeight};
    AddShapeSprite(SpriteName(zone, "Sky"), Kind::Rectangle, zone.skyTop, {}, tile);
    AddRowSprites(SpriteName(zone, "Far"), zone.far, zone.farShape);
    AddRowSprites(SpriteName(zone, "Near"), zone.near, zone.nearShape);
    AddShapeSprite(SpriteName(zone, "Ground"), Kind::Rectangle, zone.ground, {}, {kTileWidth, kGroundDepth});
    AddShapeSprite(SpriteName(zone, "GroundEdge"), Kind::Rectangle, zone.groundEdge, {}, {kTileWidth, 0.25f});
}

// A screen-wide scrolling row; its sprite repeats across the quad, three tiles wide.
BaseBackgroundMoving& AddLayer(engine::Object& root, const std::string& sprite, float y, float speed, int order) {
    engine::Object& layer = engine::Object::create(sprite, &root);
    layer.transform().setLocalPosition({0.f, y, 0.f});
    auto& renderer = layer.addComponent<engine::SpriteRenderer>(sprite);
    renderer.sortingOrder = order;
    const Vec2 size = renderer.sprite() ? renderer.sprite()->worldSize() : Vec2{kTileWidth, kTileHeight};
    renderer.drawSize = Vec2{size.x * 3.f, size.y};
    auto& moving = layer.addComponent<BaseBackgroundMoving>();
    moving.speed = speed;
    return moving;
}

void BuildBackground(engine::Object& root, const ZoneArt& zone) {
    auto& controller = root.addComponent<BackgroundMovingController>();
    // Farther rows scroll slower; the ground row scrolls one tile per tile width, as the world.
    const float skyY = kGroundTop + kTileHeight * 0.5f - 2.f;
    controller.bgs.emplace_back(&AddLayer(root, SpriteName(zone, "Sky"), skyY, 0.f, -100));
    // The rows stand on the sky tile's bottom edge.
    const float skyBottom = skyY - kTileHeight * 0.5f;
    for (auto [part, outline, speed, order] : {std::tuple{"Far", &zone.farShape, 0.01f, -90},
                                               std::tuple{"Near", &zone.nearShape, 0.025f, -80}}) {
        const RowParts row = SplitRow(*outline);
        const std::string band = SpriteName(zone, part);
        controller.bgs.emplace_back(&AddLayer(root, band + "Base", skyBottom + row.baseTop * 0.5f, speed, order));
        controller.bgs.emplace_back(
            &AddLayer(root, band, skyBottom + (row.bandBottom + row.bandTop) * 0.5f, speed, order));
    }
    for (BaseBackgroundMoving* row : {&AddLayer(root, SpriteName(zone, "Ground"), kGroundTop - kGroundDepth * 0.5f,
                                                1.f / kTileWidth, -70),
                                       &AddLayer(root, SpriteName(zone, "GroundEdge"), kGroundTop - 0.125f,
                                                1.f / kTileWidth, -69)}) {
        row->followCameraY = false;
        controller.bgs.emplace_back(row);
    }

    // The solid ground under every wave: pickups land on it, enemy bullets end in it.
    engine::Object& ground = engine::Object::create("Ground", &root);
    ground.setTag(std::string(GameConst::GameTag::GROUND));
    ground.setLayer(engine::Layers::define(GameConst::GameLayer::GROUND));
    ground.transform().setLocalPosition({kGroundSpan * 0.5f - 100.f, kGroundTop - kGroundDepth * 0.5f, 0.f});
    ground.addComponent<engine::BoxCollider2D>(Vec2{kGroundSpan, kGroundDepth});
    auto& groundController = ground.addComponent<GroundController>();
    groundController.spriteHeight = kGroundDepth;
    controller.groundController = &groundController;
}

std::string TemplatePath(const ZoneArt& zone) { return std::string("Battle/Background/") + zone.name; }

} // namespace

std::vector<std::string> BattleBackgrounds() {
    std::vector<std::string> paths;
    for (const ZoneArt& zone : Zones()) paths.push_back(TemplatePath(zone));
    return paths;
}

void RegisterBattleBackgrounds() {
    for (const ZoneArt& zone : Zones()) {
        AddZoneSprites(zone);
        engine::Templates::add(TemplatePath(zone), [&zone](engine::Object& root) { BuildBackground(root, zone); });
    }
}
