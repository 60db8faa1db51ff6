/*
 * Reads stone counts from the player's profile and draws stones and counts, taking the frame and
 * star sprites from the game database by tier. Nothing is cached, so each call sees the current
 * data.
 */
#include "hero_screens/forge/StoneLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"

#include <map>
#include <string>

namespace {

// A tier without an entry yields an empty name instead of failing.
std::string ByRarity(const std::map<RARITY, std::string>& sprites, RARITY rarity) {
    const auto it = sprites.find(rarity);
    return it == sprites.end() ? std::string() : it->second;
}

} // namespace

namespace StoneLook {

// A stone the profile has no entry for counts as 0.
int Held(int idStone) { return DataController::Instance()->UserProfile().dataPlayer().stones.get(idStone, 0); }

void Show(const Stone& stone, const engine::Ref<engine::ui::Image>& icon, const engine::Ref<engine::ui::Image>& frame,
          const engine::Ref<engine::ui::Image>& star) {
    const DataResource& resources = GameDatabase::Instance().dataResource;
    ScreenParts::ShowSprite(icon, stone.icon);
    ScreenParts::ShowSprite(frame, ByRarity(resources.spriteRarityFrames, RARITY::COMMON));
    ScreenParts::ShowSprite(star, ByRarity(resources.spriteRarityStar, stone.Rarity));
}

void SetCount(const engine::Ref<engine::ui::Text>& text, int held, int needed) {
    engine::ui::Text* label = text.get();
    if (!label) return;
    // Equal counts as enough: 4/4 is green and 3/4 is red.
    label->setColor(held < needed ? kShort : kEnough);
    label->setText(std::to_string(held) + "/" + std::to_string(needed));
}

} // namespace StoneLook
