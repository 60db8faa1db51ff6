/*
 * Shows one equipment piece in the popup's widgets and wires its buttons straight to the
 * controller's click handlers. InitFirst has to run before the buttons do anything; after that the
 * controller calls the setters when a piece is opened or its level changes. Stat rows, rarity
 * colours and effect templates are looked up at each call, and a missing one is skipped, so the
 * rest of the popup still updates.
 */
#include "hero_screens/equipment/PanelDetailEquipViewer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "hero_screens/equipment/PanelDetailEquipController.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/InfoUpgradeItem.h"

#include <algorithm>

void PanelDetailEquipViewer::InitFirst(PanelDetailEquipController& controller) {
    detailEquipController = &controller;
    // The upgrade button sits inside a ButtonUpgrade, so the inner button is wired, and only when
    // that wrapper is bound.
    if (ButtonUpgrade* upgrade = btnUpgrade.get()) ScreenParts::Wire(upgrade->button, &controller, &PanelDetailEquipController::OnClickUpgrade);
    ScreenParts::Wire(btnRemove, &controller, &PanelDetailEquipController::OnClickRemove);
    ScreenParts::Wire(btnSelect, &controller, &PanelDetailEquipController::OnClickSelect);
    ScreenParts::Wire(btnClose, &controller, &PanelDetailEquipController::OnClickClose);
}

void PanelDetailEquipViewer::SetNameEquip(const std::string& name) {
    ScreenParts::SetText(txtNameEquip, name);
}

void PanelDetailEquipViewer::SetRarity(RARITY rarity) {
    const DataResource& data = GameDatabase::Instance().dataResource;
    // Data may miss a rarity: that widget keeps its look.
    if (auto c = data.colorRarities.find(rarity); c != data.colorRarities.end() && panelRarity) panelRarity->setColor(c->second);
    if (auto f = data.spriteRarityFrames.find(rarity); f != data.spriteRarityFrames.end() && frameEquip) {
        frameEquip->setSpriteName(f->second);
    }
    if (engine::ui::Text* text = txtRarity.get()) {
        if (auto c = data.colorTextRarity.find(rarity); c != data.colorTextRarity.end()) text->setColor(c->second);
        // The enum's own name serves as the label, with underscores turned into spaces, so A_B
        // reads as A B. It is set even when the rarity has no text colour.
        std::string name(toString(rarity));
        std::replace(name.begin(), name.end(), '_', ' ');
        text->setText(name);
    }
}

void PanelDetailEquipViewer::SetIconEquip(const std::string& sprite) {
    if (engine::ui::Image* icon = imageEquip.get()) icon->setSpriteName(sprite);
}

void PanelDetailEquipViewer::SetLevelEquip(int level) {
    ScreenParts::SetText(txtLevel, formatText(GameString::LEVEL_CURRENT, level));
}

void PanelDetailEquipViewer::SetInfoStats(TYPE_UPGRADE type, float para, float paraUp) {
    auto row = infoUpgrade.find(type);
    if (row == infoUpgrade.end() || !row->second) return;
    InfoUpgradeItem& info = *row->second;
    // A stat that is zero now but grows still counts: value 0 with growth 3 shows the row, 0 with
    // 0 hides it. The active flag is written both ways because the same rows serve the next piece,
    // which may have the stat.
    const bool shown = para != 0.f || paraUp != 0.f;
    info.object().setActive(shown);
    if (!shown) return;
    if (type == TYPE_UPGRADE::CRITICAL) {
        // Critical arrives as a fraction, 0.05 for 5 percent points, so it needs the percent form;
        // the other stats are plain amounts.
        info.InitPercent(para, paraUp);
    } else {
        info.Init(para, paraUp);
    }
}

void PanelDetailEquipViewer::SetPriceUpgrade(int price) {
    if (ButtonUpgrade* upgrade = btnUpgrade.get()) upgrade->Init(price);
}

void PanelDetailEquipViewer::SetStateUpgrade(bool canUpgrade) {
    if (ButtonUpgrade* upgrade = btnUpgrade.get()) upgrade->SetStateButton(canUpgrade);
}

void PanelDetailEquipViewer::ShowEffectUpgrade(RARITY rarity) {
    auto effect = effectUpgrade.find(rarity);
    engine::ui::Image* frame = frameEquip.get();
    // A rarity without a template, or a popup without a frame to place it on, simply plays no
    // effect.
    if (effect == effectUpgrade.end() || !frame) return;
    engine::Object* made = SimplePool::Spawn(effect->second, frame->transform().position(), 0.f);
    if (!made) return;
    // Parented to the frame so that the effect follows it when the popup moves.
    made->transform().setParent(&frame->transform(), true);
    made->setActive(true);
}
