#include "battle/scene/BattleBackgrounds.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Every zone's far and near rows: a solid base standing on the sky's bottom edge, and the band
// with the skyline over it. The band ends at the skyline's top and reaches into the base without
// its skyline dipping into it, so the two draw the row as one picture, seamless.
TEST(BattleBackgrounds, RowsAreASolidBaseUnderTheirSkyline) {
    engine::Runtime runtime;
    for (const std::string& path : BattleBackgrounds()) engine::Templates::remove(path);
    RegisterBattleBackgrounds();
    for (const std::string& path : BattleBackgrounds()) {
        SCOPED_TRACE(path);
        engine::Object* root = engine::Templates::instantiate(path);
        ASSERT_NE(root, nullptr);
        std::map<std::string, engine::Bounds> drawn;
        std::map<std::string, const engine::Sprite*> sprites;
        for (const auto& child : root->children()) {
            if (auto* renderer = child->getComponent<engine::SpriteRenderer>()) {
                drawn[child->name()] = renderer->bounds();
                sprites[child->name()] = renderer->sprite().get();
            }
        }
        ASSERT_TRUE(drawn.count(path + "/Sky"));
        const engine::Bounds sky = drawn[path + "/Sky"];
        for (const std::string part : {"/Far", "/Near"}) {
            SCOPED_TRACE(part);
            ASSERT_TRUE(drawn.count(path + part) && drawn.count(path + part + "Base"));
            const engine::Bounds band = drawn[path + part];
            const engine::Bounds base = drawn[path + part + "Base"];
            EXPECT_TRUE(engine::isUniformShape(sprites[path + part + "Base"]->shape));
            EXPECT_NEAR(base.min.y, sky.min.y, 1e-4f);
            EXPECT_GT(band.min.y, base.min.y);
            EXPECT_LT(band.min.y, base.max.y) << "the band overlaps the base";
            EXPECT_LT(band.max.y, sky.max.y);

            float top = 0.f;
            for (engine::Vec2 p : sprites[path + part]->shape.points) {
                top = std::max(top, p.y);
                if (p.y <= 0.f) continue;
                const float skyline = band.min.y + p.y * band.size().y;
                EXPECT_GE(skyline, base.max.y - 1e-4f) << "the skyline stays above the base";
            }
            EXPECT_FLOAT_EQ(top, 1.f) << "no clear sky above the skyline";
        }
        engine::Object::destroy(root);
    }
}

} // namespace
