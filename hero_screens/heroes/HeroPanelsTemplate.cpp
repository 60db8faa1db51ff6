/*
 * Builds the hero panels in code: each function creates nodes under a given parent, adds the
 * controller and fills its references to the widgets just made. Nothing here loads hero data or
 * calls the controllers' Init, so the caller does that once the references are in place. The card
 * builder fills a single card, whereas the row only names the card template, which its controller
 * instantiates later for each hero.
 */
#include "hero_screens/heroes/HeroPanelsTemplate.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIBuilder.h"
#include "hero_screens/HeroScreenTemplates.h"
#include "hero_screens/equipment/EquipItemTemplate.h"
#include "hero_screens/equipment/EquipSelectedItem.h"
#include "hero_screens/equipment/EquipmentController.h"
#include "hero_screens/equipment/EquipmentViewer.h"
#include "hero_screens/heroes/AniHeroDemo.h"
#include "hero_screens/heroes/DetailHeroController.h"
#include "hero_screens/heroes/HeroItem.h"
#include "hero_screens/heroes/PanelHeroController.h"
#include "hero_screens/heroes/PanelListHeroController.h"
#include "hero_screens/heroes/SkillAndInventoryController.h"
#include "hero_screens/skills/PanelSkillController.h"
#include "hero_screens/skins/PanelSkinController.h"
#include "hero_screens/upgrade/UpgradeParts.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/ui/AbsNotify.h"

#include <string>

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

namespace {

constexpr Vec2 kCard{160.f, 190.f};

// A tab's badge, kept with the bar's badges.
void TabBadge(std::string_view path, engine::Object& on, SkillAndInventoryController& tabs) {
    // No badge may come back, and then nothing is added to the list.
    if (AbsNotify* notify = UpgradeParts::TabBadge(path, on)) tabs.notifies.emplace_back(notify);
}

} // namespace

namespace HeroPanelsTemplate {

void BuildCard(engine::Object& root, HeroItem& card) {
    ui::rectTransformOf(root).setSizeDelta(kCard);
    // The visible card is a child of the root, so enlarging it when viewed leaves the root's 160
    // by 190, which the row lays out, unchanged.
    ui::Image& body = ui::createBox("Body", root, kCard, ui::Palette::kPanelLight);
    body.setRaycastTarget(true);
    card.panelDetail = &body.rectTransform();
    card.btnChooseHero = &body.object().addComponent<ui::Button>();
    // At 172 by 202 the frame is 12 units larger than the card each way, so its edge shows around
    // it.
    ui::Image& chosen = ui::createBox("Chosen", body.object(), {kCard.x + 12.f, kCard.y + 12.f}, ui::Palette::kTitle);
    // First among the children, so the portrait, plate and lock are drawn over it.
    chosen.transform().setSiblingIndex(0);
    chosen.object().setActive(false);
    card.iconSelectHero = &chosen.object();
    ui::Image& portrait = ui::createImage("Portrait", body.object(), {140.f, 140.f});
    portrait.setPreserveAspect(true);
    // Lets taps through to the body, which carries the button.
    portrait.setRaycastTarget(false);
    card.imageIconHero = &portrait;
    card.posIconNormale = {0.f, 14.f, 0.f};
    // The portrait rises 4 units when the card is viewed.
    card.posIconSelected = {0.f, 18.f, 0.f};
    // Replaces the field's default of 1.1; the viewed body measures 172.8 by 205.2.
    card.scaleSelected = {1.08f, 1.08f, 1.f};
    ui::Image& plate = ui::createBox("Level", body.object(), {kCard.x - 20.f, 50.f}, ui::Palette::kBanner, {0.f, 4.f},
                                     ui::Anchor::kBottom);
    card.panelLevelHero = &plate.object();
    card.txtLevelHero = &UpgradeParts::Label("Text", plate.object(), {kCard.x - 30.f, 46.f}, 36.f, "");
    ui::Image& lock = ui::createSpriteImage("Lock", body.object(), {70.f, 70.f}, "Sprites/UI/Lock");
    lock.setRaycastTarget(false);
    card.imageLock = &lock;
    ui::Image& current = ui::createSpriteImage("Current", body.object(), {48.f, 48.f}, "Sprites/UI/StarOn");
    ui::place(current.rectTransform(), {-4.f, -4.f}, ui::Anchor::kTopLeft);
    current.setRaycastTarget(false);
    // Hidden until SetCurrentHero finds that this is the battle hero.
    current.object().setActive(false);
    card.iconCurrentHero = &current.object();
}

PanelHeroController& BuildCards(engine::Object& parent) {
    // Three cards take 3 * 160 + 2 * 20 = 520 units, which fits the width of 540.
    engine::Object& root = ui::createNode("Heroes", parent, {540.f, 210.f}, {0.f, -10.f}, ui::Anchor::kTop).object();
    ui::HorizontalLayoutGroup& row = root.addComponent<ui::HorizontalLayoutGroup>();
    row.setSpacing(20.f);
    row.setChildAlignment(engine::TextAlign::MiddleCenter);
    // The row only positions the cards; with size control off they keep the size set by BuildCard.
    row.setChildControlWidth(false);
    row.setChildControlHeight(false);
    PanelHeroController& cards = root.addComponent<PanelHeroController>();
    cards.heroItemPrefab = std::string(HeroScreenTemplates::HERO_ITEM);
    // The cards become children of the row itself, so the layout group arranges them.
    cards.transElementParent = &root;
    return cards;
}

PanelListHeroController& BuildPortrait(engine::Object& parent) {
    engine::Object& root = ui::createNode("Portrait", parent, {100.f, 100.f}, {24.f, -236.f}, ui::Anchor::kTopLeft).object();
    ui::Image& icon = ui::createImage("Icon", root, {96.f, 96.f});
    icon.setPreserveAspect(true);
    PanelListHeroController& list = root.addComponent<PanelListHeroController>();
    list.iconHero = &icon;
    return list;
}

// Hands the new preview back through the reference parameter; its Init is still to be called, as
// it needs the upgrade hub.
DetailHeroController& BuildDetail(engine::Object& parent, AniHeroDemo*& preview) {
    engine::Object& root = ui::createNode("Detail", parent, {560.f, 640.f}, {0.f, -230.f}, ui::Anchor::kTop).object();
    DetailHeroController& detail = root.addComponent<DetailHeroController>();
    detail.txtNameHero = &UpgradeParts::Label("Name", root, {320.f, 64.f}, 50.f, "", ui::Palette::kTitle, {0.f, 288.f});
    detail.txtLevelHero = &UpgradeParts::Label("Level", root, {300.f, 50.f}, 40.f, "", Color::white(), {0.f, 236.f});

    ui::RectTransform& stage = ui::createNode("Preview", root, {300.f, 420.f}, {0.f, -40.f});
    ui::SkeletonGraphic& graphic = stage.object().addComponent<ui::SkeletonGraphic>();
    graphic.scale = 120.f;
    stage.setPivot({0.5f, 0.1f});
    // Replaces the position given at creation, now that the pivot sits a tenth of the way up. With
    // a height of 420 the stage runs from 42 below -200 to 378 above it, that is from -242 to 178.
    stage.setAnchoredPosition({0.f, -200.f});
    preview = &stage.object().addComponent<AniHeroDemo>();
    // A fully transparent image gives the button an area to hit; from -240 to 180 it covers nearly
    // the same height as the stage.
    ui::Image& tap = ui::createImage("Tap", root, {300.f, 420.f}, Color{0.f, 0.f, 0.f, 0.f});
    tap.rectTransform().setAnchoredPosition({0.f, -30.f});
    preview->buttonHero = &tap.object().addComponent<ui::Button>();

    // The cells are shown 20 units smaller than the size their template is built at.
    const float size = EquipItemTemplate::kSize - 20.f;
    int i = 0;
    for (EQUIPMENT_TYPE slot : kEquipmentSlots) {
        // The first three cells go down the left side and the next three down the right. For i = 4
        // that gives x = 200 and the second row, y = 120 - (size + 20).
        const float x = i < 3 ? -200.f : 200.f;
        const float y = 120.f - static_cast<float>(i % 3) * (size + 20.f);
        engine::Object* made = engine::Templates::instantiate(HeroScreenTemplates::EQUIP_SELECTED_ITEM, &root);
        EquipItem* cell = made ? made->getComponent<EquipItem>() : nullptr;
        // A cell that could not be made is left out of the map and does not use up a position,
        // because i advances only at the end.
        if (!cell) continue;
        ui::rectTransformOf(*made).setAnchoredPosition({x, y});
        // Scaling shrinks the cell's contents together with its frame, which a smaller size alone
        // would not do.
        made->transform().setLocalScale({size / EquipItemTemplate::kSize, size / EquipItemTemplate::kSize, 1.f});
        cell->EquipType = slot;
        detail.equipments[slot] = cell;
        ++i;
    }
    detail.effectUpgrade = &UpgradeParts::Badge(root, 1.f, {});
    return detail;
}

// The three panels must exist already: the tabs keep references to them, and the equipment panel
// is also searched for its list so that the "all" filter can carry a badge.
SkillAndInventoryController& BuildTabs(engine::Object& parent, PanelSkillController& skills, EquipmentController& equipment,
                                       PanelSkinController& skins) {
    engine::Object& root = ui::createNode("Tabs", parent, {740.f, 84.f}, {0.f, 0.f}, ui::Anchor::kTop).object();
    ui::ToggleGroup& group = root.addComponent<ui::ToggleGroup>();
    SkillAndInventoryController& tabs = root.addComponent<SkillAndInventoryController>();
    // Each Tab call puts its caption here, so it has to be copied to its field before the next
    // call overwrites it.
    ui::Text* label = nullptr;
    tabs.btnSkill = &UpgradeParts::Tab(root, "SKILLS", -250.f, group, label);
    tabs.textSkill = label;
    tabs.btnInventory = &UpgradeParts::Tab(root, "EQUIPMENT", 0.f, group, label);
    tabs.textInventory = label;
    tabs.btnSkin = &UpgradeParts::Tab(root, "SKINS", 250.f, group, label);
    tabs.textSkin = label;
    tabs.colorTextOn = Color::white();
    tabs.colorTextOff = Color{0.8f, 0.83f, 0.9f, 1.f};
    tabs.skillController = &skills;
    tabs.equipController = &equipment;
    tabs.skinController = &skins;
    namespace Path = GameConfig::GamePath;
    // The badges hang on the tab buttons, so they come after all three have been created.
    TabBadge(Path::NOTIFY_SKILL_TOGGLE, tabs.btnSkill->object(), tabs);
    TabBadge(Path::NOTIFY_EQUIP_TOGGLE, tabs.btnInventory->object(), tabs);
    // The whole inventory, worn pieces too, on the list's "all" filter.
    if (EquipmentViewer* list = equipment.getComponent<EquipmentViewer>(); list && list->btnFilterAll) {
        // Skipped when the equipment panel has no viewer or the viewer has no such filter.
        TabBadge(Path::NOTIFY_EQUIP_INVENTORY, list->btnFilterAll->object(), tabs);
    }
    TabBadge(Path::NOTIFY_SKIN_TOGGLE, tabs.btnSkin->object(), tabs);
    return tabs;
}

} // namespace HeroPanelsTemplate
