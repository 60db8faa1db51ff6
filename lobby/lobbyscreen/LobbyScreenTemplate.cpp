/*
 * Builds the lobby screen in code: the hero's stage, the side columns, the free panel, the bottom
 * row and the notice badges. Build puts the view and its controller on one object, stores the made
 * parts in the view and adds the controller to the menu's list. HeroInfo later fills the view's
 * remaining hero fields from a plate in the upper bar. Nothing is wired or started here; that
 * happens in the controller's InitFirst, which expects these parts to be in place.
 */
#include "lobby/lobbyscreen/LobbyScreenTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/enums/GameConfig.h"
#include "engine/core/Templates.h"
#include "foundation/core/ui/AbsNotify.h"
#include "lobby/lobbyscreen/FreeChestController.h"
#include "lobby/lobbyscreen/FreeRewardViewer.h"
#include "lobby/lobbyscreen/LobbyScreenUIController.h"
#include "lobby/menu/UISceneMenuController.h"

#include <string>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;

constexpr Vec2 kSideButton{330.f, 110.f};
// Measured from row to row: with buttons 110 high, it leaves 18 between neighbours.
constexpr float kSideGap = 128.f;

Button& sideButton(engine::Object& parent, const char* name, const char* caption, std::string_view role, int row,
                   Vec2 anchor) {
    // The sign follows the edge, so the button sits 40 inside the screen on either side. Rows go
    // down from y = 250; row 3 is at 250 - 3 x 128 = -134.
    const float x = anchor.x < 0.5f ? 40.f : -40.f;
    return createTextButton(name, parent, kSideButton, role, caption, {x, 250.f - kSideGap * static_cast<float>(row)}, anchor);
}

// A badge template placed on a button's corner.
void badge(const std::string_view path, Button& on, LobbyScreenView& view) {
    engine::Object* made = engine::Templates::instantiate(path, &on.object());
    // Without a template the button simply has no badge.
    if (!made) return;
    place(rectTransformOf(*made), {-6.f, -6.f}, Anchor::kTopRight);
    // Registered badges get their Init from LobbyScreenView::InitConstant. A template without an
    // AbsNotify still shows on the button but is not registered.
    if (AbsNotify* notify = made->getComponent<AbsNotify>()) view.notifies.emplace_back(notify);
}

// A free button: its ready caption, and its countdown while the wait runs.
template <typename Viewer>
Viewer& freeButton(engine::Object& parent, const char* name, const char* caption, const std::string& icon, int row,
                   engine::Ref<Button>& button) {
    // The button's own caption stays empty because two separate texts, ready and countdown, take
    // turns in its place.
    Button& made = sideButton(parent, name, "", ButtonRole::kGold, row, Anchor::kRight);
    // Hands the button back through the reference, so that the view can wire its tap.
    button = &made;
    Image& picture = createSpriteImage("Icon", made.object(), {84.f, 84.f}, icon);
    picture.setType(ImageType::Simple);
    picture.setPreserveAspect(true);
    // The icon takes no raycasts, which leaves the tap to the button beneath it.
    picture.setRaycastTarget(false);
    place(picture.rectTransform(), {12.f, 0.f}, Anchor::kLeft);
    // Goes on the button's own object, because the free controllers look for their viewer with
    // getComponent on the object they share.
    Viewer& viewer = made.object().addComponent<Viewer>();
    viewer.btnFreeChest = &made;
    Text& ready = createText("Ready", made.object(), {210.f, 70.f}, 44.f, caption, Color::white(), {}, engine::TextAlign::MiddleCenter);
    place(ready.rectTransform(), {-14.f, 0.f}, Anchor::kRight);
    viewer.panelCompleted = &ready.object();
    // Same size and place as the ready text. SetStateButton shows one and hides the other, so they
    // do not overlap once the first refresh has run.
    Text& countDown = createText("CountDown", made.object(), {210.f, 70.f}, 44.f, "", Color::white(), {}, engine::TextAlign::MiddleCenter);
    place(countDown.rectTransform(), {-14.f, 0.f}, Anchor::kRight);
    viewer.panelCountDown = &countDown.object();
    viewer.txtTimeCountDown = &countDown;
    return viewer;
}

} // namespace

namespace LobbyScreenTemplate {

LobbyScreenView& Build(engine::Object& mainCanvas, UISceneMenuController& menu) {
    RectTransform& screen = createUIObject("LobbyScreen", mainCanvas);
    screen.stretchToParent();
    LobbyScreenView& view = screen.object().addComponent<LobbyScreenView>();
    // Must share the object with the view: the controller's InitFirst finds the view through
    // getComponent.
    LobbyScreenUIController& controller = screen.object().addComponent<LobbyScreenUIController>();
    menu.listMainScreenController.emplace_back(&controller);

    // The hero stands on the ground in the middle.
    RectTransform& stage = createNode("Hero", screen.object(), {520.f, 600.f}, {0.f, 230.f}, Anchor::kBottom);
    SkeletonGraphic& hero = stage.object().addComponent<SkeletonGraphic>();
    hero.scale = 230.f;
    view.aniHero = &hero;

    view.btnDailyLogin = &sideButton(screen.object(), "DailyLogin", "DAILY LOGIN", ButtonRole::kNeutral, 0, Anchor::kLeft);
    view.btnGoToQuest = &sideButton(screen.object(), "Quest", "ACHIEVEMENTS", ButtonRole::kNeutral, 1, Anchor::kLeft);
    view.btnGoToDailyQuest = &sideButton(screen.object(), "DailyQuest", "DAILY QUESTS", ButtonRole::kNeutral, 2, Anchor::kLeft);
    view.btnDailyShop = &sideButton(screen.object(), "DailyShop", "DAILY SHOP", ButtonRole::kNeutral, 3, Anchor::kLeft);

    view.btnSetting = &sideButton(screen.object(), "Setting", "SETTINGS", ButtonRole::kNeutral, 0, Anchor::kRight);
    view.btnShop = &sideButton(screen.object(), "Shop", "SHOP", ButtonRole::kGem, 1, Anchor::kRight);
    // Stands in for rows 2 and 3 of the right column, below Settings and Shop. Those rows would be
    // at -6 and -134, and 250 - 2.5 x 128 = -70 is halfway between them. One parent lets
    // CheckStatePanelFree hide both free buttons together.
    RectTransform& free = createNode("PanelFree", screen.object(), {kSideButton.x, 2.f * kSideGap}, {-40.f, 250.f - 2.5f * kSideGap}, Anchor::kRight);
    view.panelFree = &free.object();
    FreeCoinViewer& coin = freeButton<FreeCoinViewer>(free.object(), "FreeCoin", "FREE", "icon_gold", 0, view.btnCoinFree);
    // Replaces the side position that freeButton gave, so the row passed as 0 for both buttons
    // does not matter. Gold goes to the panel's top and the chest to its bottom.
    place(rectTransformOf(coin.object()), {0.f, 0.f}, Anchor::kTop);
    view.freeCoinController = &coin.object().addComponent<FreeCoinController>();
    FreeChestViewer& chest = freeButton<FreeChestViewer>(free.object(), "FreeChest", "OPEN", "Sprites/Chest/FreeChest", 0, view.btnChestFree);
    place(rectTransformOf(chest.object()), {0.f, 0.f}, Anchor::kBottom);
    view.freeChestController = &chest.object().addComponent<FreeChestController>();

    const float bottom = 40.f;
    view.btnGoToUpgrade = &createTextButton("Upgrade", screen.object(), {300.f, 120.f}, ButtonRole::kNeutral, "HEROES",
                                            {-560.f, bottom}, Anchor::kBottom);
    view.btnGoToCraft = &createTextButton("Craft", screen.object(), {300.f, 120.f}, ButtonRole::kNeutral, "FORGE",
                                          {-240.f, bottom}, Anchor::kBottom);
    // Play is 140 high and the others 120, so it starts 10 lower to share their centre line: 30 +
    // 70 = 40 + 60 = 100.
    view.btnPlay = &createTextButton("Play", screen.object(), {320.f, 140.f}, ButtonRole::kPrimary, "PLAY",
                                     {100.f, bottom - 10.f}, Anchor::kBottom);
    view.btnChallenge = &createTextButton("Challenge", screen.object(), {300.f, 120.f}, ButtonRole::kSecondary,
                                          "CHALLENGE", {440.f, bottom}, Anchor::kBottom);
    // Comes after the buttons, since each reference is dereferenced here and has to be set.
    badge(GameConfig::GamePath::NOTIFY_UPGRADE, *view.btnGoToUpgrade, view);
    badge(GameConfig::GamePath::NOTIFY_CRAFT, *view.btnGoToCraft, view);
    badge(GameConfig::GamePath::NOTIFY_DAILY_LOGIN, *view.btnDailyLogin, view);
    badge(GameConfig::GamePath::NOTIFY_QUEST, *view.btnGoToQuest, view);
    badge(GameConfig::GamePath::NOTIFY_DAILY_QUEST, *view.btnGoToDailyQuest, view);
    return view;
}

// Needs the view that Build returned. Run it before the controller's InitFirst, whose first fill
// writes the portrait, name and level; otherwise those fields are still null at that point.
CanvasGroup& HeroInfo(engine::Object& upperBar, LobbyScreenView& view) {
    Image& plate = createBox("HeroInfo", upperBar, {640.f, 110.f}, Palette::kPanel, {24.f, -16.f}, Anchor::kTopLeft);
    // Returned to the caller, so the plate and its children can be faded or switched as one.
    CanvasGroup& group = plate.object().addComponent<CanvasGroup>();
    Image& frame = createBox("Portrait", plate.object(), {96.f, 96.f}, Palette::kPanelLight, {7.f, 0.f}, Anchor::kLeft);
    Image& portrait = createPicture(frame, {90.f, 90.f});
    Text& name = createText("Name", plate.object(), {330.f, 64.f}, 46.f, "", Palette::kTitle, {}, engine::TextAlign::MiddleLeft);
    place(name.rectTransform(), {120.f, 0.f}, Anchor::kLeft);
    // The name ends at 120 + 330 = 450 and the level starts at 640 - 16 - 170 = 454, so a wider
    // text box on either side would make them overlap.
    Text& level = createText("Level", plate.object(), {170.f, 64.f}, 44.f, "", Color::white(), {}, engine::TextAlign::MiddleRight);
    place(level.rectTransform(), {-16.f, 0.f}, Anchor::kRight);
    view.iconHero = &portrait;
    view.txtNameHero = &name;
    view.txtLevelHero = &level;
    return group;
}

} // namespace LobbyScreenTemplate
