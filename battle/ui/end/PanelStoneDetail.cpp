/*
 * Fills one stone entry, skipping any widget that is not set, with the star sprite looked up by
 * the stone's rarity.
 */
#include "battle/ui/end/PanelStoneDetail.h"

#include "battle/ui/ScreenHelpers.h"
#include "engine/ui/Image.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/Stone.h"

void PanelStoneDetail::Init(const Stone& stone, int amount) {
    if (engine::ui::Image* icon = imageStone.get()) icon->setSpriteName(stone.icon);
    if (engine::ui::Image* star = imageStar.get()) {
        const auto& stars = GameDatabase::Instance().dataResource.spriteRarityStar;
        const auto it = stars.find(stone.Rarity);
        // A rarity without a table entry sets an empty sprite name, so no earlier star's name is
        // kept.
        star->setSpriteName(it != stars.end() ? it->second : std::string{});
    }
    BattleScreen::SetText(textAmount, std::to_string(amount));
}
