/*
 * Builds the object tree of the lobby root in code and registers the builder under the name
 * kMenuRoot. The builder makes four full-size canvases, fills them, and stores references to the
 * parts in the UISceneMenuController it adds to the root. It only builds and connects:
 * UISceneMenuController::Init later sets the drawing order, the panel stack and the counters from
 * those references, so a part not stored here is skipped there.
 */
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/ui/counters/SimpleDataUIShowNormal.h"
#include "foundation/core/ui/counters/SimpleDataUIShowWithMax.h"
#include "lobby/LobbyScreens.h"
#include "lobby/lobbyscreen/LobbyScreenTemplate.h"
#include "lobby/menu/BackController.h"
#include "lobby/menu/UISceneMenuController.h"
#include "lobby/widgets/GoToShopButton.h"

#include <string>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;

// Each layer covers its parent fully. The drawing order is not set here but in
// UISceneMenuController::Init, through the reference the caller stores.
Canvas& layer(engine::Object& root, const char* name) {
    Canvas& canvas = createCanvas(name, &root);
    rectTransformOf(canvas.object()).stretchToParent();
    return canvas;
}

// One currency counter of the upper bar: its icon, its number, the place fly-ins land on, and a
// "+" at its right end when a shop sells that currency (returned through `plus`).
template <typename Counter>
Counter& counter(engine::Object& bar, const char* name, const std::string& icon, float x, USER_DATA_SIMPLE kind,
                 engine::Ref<engine::Object>& landing, engine::Object** plus = nullptr) {
    Image& plate = createBox(name, bar, {340.f, 84.f}, Palette::kPanel, {x, -24.f}, Anchor::kTopRight);
    Image& picture = createSpriteImage("Icon", plate.object(), {72.f, 72.f}, icon);
    picture.setType(ImageType::Simple);
    picture.setPreserveAspect(true);
    place(picture.rectTransform(), {6.f, 0.f}, Anchor::kLeft);
    // The "+" is 68 wide and sits 8 from the right edge, so it takes 76. With it the number's box
    // shrinks from 240 to 164 and its offset moves from -16 to -92, which keeps the digits clear
    // of the button.
    const float room = plus ? 76.f : 0.f;
    Text& value = createText("Value", plate.object(), {240.f - room, 64.f}, 46.f, "0", Color::white(), {},
                             engine::TextAlign::MiddleRight);
    place(value.rectTransform(), {-16.f - room, 0.f}, Anchor::kRight);
    if (plus) {
        Text* sign = nullptr;
        Button& more = createTextButton(std::string(name) + "Plus", plate.object(), {68.f, 68.f}, ButtonRole::kPrimary, "+",
                                        {-8.f, 0.f}, Anchor::kRight, &sign);
        // The caption's padding is for words; the sign takes the whole face.
        sign->rectTransform().stretchToParent();
        sign->setFontSize(56.f);
        *plus = &more.object();
    }
    Counter& shown = value.object().addComponent<Counter>();
    shown.typeShow = kind;
    // Fly-ins aim at the icon, not at the whole plate.
    landing = &picture.object();
    return shown;
}

void BuildMenuRoot(engine::Object& root) {
    UISceneMenuController& menu = root.addComponent<UISceneMenuController>();

    Canvas& back = layer(root, "RootCanvas");
    menu.rootCanvas = &back;
    createImage("Backdrop", back.object(), {}, Color{0.09f, 0.11f, 0.18f, 1.f}).rectTransform().stretchToParent();
    Image& ground = createImage("Ground", back.object(), {}, Color{0.14f, 0.17f, 0.27f, 1.f});
    // The anchors span the full width and the lowest 34% of the height. With a zero size delta the
    // image is exactly that area at any screen size.
    ground.rectTransform().setAnchors({0.f, 0.f}, {1.f, 0.34f});
    ground.rectTransform().setSizeDelta({0.f, 0.f});

    Canvas& main = layer(root, "MainCanvas");
    // One canvas fills both roles: mainPanelCanvas receives the sorting order, mainMenuCanvas is
    // what the panel stack turns on and off. Turning it off hides the lobby screen but leaves the
    // backdrop and the upper bar, which are on other canvases.
    menu.mainPanelCanvas = &main;
    menu.mainMenuCanvas = &main;
    LobbyScreenView& lobby = LobbyScreenTemplate::Build(main.object(), menu);

    Canvas& extra = layer(root, "ExtraCanvas");
    menu.extraCanvas = &extra;
    RectTransform& panels = createUIObject("ExtraPanels", extra.object());
    panels.stretchToParent();
    // The panel stack gets this object as its parent; without it Init would leave the stack unset.
    menu.extraParentPanel = &panels.object();

    Canvas& upper = layer(root, "UpperCanvas");
    menu.upperCanvas = &upper;
    RectTransform& bar = createUIObject("UpperBar", upper.object());
    bar.stretchToParent();
    // The group sits on the bar that holds the counters and the back bar, so
    // SetInteractiveUpperCanvas switches them together.
    menu.upperCanvasGroup = &bar.object().addComponent<CanvasGroup>();
    // The shop sells gold and the energy shop energy; nothing sells gems for gems.
    engine::Object* goldShop = nullptr;
    engine::Object* energyShop = nullptr;
    // The offsets -24, -384 and -744 are 360 apart; with plates 340 wide that leaves a gap of 20
    // between counters.
    auto& gold = counter<SimpleDataUIShowNormal>(bar.object(), "Gold", "icon_gold", -24.f, USER_DATA_SIMPLE::COIN,
                                                 menu.transCoin, &goldShop);
    auto& gem = counter<SimpleDataUIShowNormal>(bar.object(), "Gem", "icon_gem", -384.f, USER_DATA_SIMPLE::GEM,
                                                menu.transGem);
    auto& fuel = counter<SimpleDataUIShowWithMax>(bar.object(), "Energy", "icon_energy", -744.f, USER_DATA_SIMPLE::FUEL,
                                                  menu.transFuel, &energyShop);
    // Energy is shown against a limit, so this counter needs a second value to read.
    fuel.typeMax = USER_DATA_SIMPLE::MAX_FUEL;
    menu.listUIShow = {&gold, &gem, &fuel};
    // Both shop pointers are set by now, because counter fills `plus` whenever it is given one.
    // The gem counter passes none and so has no button.
    GoToShopButton& toGold = goldShop->addComponent<GoToShopButton>();
    toGold.btnGotoShop = goldShop->getComponent<Button>();
    toGold.tapShop = TAP_SHOP::COIN_PACK;
    menu.listButtonGoToShop = {&toGold};
    energyShop->addComponent<GoToFuelButton>().btnGotoShop = energyShop->getComponent<Button>();

    // The back bar over full-screen panels, in the place of the hero info.
    RectTransform& backBar = createNode("BackBar", bar.object(), {760.f, 96.f}, {24.f, -18.f}, Anchor::kTopLeft);
    BackController& backController = backBar.object().addComponent<BackController>();
    backController.canvasBack = &backBar.object().addComponent<CanvasGroup>();
    backController.btnBack = &createTextButton("Back", backBar.object(), {200.f, 92.f}, ButtonRole::kNeutral, "BACK", {},
                                               Anchor::kLeft);
    backController.txtNameExtraPanel = &createText("Title", backBar.object(), {540.f, 80.f}, 52.f, "", Palette::kTitle,
                                                   {0.f, 0.f}, engine::TextAlign::MiddleLeft);
    // The button is 200 wide, so 220 leaves a gap of 20, and 220 + 540 ends exactly at the bar's
    // width of 760.
    place(backController.txtNameExtraPanel->rectTransform(), {220.f, 0.f}, Anchor::kLeft);
    // The bar starts hidden, as the lobby opens with no panel. OnExtraScreenOpen tests for this
    // alpha of 0 before it shows the bar.
    backController.canvasBack->setAlpha(0.f);
    backController.canvasBack->setBlocksRaycasts(false);
    // The hero info is built under the upper bar, not under the main canvas, so turning the main
    // canvas off does not hide it; BackController fades it through this group.
    backController.canvasInfoHero = &LobbyScreenTemplate::HeroInfo(bar.object(), lobby);
    menu.backController = &backController;
}

} // namespace

// This stores the builder under its name; the tree is made when the template is instantiated, so
// the registration has to come before the menu scene starts.
void RegisterMenuTemplates() { engine::Templates::add(std::string(LobbyScreens::kMenuRoot), BuildMenuRoot); }
