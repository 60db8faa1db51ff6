/*
 * Builds the tutorial overlays and the starter reward panel in code from the data in
 * TutorialSteps. Register defines the sorting layer and adds one builder per definition under its
 * path; a builder then fills the root it is given. Both kinds start from OverlayCanvas. An overlay
 * adds the guide, the catcher and the hand and gives their pointers to TUT_CanvasTut, while a
 * reward panel fills TUT_PanelReward and draws a cell per item. The builders lay out objects and
 * set fields; they run no step and grant nothing themselves.
 */
#include "lobby/tutorial/TutorialTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/data/GameDatabase.h"
#include "lobby/tutorial/TUT_CanvasTut.h"
#include "lobby/tutorial/TUT_NPCPopup.h"
#include "lobby/tutorial/TUT_PanelReward.h"
#include "lobby/tutorial/TutorialSteps.h"

#include <string>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;

constexpr Vec2 kHandSize{150.f, 150.f};
// The guide figure: the first hero, who greets the player in the first battle too.
constexpr int kGuideHero = 1;

// The shared base of overlays and reward panels: the root fills its parent and gets a canvas on
// the tutorial layer. The dim image is added first, so what the builders add to the root later is
// drawn over it.
Canvas& OverlayCanvas(engine::Object& root) {
    rectTransformOf(root).stretchToParent();
    Canvas& canvas = root.addComponent<Canvas>();
    canvas.setSortingLayerName(TUT_CanvasTut::kLayer);
    canvas.setSortingOrder(TutorialTemplate::kOverlayOrder);
    // Every tap that misses the catcher stops here.
    createImage("Dim", root, {}, Color{0.f, 0.f, 0.f, 0.55f}).rectTransform().stretchToParent();
    return canvas;
}

// The hand taps in place ("Click") or slides towards its control ("Moving").
engine::Animator& Hand(engine::Object& parent) {
    RectTransform& root = createNode("Hand", parent, kHandSize);
    Image& finger = createSpriteImage("Finger", root.object(), kHandSize, "Sprites/UI/TutHand");
    // The hand is drawn over the catcher, so the finger must let taps through to it.
    finger.setRaycastTarget(false);
    // The arrow's tip (the sprite's bottom-left corner) is on the hand's origin, so mirroring the
    // hand keeps it on the control.
    finger.rectTransform().setAnchoredPosition({kHandSize.x * 0.5f, kHandSize.y * 0.5f});
    engine::Animator& animator = root.object().addComponent<engine::Animator>();
    // Keeps the hand moving while the game's time scale is zero.
    animator.useUnscaledTime = true;
    // The curves hold a Ref instead of a pointer, so a clip that plays after the finger is gone
    // does nothing.
    const engine::Ref<engine::Object> tip(&finger.object());
    const auto scaleTo = [tip](float s) {
        if (engine::Object* o = tip.get()) o->transform().setLocalScale({s, s, 1.f});
    };
    const auto slideTo = [tip](float d) {
        if (engine::Object* o = tip.get()) {
            // The finger rests at (75, 75), half the hand's size. With d = 60 it stands at (135,
            // 135), so the slide runs diagonally down to the resting place as d falls to 0.
            if (RectTransform* r = findRectTransform(*o)) r->setAnchoredPosition({kHandSize.x * 0.5f + d, kHandSize.y * 0.5f + d});
        }
    };
    // Idle has no curve, so it neither scales nor moves the finger.
    engine::AnimationClip idle;
    idle.duration = 0.1f;
    engine::AnimationClip click;
    click.duration = 0.8f;
    click.loop = true;
    // Shrinks to 0.8 by 0.3 s and is back at full size by 0.5 s; the last 0.3 s of the clip have
    // no key and form the pause between two taps.
    click.addCurve(scaleTo, {{0.f, 1.f}, {0.3f, 0.8f}, {0.5f, 1.f}});
    engine::AnimationClip moving;
    moving.duration = 1.f;
    moving.loop = true;
    moving.addCurve(slideTo, {{0.f, 60.f}, {1.f, 0.f}});
    animator.addState("Idle", std::move(idle));
    animator.addState("Click", std::move(click));
    animator.addState("Moving", std::move(moving));
    animator.addTransition({"", "Click", "", "Click", true, false});
    animator.addTransition({"", "Moving", "", "Moving", true, false});
    return animator;
}

// Builds the guide's row, the portrait and then the text plate. They take 200 + 24 + 1200 = 1424
// of the box's 1500 units, so a wider plate has 76 units to grow into.
TUT_NPCPopup& Guide(engine::Object& parent) {
    RectTransform& box = createNode("Popup", parent, {1500.f, 200.f});
    TUT_NPCPopup& popup = box.object().addComponent<TUT_NPCPopup>();
    HorizontalLayoutGroup& row = box.object().addComponent<HorizontalLayoutGroup>();
    row.setSpacing(24.f);
    popup.layout = &row;
    Image& frame = createBox("NPC", box.object(), {200.f, 200.f}, Palette::kPanelLight);
    const Character* hero = GameDatabase::Instance().characterConfigManager.GetCharacterConfig(kGuideHero);
    // A missing hero is logged and leaves the frame empty; the text plate is built all the same,
    // so the steps can still be read.
    if (hero) {
        createSpriteImage("Avatar", frame.object(), {180.f, 180.f}, hero->avatar).setRaycastTarget(false);
    } else {
        engine::Log::error("the tutorial's guide is hero ", kGuideHero, ", which the data lacks");
    }
    popup.objNPC = &frame.object();
    Image& plate = createBox("PanelText", box.object(), {1200.f, 200.f}, Palette::kPanel);
    popup.objPanelText = &plate.object();
    popup.textTut = &createText("Text", plate.object(), {1140.f, 170.f}, 48.f, "", Color::white());
    return popup;
}

void BuildOverlay(engine::Object& root, const TutorialDef& def) {
    TUT_CanvasTut& overlay = root.addComponent<TUT_CanvasTut>();
    overlay.canvas = &OverlayCanvas(root);
    overlay.tutNumber = def.tutNumber;
    overlay.indexPass = def.indexPass;
    // The count follows the step list, so a step added to the data needs no change here.
    overlay.maxTut = static_cast<int>(def.steps.size());
    overlay.nextTUT = def.nextTUT;
    for (const TutorialStep& step : def.steps) {
        // Three parallel lists: entry i of each belongs to step i, so they must be filled
        // together, with an empty text still taking its place.
        overlay.stepTargets.push_back(step.target);
        overlay.stringTut.push_back(step.text);
        overlay.isPanelOnTop.push_back(step.panelOnTop);
    }

    RectTransform& guide = createUIObject("Guide", root);
    guide.stretchToParent();
    VerticalLayoutGroup& column = guide.object().addComponent<VerticalLayoutGroup>();
    column.setPadding({40.f, 40.f, 150.f, 40.f});
    overlay.verticalLayout = &column;
    overlay.popupNPC = &Guide(guide.object());

    // The catcher and the hand have a canvas of their own above the lifted control.
    Canvas& pointer = createCanvas("Pointer", &root);
    rectTransformOf(pointer.object()).stretchToParent();
    // This canvas is nested in the overlay's, so it must override sorting for its own layer and
    // order to count.
    pointer.setOverrideSorting(true);
    pointer.setSortingLayerName(TUT_CanvasTut::kLayer);
    pointer.setSortingOrder(TUT_CanvasTut::kPointerOrder);
    // Alpha 0 keeps the catcher invisible while it still gives its button an image to be tapped
    // on.
    Image& catcher = createImage("Catcher", pointer.object(), {100.f, 100.f}, Color{1.f, 1.f, 1.f, 0.f});
    overlay.button = &catcher.object().addComponent<Button>();
    overlay.hand = &Hand(pointer.object());
}

void BuildReward(engine::Object& root, const TutorialRewardDef& def) {
    OverlayCanvas(root);
    TUT_PanelReward& panel = root.addComponent<TUT_PanelReward>();
    panel.gold = def.gold;
    panel.gem = def.gem;
    panel.canvasTUT = def.canvasTUT;
    RectTransform& window = createPanel("Window", root, {1200.f, 720.f});
    createText("Title", window.object(), {1000.f, 100.f}, 72.f, "STARTER PACK", Palette::kTitle, {0.f, 270.f});
    createText("Line", window.object(), {1000.f, 60.f}, 44.f, "Stones for your first craft, and more!",
               Color::white(), {0.f, 180.f});

    struct Item {
        std::string icon;
        int amount;
    };
    std::vector<Item> items;
    const GameDatabase& data = GameDatabase::Instance();
    for (const TutorialStone& stone : def.stones) {
        const Stone* record = data.stoneManager.GetStoneByID(stone.id);
        // An unknown stone is logged and left out of both the panel's lists and the row of cells,
        // so the row shows no stone that the panel does not hold.
        if (!record) {
            engine::Log::error("the starter reward gives stone ", stone.id, ", which the data lacks");
            continue;
        }
        // The amount at index i belongs to the stone at index i, so the two lists grow together.
        panel.stones.push_back(record);
        panel.amounts.push_back(stone.amount);
        items.push_back({record->icon, stone.amount});
    }
    // A currency of zero gets no cell, and the row closes up around what is left.
    if (def.gold > 0) items.push_back({"icon_gold", def.gold});
    if (def.gem > 0) items.push_back({"icon_gem", def.gem});
    const float step = 240.f;
    // Centres the row on the window. Four cells (two stones, gold and gems) start at -240 * 3 / 2
    // = -360 and stand at -360, -120, 120 and 360; a single cell stands at 0.
    float x = -step * (static_cast<float>(items.size()) - 1.f) * 0.5f;
    for (const Item& item : items) {
        Image& cell = createBox("Item", window.object(), {200.f, 230.f}, Palette::kPanelLight, {x, 0.f});
        Image& icon = createSpriteImage("Icon", cell.object(), {140.f, 140.f}, item.icon);
        icon.setPreserveAspect(true);
        icon.rectTransform().setAnchoredPosition({0.f, 30.f});
        createText("Amount", cell.object(), {190.f, 64.f}, 48.f, "x" + std::to_string(item.amount), Color::white(),
                   {0.f, -75.f});
        x += step;
    }
    panel.btnClaim = &createTextButton("Claim", window.object(), {360.f, 120.f}, ButtonRole::kPrimary, "CLAIM",
                                       {0.f, -250.f});
}

} // namespace

namespace TutorialTemplate {

void Register() {
    // The layer is defined before a builder can run, because the canvases they make refer to it by
    // name.
    engine::SortingLayers::define(TUT_CanvasTut::kLayer);
    for (const TutorialDef& def : TutorialSteps::Overlays()) {
        // The builder runs after this loop has ended. Its reference to def stays valid because
        // Overlays returns a static const vector; a list returned by value would leave it
        // dangling.
        engine::Templates::add(def.path, [&def](engine::Object& root) { BuildOverlay(root, def); });
    }
    for (const TutorialRewardDef& def : TutorialSteps::Rewards()) {
        engine::Templates::add(def.path, [&def](engine::Object& root) { BuildReward(root, def); });
    }
}

} // namespace TutorialTemplate
