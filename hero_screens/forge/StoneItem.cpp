/*
 * Holds what the stone cells share: which stone a cell shows, its count and its look. InitStone
 * sets them through SetLevel and SetEquip, and ResetEquiment puts the empty look back. The stone
 * pointer and idStone move together, null going with 0.
 */
#include "hero_screens/forge/StoneItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "hero_screens/forge/StoneLook.h"

#include <string>

// OnClickEquip is virtual, so this one wiring reaches whichever override the cell has.
void StoneItem::InitFirst() { ScreenParts::Wire(btnStone, this, &StoneItem::OnClickEquip); }

void StoneItem::InitStone(const Stone& record) {
    // Only the address is kept, so the record must outlive the cell's use of it.
    stone = &record;
    idStone = record.ID;
    SetLevel(StoneLook::Held(record.ID));
    SetEquip(record);
}

void StoneItem::InitStone(int id) {
    if (const Stone* record = GameDatabase::Instance().stoneManager.GetStoneByID(id)) {
        InitStone(*record);
    } else {
        ResetEquiment();
    }
}

void StoneItem::SetLevel(int count) {
    level = count;
    if (engine::ui::Text* text = txtLevel.get()) {
        // Undoes the disabling in ResetEquiment when a cell is filled again.
        text->setEnabled(true);
        text->setText(std::to_string(count));
    }
}

void StoneItem::SetEquip(const Stone& record) {
    if (engine::ui::Image* icon = imageStone.get()) icon->setEnabled(true);
    StoneLook::Show(record, imageStone, imageFrame, imageStar);
    const auto& colours = GameDatabase::Instance().dataResource.colorRarities;
    // A tier with no colour entry leaves the plate as it was.
    if (auto colour = colours.find(record.Rarity); colour != colours.end()) {
        if (engine::ui::Image* plate = panelLevel.get()) plate->setColor(colour->second);
    }
}

void StoneItem::OnUpgradeStone(int id) {
    if (id == idStone) SetLevel(StoneLook::Held(id));
}

void StoneItem::ResetEquiment() {
    if (engine::ui::Text* text = txtLevel.get()) text->setEnabled(false);
    ScreenParts::Show(panelLevel, false);
    if (engine::ui::Image* icon = imageStone.get()) icon->setEnabled(false);
    ScreenParts::ShowSprite(imageFrame, GameDatabase::Instance().dataResource.frameDefault);
    stone = nullptr;
    idStone = 0;
}
