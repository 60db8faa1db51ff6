#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/render/Sprites.h"
#include "foundation/core/enums/EconomyConst.h"
#include "foundation/data/GameDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The lobby greets with each skin's "intro" then "idle"; the chest panel plays each chest's
// "open" then "idle".
TEST(LobbyArt, EverySkinAndChestSkeletonHasTheAnimationsTheLobbyPlays) {
    const GameDatabase& db = GameDatabase::Instance();
    const auto has = [](const std::string& skeleton, std::string_view animation) {
        return engine::SkeletonDataCache::get(skeleton)->findAnimation(animation) != nullptr;
    };
    for (const Skin& skin : db.skinConfigManager.listSkin) {
        EXPECT_TRUE(has(skin.aniDataAsset, "intro")) << skin.aniDataAsset;
        EXPECT_TRUE(has(skin.aniDataAsset, "idle")) << skin.aniDataAsset;
    }
    for (const Chest& chest : db.chestConfigManager.listChest) {
        EXPECT_TRUE(has(chest.aniDataAsset, GameConst::Chest::ANI_CHEST_OPEN)) << chest.aniDataAsset;
        EXPECT_TRUE(has(chest.aniDataAsset, GameConst::Chest::ANI_CHEST_IDLE)) << chest.aniDataAsset;
    }
}

// A chest is drawn from the icon kit's parts: a part missing from the kit would draw as a
// placeholder.
TEST(LobbyArt, EveryChestPartIsInTheIconKit) {
    for (const Chest& chest : GameDatabase::Instance().chestConfigManager.listChest) {
        int parts = 0;
        for (const engine::BoneData& bone : engine::SkeletonDataCache::get(chest.aniDataAsset)->bones) {
            if (bone.sprite.empty()) continue;
            ++parts;
            EXPECT_TRUE(engine::Sprites::exists(bone.sprite)) << chest.aniDataAsset << " " << bone.name << " " << bone.sprite;
        }
        EXPECT_GE(parts, 4) << chest.aniDataAsset << " is drawn from the kit, not as plain boxes";
    }
}

} // namespace
