/*
 * Builds the hero screen as a tree under one root: a full-size background, a body with three
 * columns, then the popups. Build puts the hub on the root and fills its pointers as the template
 * functions return their controllers, so parts that were built apart meet in the hub. Order
 * matters twice: a function that takes another part runs after the one that makes it, and later
 * siblings draw over earlier ones. The stats column is filled here by Stats, which pairs a viewer
 * holding the texts and buttons with a controller on the same object.
 */
#include "hero_screens/upgrade/UpgradeTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/core/ui/ScaleToFit.h"
#include "hero_screens/equipment/AutoEquipmentController.h"
#include "hero_screens/equipment/EquipmentController.h"
#include "hero_screens/equipment/EquipmentTemplate.h"
#include "hero_screens/equipment/PanelDetailEquipController.h"
#include "hero_screens/heroes/AniHeroDemo.h"
#include "hero_screens/heroes/DetailHeroController.h"
#include "hero_screens/heroes/HeroPanelsTemplate.h"
#include "hero_screens/heroes/PanelHeroController.h"
#include "hero_screens/heroes/PanelListHeroController.h"
#include "hero_screens/heroes/SkillAndInventoryController.h"
#include "hero_screens/skills/PanelDetailSkillController.h"
#include "hero_screens/skills/PanelSkillController.h"
#include "hero_screens/skills/PanelUnlockSkillController.h"
#include "hero_screens/skills/SkillsTemplate.h"
#include "hero_screens/skins/PanelDetailSkinController.h"
#include "hero_screens/skins/PanelSkinController.h"
#include "hero_screens/skins/SkinsTemplate.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/StatsHeroController.h"
#include "hero_screens/upgrade/StatsHeroViewer.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "hero_screens/upgrade/UpgradeParts.h"

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

namespace {

// A column of the screen's body, centred on x from its centre.
engine::Object& Column(engine::Object& body, const char* name, float x, float width) {
    // The columns keep apart only through the numbers passed in. On the body, 1920 wide and
    // centred on 0, they span -945 to -385, -365 to 175 and 185 to 945, so widening one means
    // moving its neighbours.
    ui::Image& column = ui::createBox(name, body, {width, 900.f}, ui::Palette::kPanel, {x, 0.f});
    return column.object();
}

// Adds the viewer first and fills its references before the controller joins the same object, so
// the controller starts out beside a viewer that is already complete.
StatsHeroController& Stats(engine::Object& column) {
    engine::Object& root = ui::createNode("Stats", column, {520.f, 880.f}).object();
    StatsHeroViewer& viewer = root.addComponent<StatsHeroViewer>();
    UpgradeParts::Label("Title", root, {500.f, 70.f}, 48.f, "STATS", ui::Palette::kTitle, {0.f, 390.f});
    // Each row carries the addresses of the viewer fields that receive its texts, so the loop can
    // fill them without knowing the stat. A null up means the stat shows no growth per level:
    // CRITICAL and SPEED get only a name and a value.
    const struct {
        const char* name;
        engine::Ref<ui::Text>* value;
        engine::Ref<ui::Text>* up;
    } rows[] = {{"HP", &viewer.txtHp, &viewer.txtHpUp},
                {"DAMAGE", &viewer.txtDamage, &viewer.txtDamageUp},
                {"DEFENSE", &viewer.txtDefense, &viewer.txtDefenseUp},
                {"CRITICAL", &viewer.txtCritical, nullptr},
                {"SPEED", &viewer.txtSpeed, nullptr}};
    // Rows are 84 high at a pitch of 100, which leaves gaps of 16: y runs 290, 190, 90, -10, -110.
    // The last row ends at -152, above the upgrade button centred at -230; a sixth row at -210
    // would run into it.
    float y = 290.f;
    for (const auto& row : rows) {
        ui::Image& line = ui::createBox(row.name, root, {500.f, 84.f}, ui::Palette::kPanelLight, {0.f, y});
        ui::Text& name = UpgradeParts::Label("Name", line.object(), {190.f, 76.f}, 36.f, row.name, ui::Palette::kTitle, {},
                                        engine::TextAlign::MiddleLeft);
        ui::place(name.rectTransform(), {20.f, 0.f}, ui::Anchor::kLeft);
        ui::Text& value = UpgradeParts::Label("Value", line.object(), {170.f, 76.f}, 40.f, "", Color::white(), {60.f, 0.f});
        *row.value = &value;
        if (row.up) {
            ui::Text& up = UpgradeParts::Label("Up", line.object(), {100.f, 76.f}, 36.f, "", Color{0.55f, 0.9f, 0.55f, 1.f}, {},
                                          engine::TextAlign::MiddleRight);
            ui::place(up.rectTransform(), {-16.f, 0.f}, ui::Anchor::kRight);
            *row.up = &up;
        }
        y -= 100.f;
    }
    viewer.btnUpgradeHero = &UpgradeParts::UpgradeButton(root, {0.f, -230.f});
    viewer.btnSelectHero = &UpgradeParts::Button("Select", root, {320.f, 110.f}, ui::ButtonRole::kPrimary, "SELECT",
                                                 {0.f, -370.f});
    return root.addComponent<StatsHeroController>();
}

} // namespace

namespace UpgradeTemplate {

void Build(engine::Object& root) {
    ui::rectTransformOf(root).stretchToParent();
    ui::createBox("Background", root, {}, Color{0.07f, 0.08f, 0.11f, 1.f}).rectTransform().stretchToParent();

    // The three columns below the lobby's top bar, scaled down together where the window is short.
    engine::Object& body = ui::createNode("Body", root, {1920.f, 900.f}).object();
    body.addComponent<ScaleToFit>();
    engine::Object& heroes = Column(body, "HeroColumn", -665.f, 560.f);
    engine::Object& stats = Column(body, "StatsColumn", -95.f, 540.f);
    engine::Object& equipment = Column(body, "EquipmentColumn", 565.f, 760.f);

    UpgradeController& hub = root.addComponent<UpgradeController>();
    hub.panelHeroController = &HeroPanelsTemplate::BuildCards(heroes);
    // BuildDetail hands the preview back through its second argument, so the hub's pointer is set
    // only after that call.
    AniHeroDemo* preview = nullptr;
    hub.detailHeroController = &HeroPanelsTemplate::BuildDetail(heroes, preview);
    hub.aniHeroDemo = preview;
    hub.panelListHeroController = &HeroPanelsTemplate::BuildPortrait(heroes);
    hub.statHeroController = &Stats(stats);

    // The tabs' panels share the column under the tab bar; the popups they open are the screen's.
    engine::Object& popups = ui::createNode("Popups", root, {}).object();
    ui::rectTransformOf(popups).stretchToParent();
    EquipmentController& list = EquipmentTemplate::BuildList(equipment);
    // The skill list is given the popups node as well as its column, which is why that node is
    // made before the tab panels.
    PanelSkillController& skills = SkillsTemplate::BuildList(equipment, popups);
    PanelSkinController& skins = SkinsTemplate::BuildList(equipment);
    // The three panels lie on top of one another, 108 below the column's top. The tab bar is
    // placed 12 below the top, so it has 96 units of height before it touches them; a taller bar
    // needs a new offset here.
    for (engine::Object* panel : {&list.object(), &skills.object(), &skins.object()}) {
        ui::place(ui::rectTransformOf(*panel), {0.f, -108.f}, ui::Anchor::kTop);
    }
    // The tabs take all three panels by reference, so they can only be built once the lists exist.
    hub.skillAndInventoryController = &HeroPanelsTemplate::BuildTabs(equipment, skills, list, skins);
    ui::place(ui::rectTransformOf(hub.skillAndInventoryController->object()), {0.f, -12.f}, ui::Anchor::kTop);

    // Popups last: they draw over the columns.
    hub.detailEquipController = &EquipmentTemplate::BuildDetail(root, false);
    hub.equipSelectedController = &EquipmentTemplate::BuildDetail(root, true);
    hub.autoEquipController = &EquipmentTemplate::BuildAutoEquip(root);
    // The swap controller is dereferenced here, so SkillsTemplate::BuildList must have set it
    // before this call.
    hub.detailSkillController = &SkillsTemplate::BuildDetail(root, *skills.swapSkillController);
    hub.panelUnlockSkillController = &SkillsTemplate::BuildUnlocked(root);
    hub.detailSkinController = &SkinsTemplate::BuildDetail(root);
    // The swap panel opens from the skill detail too, so it draws over it.
    popups.transform().setAsLastSibling();
}

} // namespace UpgradeTemplate
