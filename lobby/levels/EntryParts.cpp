/*
 * Builds two groups of widgets under a parent the caller supplies, and hands back the parts that
 * need behaviour. Nothing is wired here: the plus buttons have no click handler, the counters are
 * not initialised and the cost text is empty until the caller does its share.
 */
#include "lobby/levels/EntryParts.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/core/ui/counters/ItemUIShow.h"
#include "foundation/data/GameDatabase.h"

namespace EntryParts {

using namespace engine::ui;

std::vector<PotionRow> PotionRows(engine::Object& box) {
    createText("Heading", box, {440.f, 48.f}, 36.f, "Potions", Palette::kTitle, {0.f, 135.f});
    // The order of this table is the order of the rows from top to bottom, and of the returned
    // vector.
    const struct {
        ITEM_TYPE type;
        REWARD icon;
    } kinds[] = {{ITEM_TYPE::HP, REWARD::HEALTH_UP}, {ITEM_TYPE::ATTACK, REWARD::DAMAGE_UP}, {ITEM_TYPE::DEFENSE, REWARD::ARMOR_UP}};
    std::vector<PotionRow> rows;
    // Rows step down by 95 from 60, so the three sit at 60, -35 and -130.
    float y = 60.f;
    for (const auto& kind : kinds) {
        engine::Object& line = createNode(toString(kind.type), box, {420.f, 80.f}, {0.f, y}).object();
        createSpriteImage("Icon", line, {64.f, 64.f}, GameDatabase::Instance().dataResource.GetRewardIcon(kind.icon))
            .rectTransform()
            .setAnchoredPosition({-150.f, 0.f});
        Text& count = createText("Count", line, {150.f, 60.f}, 40.f, "0", engine::Color::white(), {-20.f, 0.f});
        ItemUIShowNormal& counter = count.object().addComponent<ItemUIShowNormal>();
        // Set before the row is returned, so the counter knows its potion by the time the caller
        // runs its Init.
        counter.itemType = kind.type;
        Button& plus = createTextButton("Add", line, {90.f, 70.f}, ButtonRole::kGem, "+", {140.f, 0.f});
        rows.push_back({kind.type, &plus, &counter});
        y -= 95.f;
    }
    return rows;
}

Text& EnergyCost(engine::Object& body, engine::Vec2 pos) {
    Image& cost = createBox("Energy", body, {300.f, 80.f}, Palette::kPanelLight, pos);
    createSpriteImage("Icon", cost.object(), {60.f, 60.f}, GameDatabase::Instance().dataResource.GetRewardIcon(REWARD::FUEL))
        .rectTransform()
        .setAnchoredPosition({-100.f, 0.f});
    return createText("Cost", cost.object(), {180.f, 64.f}, 44.f, "", engine::Color::white(), {40.f, 0.f});
}

} // namespace EntryParts
