/*
 * Builds the object tree of the chest screen in code and registers the builder under the screen's
 * name. The root carries the controller and the viewer, and the viewer's references are filled
 * with the chest, the reward panel, the card list and the buttons as these are made. No click
 * handlers are attached here: the viewer's InitFirst does that and also uses the card builder
 * handed over, so the references must be filled before it runs.
 */
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "lobby/LobbyScreens.h"
#include "lobby/chest/ChestOpenController.h"
#include "lobby/chest/ChestOpenViewer.h"

#include <string>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;

// Eight cards take 8 x 190 = 1520 of the row's 1800 units, which leaves 280 for the space between
// and beside them.
constexpr Vec2 kCard{190.f, 240.f};
// Eight cards side by side, within the narrowest (16:9) screen's 1920 units.
constexpr float kRowWidth = 1800.f;

ChestRewardElement& BuildCard(engine::Object& parent) {
    RectTransform& root = createUIObject("Card", parent, kCard);
    ChestRewardElement& card = root.object().addComponent<ChestRewardElement>();
    // The frame is a 190 square at the top of the 240 high card, so 50 units remain below it for
    // the amount.
    Image& frame = createSpriteImage("Frame", root.object(), {kCard.x, kCard.x}, "Sprites/UI/Frame_Common");
    place(frame.rectTransform(), {0.f, 0.f}, Anchor::kTop);
    card.iFrame = &frame;
    Image& icon = createImage("Icon", frame.object(), {kCard.x - 40.f, kCard.x - 40.f});
    icon.setPreserveAspect(true);
    card.iReward = &icon;
    Image& star = createImage("Star", frame.object(), {56.f, 56.f});
    place(star.rectTransform(), {-6.f, -6.f}, Anchor::kTopRight);
    card.iStar = &star;
    card.txtAmount = &createText("Amount", root.object(), {kCard.x, 50.f}, 42.f, "0", Color::white(), {0.f, 0.f},
                                 engine::TextAlign::MiddleCenter);
    place(card.txtAmount->rectTransform(), {0.f, 0.f}, Anchor::kBottom);
    return card;
}

// A gem button with its price under the caption: the gem, then the amount.
Button& priceButton(engine::Object& parent, const char* name, const char* caption, float x, engine::Ref<Text>& price) {
    Button& button = createTextButton(name, parent, {300.f, 120.f}, ButtonRole::kGem, caption, {x, 0.f});
    Image& gem = createSpriteImage("Gem", button.object(), {48.f, 48.f}, "icon_gem");
    gem.setType(ImageType::Simple);
    gem.setPreserveAspect(true);
    place(gem.rectTransform(), {-40.f, -86.f}, Anchor::kCenter);
    // The price stays empty until the viewer's SetPriceUnBox fills it through this reference.
    price = &createText("Price", button.object(), {150.f, 46.f}, 38.f, "", Color::white(), {},
                        engine::TextAlign::MiddleLeft);
    place(price->rectTransform(), {50.f, -86.f}, Anchor::kCenter);
    return button;
}

void BuildChestOpen(engine::Object& root) {
    rectTransformOf(root).stretchToParent();
    createDimmer("Dim", root).setColor(Color{0.03f, 0.04f, 0.08f, 0.94f});
    ChestOpenController& controller = root.addComponent<ChestOpenController>();
    ChestOpenViewer& viewer = root.addComponent<ChestOpenViewer>();
    controller.chestOpenViewer = &viewer;

    // The chest above the row of cards, the buttons under it: nothing overlaps at any width.
    RectTransform& box = createNode("Box", root, {420.f, 300.f}, {0.f, 70.f}, Anchor::kCenter);
    SkeletonGraphic& chest = box.object().addComponent<SkeletonGraphic>();
    chest.scale = 190.f;
    // With unscaled time a slowed or stopped time scale doesn't hold back the end of the
    // animation, which starts the reveal.
    chest.useUnscaledTime = true;
    viewer.aniBox = &chest;

    RectTransform& rewards = createNode("PanelReward", root, {kRowWidth, 300.f}, {0.f, -110.f}, Anchor::kCenter);
    viewer.panelReward = &rewards.object();
    engine::Object& cards = createScrollList("Cards", rewards.object(), {{kRowWidth, 300.f}, false, 24.f, 20.f, true});
    viewer.transElementParent = &cards;
    viewer.rewardElement = BuildCard;

    RectTransform& buttons = createNode("Buttons", root, {1600.f, 160.f}, {0.f, 70.f}, Anchor::kBottom);
    // The four buttons share this parent, so SetStateController hides or shows them together
    // without changing which of them the chest allows.
    viewer.go_Controller = &buttons.object();
    viewer.btnClaim = &createTextButton("Claim", buttons.object(), {320.f, 120.f}, ButtonRole::kPrimary, "CLAIM", {0.f, 0.f});
    viewer.btnOpenX1 = &priceButton(buttons.object(), "OpenX1", "OPEN x1", -420.f, viewer.txtPriceGemx1);
    viewer.btnOpenX10 = &priceButton(buttons.object(), "OpenX10", "OPEN x10", 420.f, viewer.txtPriceGemx10);
    // Takes the same place as OPEN x1. The two are not shown together: the controller hides the
    // price buttons for the free chest and the video button for the others.
    viewer.btnX2VideoReward = &createTextButton("X2Video", buttons.object(), {320.f, 120.f}, ButtonRole::kVideo, "x2 VIDEO",
                                                {-420.f, 0.f});
}

} // namespace

void RegisterChestTemplates() { engine::Templates::add(std::string(LobbyScreens::kChest), BuildChestOpen); }
