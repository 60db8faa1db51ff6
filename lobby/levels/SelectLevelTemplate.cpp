/*
 * Builds the level map panel in code and registers it as a template. BuildSelectLevel lays out the
 * map on the root and then adds the two popups, while the helpers above it make the repeated
 * parts. The created buttons, texts and images are stored in the fields of SelectLevelViewer,
 * PanelLevel and RewardStarClaim, which work on them later. The manager is added last and linked
 * to the viewer. The map's buttons get no click handler here; the viewer hooks them up when it is
 * initialised.
 */
#include "lobby/levels/SelectLevelTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/counters/ItemUIShow.h"
#include "foundation/data/GameDatabase.h"
#include "lobby/levels/EntryParts.h"
#include "lobby/levels/LevelItem.h"
#include "lobby/levels/PanelLevel.h"
#include "lobby/levels/RewardStarClaim.h"
#include "lobby/levels/SelectLevelManager.h"
#include "lobby/levels/SelectLevelViewer.h"
#include "lobby/widgets/HideAfter.h"
#include "lobby/widgets/LobbyWindow.h"

#include <string>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;
namespace ui = engine::ui;
using Quillor::SelectLevel::LevelItem;

constexpr Vec2 kMap{1840.f, LobbyWindow::kMaxHeight};
constexpr Vec2 kLevelButton{220.f, 200.f};

// The three won stars of a button or a popup, each shown while won.
std::array<engine::Ref<engine::Object>, 3> Stars(engine::Object& parent, float size, float y) {
    const std::string& sprite = GameDatabase::Instance().dataResource.starSelect;
    std::array<engine::Ref<engine::Object>, 3> stars;
    // The won star is a child of the empty one, so hiding it leaves the empty star in view.
    // Positions are spaced 1.1 sizes apart round the centre: at size 54 they are -59.4, 0 and
    // 59.4.
    for (int k = 0; k < 3; ++k) {
        const std::string off = GameDatabase::Instance().dataResource.starUnSelect;
        ui::Image& back = ui::createSpriteImage("StarOff", parent, {size, size}, off);
        back.rectTransform().setAnchoredPosition({(static_cast<float>(k) - 1.f) * size * 1.1f, y});
        ui::Image& star = ui::createSpriteImage("Star", back.object(), {size, size}, sprite);
        stars[static_cast<std::size_t>(k)] = &star.object();
    }
    return stars;
}

// Builds button i of the grid, counted from 0, in two rows of five. Columns are 244 units apart
// (220 wide plus a gap of 24), so i = 0 lies at x -488 and i = 4 at 488; i = 5 starts the lower
// row at -488 again.
LevelItem& Level(engine::Object& grid, int i) {
    const float x = (static_cast<float>(i % 5) - 2.f) * (kLevelButton.x + 24.f);
    const float y = i < 5 ? 120.f : -120.f;
    ui::Image& face = createBox("Level" + std::to_string(i + 1), grid, kLevelButton, Color::white(), {x, y});
    face.setRaycastTarget(true);
    LevelItem& item = face.object().addComponent<LevelItem>();
    item.face = &face;
    item.btnLevel = &face.object().addComponent<ui::Button>();
    // The number and the stars are children of Open, so they go with it when it is turned off;
    // Locked is a separate node beside it with the lock.
    engine::Object& open = createNode("Open", face.object(), kLevelButton).object();
    item.txtLevel = &createText("Level", open, {200.f, 80.f}, 56.f, "", Palette::kPanel, {0.f, 30.f});
    item.imageStar = Stars(open, 54.f, -55.f);
    item.canvasStateOpen = &open;
    ui::Image& lock = createBox("Locked", face.object(), kLevelButton, Palette::kLock);
    ui::createSpriteImage("Lock", lock.object(), {90.f, 90.f}, GameDatabase::Instance().dataResource.spriteLock);
    item.canvasStateClose = &lock.object();
    return item;
}

// A difficulty button with its selected mark and, for the harder ones, its unlock text.
ui::Button& Mode(engine::Object& column, const char* caption, float y, engine::Ref<engine::Object>& mark,
                 engine::Ref<ui::Text>* unlock) {
    // The mark is 20 units larger than the button in both directions and shares its centre, so it
    // reaches 10 units beyond each edge.
    ui::Image& marker = createBox("Selected", column, {250.f, 120.f}, Palette::kTitle, {0.f, y});
    mark = &marker.object();
    ui::Button& button = createTextButton(caption, column, {230.f, 100.f}, ButtonRole::kNeutral, caption, {0.f, y});
    if (unlock) *unlock = &createText("Unlock", button.object(), {270.f, 40.f}, 34.f, "", Color::white(), {0.f, -66.f});
    return button;
}

// Builds chest k, counted from 0, and stores its animator and claimed mark in the viewer under the
// same k. The chests stand 280 units apart, at x -140, 140 and 420.
ui::Button& Chest(SelectLevelViewer& viewer, engine::Object& bar, int k) {
    const float x = -420.f + static_cast<float>(k + 1) * 280.f;
    ui::Image& box = createBox("Chest" + std::to_string(k), bar, {130.f, 100.f}, Palette::kGold, {x, 20.f});
    box.setRaycastTarget(true);
    ui::Button& button = box.object().addComponent<ui::Button>();
    // The label is worked out from k as 10, 20 or 30, while the viewer asks
    // LevelRules::StarsNeeded when a chest is ready, so the two have to agree.
    createText("Stars", box.object(), {130.f, 44.f}, 36.f, std::to_string(10 * (k + 1)), Palette::kPanel);
    engine::Animator& anim = box.object().addComponent<engine::Animator>();
    engine::Transform* scaled = &box.transform();
    engine::AnimationClip normal;
    normal.addCurve([scaled](float s) { scaled->setLocalScale({s, s, 1.f}); }, {{0.f, 1.f}});
    engine::AnimationClip ready;
    ready.duration = 0.8f;
    ready.loop = true;
    // The pulse rises to 1.15 at half time and is back at 1 after 0.8, so the loop has no jump.
    ready.addCurve([scaled](float s) { scaled->setLocalScale({s, s, 1.f}); }, {{0.f, 1.f}, {0.4f, 1.15f}, {0.8f, 1.f}});
    // The viewer plays the states by these names, so a new name has to be changed there too.
    anim.addState("Normal", std::move(normal));
    anim.addState("Ready", std::move(ready));
    anim.setDefaultState("Normal");
    viewer.starAnim[static_cast<std::size_t>(k)] = &anim;
    ui::Image& check = createBox("Claimed", box.object(), {56.f, 56.f}, Palette::kPanel, {50.f, 40.f});
    createText("Tick", check.object(), {56.f, 56.f}, 40.f, "OK", Color::white());
    viewer.iconCheckStar[static_cast<std::size_t>(k)] = &check.object();
    return button;
}

void BuildStarClaim(SelectLevelViewer& viewer, engine::Object& root) {
    engine::Object& popup = ui::createUIObject("RewardStarClaim", root, {}).object();
    engine::Object& body = LobbyWindow::Create(popup, {760.f, 640.f}, "STAR REWARD");
    RewardStarClaim& claim = popup.addComponent<RewardStarClaim>();
    claim.txtContent = &createText("Content", body, {640.f, 60.f}, 44.f, "", Color::white(), {0.f, 150.f});
    ui::Image& icon = ui::createSpriteImage("Icon", body, {120.f, 120.f}, "");
    icon.rectTransform().setAnchoredPosition({0.f, 20.f});
    claim.iIcon = &icon;
    claim.txtAmount = &createText("Amount", body, {400.f, 60.f}, 48.f, "", Palette::kGold, {0.f, -80.f});
    ui::Text* caption = nullptr;
    // The label inside the claim button is handed back through caption, so that the popup can
    // change its text along with the button's image.
    claim.btnClaim = &createTextButton("Claim", body, {300.f, 100.f}, ButtonRole::kPrimary, "CLAIM", {0.f, -210.f}, Anchor::kCenter, &caption);
    claim.txtBtnClaim = caption;
    claim.iBtnClaim = claim.btnClaim->object().getComponent<ui::Image>();
    ui::Button& close = ui::createCloseButton("Close", body, 90.f);
    // The offsets are negative because the button is placed from the top right corner, 20 units
    // inwards.
    place(*close.object().getComponent<ui::RectTransform>(), {-20.f, -20.f}, Anchor::kTopRight);
    claim.btnClose = &close;
    viewer.rewardStarClaim = &claim;
}

// One rarity row of a stone list: its colour, its name and its share.
StonePercentDetail OddsRow(engine::Object& list, const char* rarity, Tint colour, int row) {
    // Rows step down by 52 units: 40, -12, -64 and -116. The last one ends at -141, inside the
    // list, whose lower edge is at -165.
    const float y = 40.f - static_cast<float>(row) * 52.f;
    engine::Object& line = createNode(rarity, list, {420.f, 50.f}, {0.f, y}).object();
    createBox("Swatch", line, {30.f, 30.f}, colour, {-190.f, 0.f});
    createText("Rarity", line, {220.f, 48.f}, 34.f, rarity, Color::white(), {-60.f, 0.f}, engine::TextAlign::MiddleLeft);
    return {&line, &createText("Percent", line, {160.f, 48.f}, 34.f, "", Color::white(), {120.f, 0.f})};
}

// Builds one stone list and hands its parts back through the references. holder is optional: pass
// null when the list's object itself is not needed.
void StoneList(engine::Object& body, const char* name, float x, engine::Ref<ui::Text>& range,
               std::array<StonePercentDetail, 4>& rows, engine::Object** holder) {
    ui::Image& list = createBox(name, body, {460.f, 330.f}, Palette::kPanelLight, {x, -75.f});
    createText("Heading", list.object(), {440.f, 48.f}, 36.f, name, Palette::kTitle, {0.f, 135.f});
    range = &createText("Range", list.object(), {440.f, 48.f}, 34.f, "", Color::white(), {0.f, 88.f});
    // Names and colours are matched by position, and rows takes the same order, so Common is row 0
    // and Epic row 3.
    const char* rarities[] = {"Common", "Rare", "Super rare", "Epic"};
    const Tint colours[] = {Palette::kNeutral, Palette::kRare, Palette::kSuperRare, Palette::kEpic};
    for (int i = 0; i < 4; ++i) rows[static_cast<std::size_t>(i)] = OddsRow(list.object(), rarities[i], colours[i], i);
    if (holder) *holder = &list.object();
}

// Builds the level popup. Three boxes of 460 stand side by side at x -490, 0 and 490, which leaves
// 30 units between them and 30 to the window's sides.
void BuildLevelPanel(SelectLevelViewer& viewer, engine::Object& root) {
    engine::Object& popup = ui::createUIObject("PanelLevel", root, {}).object();
    engine::Object& body = LobbyWindow::Create(popup, {1500.f, 800.f}, "");
    PanelLevel& panel = popup.addComponent<PanelLevel>();
    panel.txtLevelSelect = &createText("Stage", body, {700.f, 90.f}, 64.f, "", Palette::kTitle, {0.f, 350.f});
    panel.starObj = Stars(body, 70.f, 275.f);
    panel.txtConditionStar2 = &createText("Condition", body, {1000.f, 50.f}, 36.f, "", Color::white(), {0.f, 212.f});
    ui::Image& gold = createBox("Gold", body, {300.f, 70.f}, Palette::kPanelLight, {0.f, 150.f});
    ui::createSpriteImage("Icon", gold.object(), {56.f, 56.f}, GameDatabase::Instance().dataResource.GetRewardIcon(REWARD::GOLD))
        .rectTransform().setAnchoredPosition({-105.f, 0.f});
    panel.textCoinReward = &createText("Value", gold.object(), {200.f, 60.f}, 42.f, "", Palette::kGold, {30.f, 0.f});
    engine::Object* firstClear = nullptr;
    StoneList(body, "First clear", -490.f, panel.textRewardStone, panel.stonePercentReward, &firstClear);
    panel.panelRewardStone = firstClear;
    StoneList(body, "Battle drops", 0.f, panel.textDropStone, panel.stonePercentDrop, nullptr);
    ui::Image& potions = createBox("Potions", body, {460.f, 330.f}, Palette::kPanelLight, {490.f, -75.f});
    // A potion row gives two things: its plus button, stored under the item type, and its counter,
    // added in row order.
    for (const EntryParts::PotionRow& row : EntryParts::PotionRows(potions.object())) {
        panel.btnAddItems[row.type] = row.plus;
        panel.listUIItemShow.push_back(row.counter);
    }
    panel.txtFuelPlay = &EntryParts::EnergyCost(body, {-250.f, -310.f});
    panel.btnPlay = &createTextButton("Play", body, {360.f, 120.f}, ButtonRole::kPrimary, "PLAY", {200.f, -310.f});
    ui::Button& exit = ui::createCloseButton("Close", body, 90.f);
    place(*exit.object().getComponent<ui::RectTransform>(), {-20.f, -20.f}, Anchor::kTopRight);
    panel.btnExit = &exit;
    viewer.panelSelect = &panel;
}

void BuildSelectLevel(engine::Object& root) {
    engine::Object& body = LobbyWindow::Create(root, kMap, "");
    SelectLevelViewer& viewer = root.addComponent<SelectLevelViewer>();
    ui::Image& background = ui::createSpriteImage("Background", body, {kMap.x - 60.f, kMap.y - 60.f}, "");
    background.setRaycastTarget(false);
    viewer.background = &background;
    // The zone's name and the difficulty column sit on plates: the zone pictures are light.
    ui::Image& plate = createBox("ZonePlate", body, {960.f, 96.f}, Palette::kPanel, {0.f, 360.f});
    viewer.txtNameZone = &createText("Zone", plate.object(), {900.f, 90.f}, 60.f, "", Palette::kTitle);
    ui::Image& boss = ui::createSpriteImage("Boss", body, {150.f, 150.f}, "");
    boss.rectTransform().setAnchoredPosition({720.f, 320.f});
    viewer.imageBoss = &boss;

    engine::Object& column = createBox("Modes", body, {290.f, 700.f}, Palette::kPanel, {-760.f, 40.f}).object();
    // The buttons are 150 units apart, which just leaves room for the unlock text. HARD at 75 has
    // its text from 29 down to -11, and the mark of HELL begins at -15.
    viewer.btnModeNormal = &Mode(column, "NORMAL", 225.f, viewer.iconModeNormal, nullptr);
    viewer.btnModeHard = &Mode(column, "HARD", 75.f, viewer.iconModeHard, &viewer.txtModeHardUnlock);
    viewer.btnModeHell = &Mode(column, "HELL", -75.f, viewer.iconModeHell, &viewer.txtModeHellUnlock);
    viewer.btnModeEpic = &Mode(column, "EPIC", -225.f, viewer.iconModeEpic, &viewer.txtModeEpicUnlock);

    engine::Object& grid = createNode("Levels", body, {1300.f, 560.f}, {60.f, 60.f}).object();
    // The order matters: the viewer takes the position in levelItem as the level's place in the
    // zone, so entry 0 must be level 1.
    for (int i = 0; i < 10; ++i) viewer.levelItem.push_back(&Level(grid, i));
    // The marker sits on the button at its centre; its badge shows above it.
    engine::Object& marker = createNode("Current", grid, {10.f, 10.f}).object();
    ui::Image& badge = createBox("Badge", marker, {150.f, 50.f}, Palette::kGold, {0.f, kLevelButton.y / 2.f + 20.f});
    createText("Text", badge.object(), {140.f, 44.f}, 34.f, "HERE", Palette::kPanel);
    viewer.objcurrentLevel = &marker;
    // The viewer picks the colour by the number of the difficulty, so there must be one entry for
    // each LEVEL_DIFFICULT value, in the enum's order.
    viewer.dictColorLevelButton = {engine::Color{0.93f, 0.86f, 0.62f, 1.f}, engine::Color{0.95f, 0.66f, 0.45f, 1.f},
                                   engine::Color{0.92f, 0.5f, 0.5f, 1.f}, engine::Color{0.78f, 0.62f, 0.95f, 1.f}};

    viewer.btnPrevious = &createTextButton("Previous", body, {90.f, 160.f}, ButtonRole::kSecondary, "<", {-590.f, 60.f});
    // The arrows carry a CanvasGroup because the viewer hides them by making them transparent and
    // disabled, not by turning the object off.
    viewer.canvasBtnPrevious = &viewer.btnPrevious->object().addComponent<ui::CanvasGroup>();
    viewer.btnNext = &createTextButton("Next", body, {90.f, 160.f}, ButtonRole::kSecondary, ">", {710.f, 60.f});
    viewer.canvasBtnNext = &viewer.btnNext->object().addComponent<ui::CanvasGroup>();

    ui::Image& bar = createBox("Stars", body, {1300.f, 170.f}, Palette::kPanel, {60.f, -305.f});
    viewer.imageProgressStar = &createBar("Fill", bar.object(), {1100.f, 28.f}, Palette::kGold, {0.f, -55.f});
    viewer.textNumberStar = &createText("Count", bar.object(), {160.f, 60.f}, 44.f, "0", Palette::kGold, {-560.f, 20.f});
    viewer.btnStars10 = &Chest(viewer, bar.object(), 0);
    viewer.btnStars20 = &Chest(viewer, bar.object(), 1);
    viewer.btnStars30 = &Chest(viewer, bar.object(), 2);
    ui::Image& glow = createBox("Effect", body, {kMap.x - 40.f, 12.f}, Palette::kGold, {0.f, -kMap.y / 2.f + 20.f});
    viewer.go_effect = &glow.object();

    ui::Image& notice = createBox("Notice", body, {1100.f, 110.f}, Palette::kBanner, {60.f, -160.f});
    notice.object().addComponent<HideAfter>();
    viewer.txtNotifyPrevent = &createText("Text", notice.object(), {1060.f, 90.f}, 40.f, "", Color::white());
    viewer.panelNotifyPrevent = &notice.object();
    // The notice starts hidden and is turned on by the viewer when a locked level or difficulty is
    // clicked.
    notice.object().setActive(false);

    BuildLevelPanel(viewer, root);
    BuildStarClaim(viewer, root);
    SelectLevelManager& manager = root.addComponent<SelectLevelManager>();
    // Without this link the manager would skip its calls to the viewer and the map would stay
    // undrawn.
    manager.selectLevelViewer = &viewer;
    // Shown as the panel stack makes it: a panel that is not active has closed.
    root.setActive(true);
}

} // namespace

namespace SelectLevelTemplate {

// Hands over the builder without running it. The builder reads sprite names from GameDatabase, so
// the data has to be there by the time a panel is built.
void Register() { engine::Templates::add(std::string(kSelectLevel), BuildSelectLevel); }

} // namespace SelectLevelTemplate
