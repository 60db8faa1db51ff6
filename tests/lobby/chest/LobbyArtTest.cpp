#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataCache.h"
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

} // namespace
