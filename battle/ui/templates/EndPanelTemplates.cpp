/*
 * Builds the panels that can end or interrupt a battle: card pick, victory, revive offer, defeat
 * and endless result. Each panel builder follows the same path: make a root, add the panel's
 * component, fill a window with widgets, store pointers to them in the component's fields, and
 * hand the component to the GUIManager. The panels' own behaviour lives in those components; here
 * only structure, starting texts and starting visibility are set. The card highlights are separate
 * templates, which the card pick refers to by path, so RegisterCardGlows has to run before one is
 * asked for.
 */
#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelComplete.h"
#include "battle/ui/end/ButtonRewardEndgame.h"
#include "battle/ui/end/PanelContinue.h"
#include "battle/ui/end/PanelFinishEndless.h"
#include "battle/ui/end/PanelGameOver.h"
#include "battle/ui/end/PanelRewardEndgame.h"
#include "battle/ui/end/PanelStoneDetail.h"
#include "battle/ui/templates/BattleScreenParts.h"
#include "engine/ui/UIBuilder.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/enums/EnumNames.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/ui/AbsNotify.h"
#include "foundation/core/ui/counters/SimpleDataUIShowNormal.h"
#include "foundation/data/GameDatabase.h"

#include <string>
#include <string_view>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;
namespace ui = engine::ui;

// The size is left at its default. The caller adds the panel's component to this object first and
// then passes it to createWindow, which returns the body that takes the widgets.
engine::Object& PanelRoot(engine::Object& root, const std::string& name) {
    return ui::createUIObject(name, root, {}).object();
}

// The caption serves as the object's name too, so changing the wording of a button also renames
// its object.
engine::Ref<ui::Button> Action(engine::Object& body, const std::string& caption, std::string_view role, Vec2 pos,
                               Vec2 size = {300.f, 110.f}) {
    return &createTextButton(caption, body, size, role, caption, pos);
}

// What the player holds of a currency: its icon and a number that counts to every change.
SimpleDataUIShow& Counter(engine::Object& body, USER_DATA_SIMPLE kind, const char* icon, Vec2 pos) {
    // Measured from the plate's centre, the plate runs from -120 to 120, the icon from -108 to -52
    // and the number from -50 to 110. A wider icon would run into the digits.
    ui::Image& plate = createBox(toString(kind), body, {240.f, 70.f}, Palette::kPanelLight, pos);
    ui::createSpriteImage("Icon", plate.object(), {56.f, 56.f}, icon).rectTransform().setAnchoredPosition({-80.f, 0.f});
    ui::Text& value = createText("Value", plate.object(), {160.f, 60.f}, 40.f, "0", Color::white(), {30.f, 0.f},
                            engine::TextAlign::MiddleLeft);
    // The counter sits on the text's own object, and typeShow tells it which currency to follow.
    SimpleDataUIShowNormal& counter = value.object().addComponent<SimpleDataUIShowNormal>();
    counter.typeShow = kind;
    return counter;
}

constexpr const char* kVideoIcon = "Sprites/UI/Video";

// A button's caption moved right to make room for an icon on its left.
void IconBeforeCaption(ui::Button& button, ui::Text& caption, const char* icon, float iconSize) {
    // Works on a finished button, because it reads the button's width and shifts the label it
    // already has. A button 280 wide with a 64 icon puts the icon's centre at -140 + 32 + 18 =
    // -90, which leaves 18 units between its left side and the button's edge.
    ui::Image& image = ui::createSpriteImage("Icon", button.object(), {iconSize, iconSize}, icon);
    // A tap on the icon has to reach the button beneath it.
    image.setRaycastTarget(false);
    const float width = ui::rectTransformOf(button.object()).rect().width;
    image.rectTransform().setAnchoredPosition({-width * 0.5f + iconSize * 0.5f + 18.f, 0.f});
    ui::RectTransform& label = caption.rectTransform();
    // Only the label's left edge moves, by the icon plus 8 (72 for a 64 icon); the right edge
    // stays, so the caption keeps what is left of the button.
    label.setOffsetMin({label.offsetMin().x + iconSize + 8.f, label.offsetMin().y});
}

// A revive bought with a currency (or a video): its icon, then its price.
engine::Ref<ui::Button> PriceButton(engine::Object& body, std::string_view role, const char* icon, float x,
                                    engine::Ref<ui::Text>& price) {
    // Hands back two things: the button as the result and its caption through price, so the panel
    // can write the amount later. The caption is created empty, and the role doubles as the
    // object's name, which keeps the three price buttons apart.
    ui::Text* caption = nullptr;
    ui::Button& button = createTextButton(std::string(role), body, {280.f, 120.f}, role, "", {x, -120.f},
                                          Anchor::kCenter, &caption);
    IconBeforeCaption(button, *caption, icon, 64.f);
    price = caption;
    return &button;
}

// The widgets' places depend on each other. On the top row the two currency counters take -460 to
// -220 and 220 to 460, and the revive caption with its count sits between them, from -135 to 185.
void BuildContinue(engine::Object& root, GUIManager& gui) {
    engine::Object& panel = PanelRoot(root, "PanelContinue");
    PanelContinue& offer = panel.addComponent<PanelContinue>();
    engine::Object& body = createWindow(panel, {1000.f, 640.f}, "CONTINUE?");
    createText("OfferCaption", body, {170.f, 50.f}, 36.f, "REVIVE", Color::white(), {-50.f, 160.f},
               engine::TextAlign::MiddleRight);
    offer.textRevive = &createText("Offer", body, {120.f, 60.f}, 44.f, "1/3", Palette::kTitle, {125.f, 160.f},
                                   engine::TextAlign::MiddleLeft);
    createText("CountDownCaption", body, {300.f, 50.f}, 36.f, "TIME LEFT", Color::white(), {-130.f, 40.f},
               engine::TextAlign::MiddleRight);
    offer.textCountDown = &createText("CountDown", body, {200.f, 140.f}, 120.f, "5", Palette::kTitle, {150.f, 40.f},
                                      engine::TextAlign::MiddleLeft);
    // Three buttons 280 wide at a step of 310 leave gaps of 30 and span -450 to 450 of the
    // window's 1000 units.
    offer.buttonReviveByGem = PriceButton(body, ButtonRole::kGem, "Sprites/Currency/Gem", -310.f, offer.textPriceGem);
    offer.buttonReviveByGold = PriceButton(body, ButtonRole::kGold, "Sprites/Currency/Gold", 0.f, offer.textPriceGold);
    offer.buttonReviveByVideo = PriceButton(body, ButtonRole::kVideo, kVideoIcon, 310.f, offer.textVideo);
    // Shares the price buttons' row: 400 wide at the centre, it spans -200 to 200 and covers the
    // gold button and the inner ends of the other two. It is an alternative to them, so the panel
    // has to show either it or them.
    offer.buttonReviveFree = Action(body, "FREE", ButtonRole::kPrimary, {0.f, -120.f}, {400.f, 120.f});
    offer.buttonGiveUp = Action(body, "GIVE UP", ButtonRole::kNeutral, {0.f, -260.f}, {300.f, 90.f});
    offer.simpleDataObjs = {&Counter(body, USER_DATA_SIMPLE::GEM, "Sprites/Currency/Gem", {-340.f, 160.f}),
                            &Counter(body, USER_DATA_SIMPLE::COIN, "Sprites/Currency/Gold", {340.f, 160.f})};
    gui.panelContinue = &offer;
}

// The lobby's badge of a way back, on the button's top-right corner; a battle without the
// lobby's templates has none.
void Badge(PanelGameOver& over, ui::Button& button, std::string_view path) {
    // Without the template nothing is added to notifies, so that list can hold fewer entries than
    // there are badged buttons and its positions do not tell which button an entry belongs to.
    if (!engine::Templates::has(path)) return;
    engine::Object* badge = engine::Templates::instantiate(path, &button.object());
    AbsNotify* notify = badge ? badge->getComponent<AbsNotify>() : nullptr;
    if (!notify) return;
    // Astride the corner, clear of the caption.
    place(ui::rectTransformOf(*badge), {22.f, 22.f}, Anchor::kTopRight);
    over.notifies.push_back(notify);
}

// The upper three buttons are 300 wide at a step of 320, which leaves 20 between them; a longer
// caption has to fit the button, as there is no room to widen it.
void BuildGameOver(engine::Object& root, GUIManager& gui) {
    engine::Object& panel = PanelRoot(root, "PanelGameOver");
    PanelGameOver& over = panel.addComponent<PanelGameOver>();
    engine::Object& body = createWindow(panel, {1000.f, 560.f}, "DEFEAT");
    createText("Hint", body, {860.f, 80.f}, 40.f, "Grow stronger and try again!", Color::white(), {0.f, 80.f});
    over.buttonHero = Action(body, "HEROES", ButtonRole::kNeutral, {-320.f, -60.f});
    over.buttonForge = Action(body, "FORGE", ButtonRole::kNeutral, {0.f, -60.f});
    over.buttonReplay = Action(body, "REPLAY", ButtonRole::kPrimary, {320.f, -60.f});
    over.buttonMenu = Action(body, "MENU", ButtonRole::kSecondary, {0.f, -200.f});
    // The button references are dereferenced here, so both buttons must have been built first.
    Badge(over, *over.buttonHero, GameConfig::GamePath::NOTIFY_UPGRADE);
    Badge(over, *over.buttonForge, GameConfig::GamePath::NOTIFY_CRAFT);
    gui.panelGameOver = &over;
}

// Two rows 100 units apart, each with a caption centred at -180 and its value at 180. Both are 300
// wide, so 60 units stay free between them.
void BuildFinishEndless(engine::Object& root, GUIManager& gui) {
    engine::Object& panel = PanelRoot(root, "PanelFinishEndless");
    PanelFinishEndless& result = panel.addComponent<PanelFinishEndless>();
    engine::Object& body = createWindow(panel, {900.f, 560.f}, "ENDLESS");
    createText("WaveCaption", body, {300.f, 60.f}, 40.f, "WAVE", Color::white(), {-180.f, 80.f});
    result.textWave = &createText("Wave", body, {300.f, 80.f}, 64.f, "0", Palette::kTitle, {180.f, 80.f});
    createText("GoldCaption", body, {300.f, 60.f}, 40.f, "GOLD", Color::white(), {-180.f, -20.f});
    result.textCoin = &createText("Gold", body, {300.f, 80.f}, 64.f, "0", Palette::kGold, {180.f, -20.f});
    result.buttonMenu = Action(body, "MENU", ButtonRole::kPrimary, {0.f, -180.f});
    gui.panelFinishEndless = &result;
}

// The victory panel's rows: a caption on the left, what it shows, and the x2 offer beside it in
// one column on the right.
constexpr float kRowCaptionX = -200.f, kRowStartX = -20.f, kStoneStep = 112.f, kDoubleX = 672.f;

// Right-aligned in a box centred at -220, so captions of different lengths all end at -70. The
// coin of a gold row begins at -48, leaving 22 units between.
void RowCaption(engine::Object& body, const std::string& name, const char* text, float y) {
    createText(name, body, {300.f, 50.f}, 35.f, text, Color::white(), {kRowCaptionX - 20.f, y}, engine::TextAlign::MiddleRight);
}

// An x2 offer, paid with a video as its icon says.
engine::Ref<ui::Button> DoubleByVideo(engine::Object& body, float y) {
    // The caption is needed only to make room for the icon, so it is not passed on. The button
    // spans 597 to 747, just inside the window's half width of 750; a wider one would stick out.
    ui::Text* caption = nullptr;
    ui::Button& button = createTextButton("x2", body, {150.f, 76.f}, ButtonRole::kVideo, "x2", {kDoubleX, y},
                                          Anchor::kCenter, &caption);
    IconBeforeCaption(button, *caption, kVideoIcon, 50.f);
    return &button;
}

// A gold row: the coin, the amount and its bonus.
void CoinRow(engine::Object& body, const std::string& name, const char* caption, float y, engine::Ref<ui::Text>& amount,
             engine::Ref<ui::Text>& bonus) {
    // The name is a prefix that keeps the objects of the two gold rows apart: "Reward" gives
    // RewardCaption, RewardCoin, Reward and RewardBonus.
    RowCaption(body, name + "Caption", caption, y);
    ui::createSpriteImage(name + "Coin", body, {56.f, 56.f}, "Sprites/Currency/Gold")
        .rectTransform()
        .setAnchoredPosition({kRowStartX, y});
    amount = &createText(name, body, {240.f, 60.f}, 50.f, "0", Palette::kGold, {kRowStartX + 160.f, y},
                         engine::TextAlign::MiddleLeft);
    // Begins where the amount's box ends, at 260, and starts empty, so a row without a bonus shows
    // just the amount.
    bonus = &createText(name + "Bonus", body, {160.f, 44.f}, 36.f, "", Palette::kGood, {kRowStartX + 360.f, y});
}

// Appends count cells from left to right, so the position in the list is the position on the row.
// Six cells have centres from -20 to 540; the last ends at 592, 5 units before the x2 button. A
// seventh would lie under that button.
void StoneCells(engine::Object& body, std::vector<engine::Ref<PanelStoneDetail>>& cells, float y, int count) {
    for (int i = 0; i < count; ++i) {
        ui::Image& cell = createBox("Stone", body, {104.f, 124.f}, Palette::kPanelLight,
                                    {kRowStartX + static_cast<float>(i) * kStoneStep, y});
        PanelStoneDetail& detail = cell.object().addComponent<PanelStoneDetail>();
        detail.imageStone = &createBox("Icon", cell.object(), {76.f, 76.f}, Color::white(), {0.f, 14.f});
        detail.imageStar = &createBox("Star", cell.object(), {34.f, 34.f}, Color::white(), {-28.f, 40.f});
        detail.textAmount = &createText("Amount", cell.object(), {100.f, 40.f}, 34.f, "0", Color::white(), {0.f, -42.f});
        // Cells start hidden, so a row with few stones shows no empty frames; whoever fills a cell
        // has to activate it too.
        cell.object().setActive(false);
        cells.push_back(&detail);
    }
}

// The heights passed to the rows and to their x2 buttons are written separately, so a row that
// moves needs both changed.
void BuildComplete(engine::Object& root, GUIManager& gui) {
    engine::Object& panel = PanelRoot(root, "PanelComplete");
    PanelComplete& win = panel.addComponent<PanelComplete>();
    engine::Object& body = createWindow(panel, {1500.f, 900.f}, "VICTORY");
    ui::Image& heroBox = createBox("Hero", body, {320.f, 420.f}, Palette::kPanelLight, {-520.f, 40.f});
    // The pose's weapon swings wide: the frame keeps it inside.
    heroBox.object().addComponent<ui::RectMask2D>();
    // Created before the pool and the pose, so both draw over it inside the masked frame.
    win.imageFrameHero = &createPicture(heroBox, {310.f, 410.f});
    // A dark pool at the hero's feet, behind the pose.
    win.imageBlood =
        &createBox("Blood", heroBox.object(), {230.f, 30.f}, Color{0.45f, 0.06f, 0.06f, 0.8f}, {0.f, -165.f}).object();
    // The pose stands on the frame's lower edge and keeps moving under a stopped battle clock.
    ui::SkeletonGraphic& pose = createNode("Pose", heroBox.object(), {300.f, 380.f}, {0.f, -165.f}).object()
                                    .addComponent<ui::SkeletonGraphic>();
    pose.scale = 100.f;
    pose.useUnscaledTime = true;
    // Hidden until the panel gives it the hero's skeleton.
    pose.object().setActive(false);
    win.animHero = &pose;
    // The stars' centres are -140, 20 and 180, which leaves 40 units between images 120 wide. The
    // list is filled in the same order, so index 0 is the leftmost star.
    for (int i = 0; i < 3; ++i) {
        // Each earned star lights over its empty slot.
        const DataResource& art = GameDatabase::Instance().dataResource;
        const Vec2 at{-140.f + static_cast<float>(i) * 160.f, 280.f};
        place(ui::createSpriteImage("StarSlot", body, {120.f, 120.f}, art.starUnSelect).rectTransform(), at, Anchor::kCenter);
        // Placed on the same point as its slot but created after it, so once activated it covers
        // the slot, which stays in place underneath.
        ui::Image& star = ui::createSpriteImage("Star", body, {120.f, 120.f}, art.starSelect);
        place(star.rectTransform(), at, Anchor::kCenter);
        star.object().setActive(false);
        win.imageStarDetail.push_back(&star.object());
    }
    // Centred at 20 to stand under the middle star.
    win.textStar2 = &createText("Star2", body, {700.f, 44.f}, 36.f, "", Color::white(), {20.f, 190.f});
    CoinRow(body, "Reward", "REWARD", 110.f, win.textCoinReward, win.textCoinRewardBonus);
    CoinRow(body, "Collect", "COLLECTED", 30.f, win.textCoinCollect, win.textCoinCollectBonus);
    // The gold rows are 80 units apart and the x2 buttons 76 high, so only 4 units separate the
    // two buttons.
    win.buttonDoubleCoinReward = DoubleByVideo(body, 110.f);
    win.buttonDoubleCoinCollect = DoubleByVideo(body, 30.f);
    RowCaption(body, "StoneRewardCaption", "STONE REWARD", -80.f);
    // The stone rows are 140 apart with cells 124 high, which leaves 16 between them.
    StoneCells(body, win.panelStoneRewards, -80.f, 6);
    RowCaption(body, "StoneCollectCaption", "STONES FOUND", -220.f);
    StoneCells(body, win.panelStoneDetails, -220.f, 6);
    win.buttonDoubleStoneReward = DoubleByVideo(body, -80.f);
    win.buttonDoubleStoneCollect = DoubleByVideo(body, -220.f);
    win.buttonMenu = Action(body, "MENU", ButtonRole::kNeutral, {-340.f, -370.f});
    win.buttonReplay = Action(body, "REPLAY", ButtonRole::kNeutral, {0.f, -370.f});
    win.buttonNext = Action(body, "NEXT", ButtonRole::kPrimary, {340.f, -370.f});
    gui.panelComplete = &win;
}

// A face-down card: the stone (icon, rarity star, amount) under a back that the turn flips away.
ButtonRewardEndgame& Card(engine::Object& body, Vec2 pos) {
    // The layers depend on the order of creation: highlight, front, picked mark, then back. Each
    // draws over the ones before it, so adding a child after the back would let it show on a
    // face-down card.
    constexpr Vec2 kSize{180.f, 210.f};
    ui::Image& face = createBox("Card", body, kSize, Palette::kPanelLight, pos);
    // The Button sits on this same object and the face is its target graphic, so the face itself
    // has to receive the tap.
    face.setRaycastTarget(true);
    ui::Button& button = face.object().addComponent<ui::Button>();
    button.setTargetGraphic(&face);
    ButtonRewardEndgame& card = face.object().addComponent<ButtonRewardEndgame>();
    card.buttonReward = &button;
    // 14 units larger than the card on each side, and the front is 8 smaller. A glow placed here
    // therefore shows as a rim around the front without covering the stone.
    card.effectSpecial = &createNode("Highlight", face.object(), {kSize.x + 28.f, kSize.y + 28.f}).object();
    ui::Image& front = createBox("Front", face.object(), {kSize.x - 16.f, kSize.y - 16.f}, Palette::kPanel);
    card.frameReward = &front.object();
    card.imageReward = &createBox("Icon", front.object(), {110.f, 110.f}, Color::white(), {0.f, 14.f});
    card.imageStar = &createBox("Star", front.object(), {44.f, 44.f}, Color::white(), {-52.f, 66.f});
    card.textAmount = &createText("Amount", front.object(), {150.f, 44.f}, 38.f, "0", Color::white(), {0.f, -70.f});
    // A child of the front and of the same size, so it veils the icon, star and amount together
    // and is hidden whenever the front is.
    ui::Image& dim = createBox("NotPicked", front.object(), {kSize.x - 16.f, kSize.y - 16.f}, Palette::kControlFade);
    dim.object().setActive(false);
    card.iconNonSelected = &dim.object();
    // Hangs on the face, not on the front, so it draws above the veil and does not depend on
    // whether the front is shown.
    ui::Image& tick = createBox("Picked", face.object(), {56.f, 56.f}, Palette::kGood, {62.f, 76.f});
    createText("Tick", tick.object(), {50.f, 50.f}, 40.f, "OK");
    tick.object().setActive(false);
    card.iconSelected = &tick.object();
    // The full size of the face, so it hides the front and the picked mark completely until it is
    // turned away. The panel gets it through the animator field.
    ui::Image& back = createBox("Back", face.object(), kSize, Palette::kNeutral);
    createText("Mark", back.object(), {120.f, 120.f}, 110.f, "?", Palette::kTitle);
    card.animator = &back.object();
    face.object().setActive(false);
    return card;
}

// The number of picks appears in three texts here, the instruction, the starting count and the
// tip, so another number has to be changed in each of them.
void BuildRewardEndgame(engine::Object& root, GUIManager& gui) {
    engine::Object& panel = PanelRoot(root, "PanelRewardEndgame");
    PanelRewardEndgame& pick = panel.addComponent<PanelRewardEndgame>();
    constexpr Vec2 kWindow{1600.f, 980.f};
    // The window keeps its title; the instruction under it goes once the picks are made.
    engine::Object& body = createWindow(panel, kWindow, "STONE REWARD");
    // The panel keeps the text's object and not the text, since it only has to hide it.
    pick.panelTitle = &createText("Instruction", body, {900.f, 50.f}, 40.f, "Pick 3 cards", Color::white(), {0.f, 345.f})
                           .object();
    ui::Image& counter = createBox("Remaining", body, {170.f, 90.f}, Palette::kPanelLight, {640.f, 410.f});
    pick.panelNumberRewardRemaining = &counter.object();
    pick.textRemaining = &createText("Text", counter.object(), {150.f, 80.f}, 60.f, "x3", Palette::kTitle);
    // Fifteen cards are added row by row, so the index is row * 5 + column: card 7 is row 1,
    // column 2, at x -440 + 440 = 0 and y 205 - 228 = -23. The column step of 220 leaves 40
    // between cards, enough for two neighbouring highlights of 14.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            const Vec2 pos{-440.f + static_cast<float>(column) * 220.f, 205.f - static_cast<float>(row) * 228.f};
            pick.buttonReward.push_back(&Card(body, pos));
        }
    }
    ui::Image& tip = createBox("Tip", body, {1000.f, 110.f}, Palette::kPanelLight, {0.f, -410.f});
    createText("Text", tip.object(), {820.f, 90.f}, 40.f, "Tap 3 cards to reveal your stones!", Color::white(), {-70.f, 0.f});
    // A child of the tip, so it disappears together with it.
    pick.buttonClose = &createTextButton("Close", tip.object(), {130.f, 80.f}, ButtonRole::kNeutral, "OK", {420.f, 0.f});
    tip.object().setActive(false);
    pick.panelTip = &tip.object();
    // Takes nearly the same place as the tip, at -418 against -410. Both start hidden, and they
    // would cover each other if shown together.
    pick.buttonClaim = Action(body, "CLAIM", ButtonRole::kPrimary, {0.f, -418.f});
    pick.buttonClaim->object().setActive(false);
    // These paths must be the ones RegisterCardGlows adds templates under; the shared constants
    // keep the two in step. Their order in the list is part of the data, so a new entry must not
    // shift the others.
    pick.effectSpecialRarity = {"", BattleScreenParts::kCardGlowRare, BattleScreenParts::kCardGlowSuperRare,
                                BattleScreenParts::kCardGlowEpic};
    gui.panelRewardEndgame = &pick;
}

// A highlight behind a card of the guaranteed rarity.
void RegisterGlow(const char* path, std::string_view colour) {
    // The lambda runs when a highlight is instantiated, so the sprite and the colour come from the
    // theme of that moment. It captures a view of the palette name, not a copy, so the characters
    // must live as long as the template, as a string literal does.
    engine::Templates::add(path, [colour](engine::Object& root) {
        ui::Image& glow = root.addComponent<ui::Image>();
        glow.setSpriteName(ui::Theme::get().plainSprite);
        // Sliced keeps the sprite's corners undistorted when the highlight is stretched to the
        // card's size.
        glow.setType(ui::ImageType::Sliced);
        glow.setColor(Tint(colour).get());
        // The highlight reaches beyond the card and must not take taps meant for the card or its
        // neighbours.
        glow.setRaycastTarget(false);
    });
}

} // namespace

namespace BattleScreenParts {

// The panels become siblings under one root, so this order is also their drawing order: where two
// are shown together, the later one lies on top.
void BuildEndPanels(engine::Object& root, GUIManager& gui) {
    BuildRewardEndgame(root, gui);
    BuildComplete(root, gui);
    BuildContinue(root, gui);
    BuildGameOver(root, gui);
    BuildFinishEndless(root, gui);
}

// Each path is paired with its palette colour here and nowhere else. A further rarity needs a path
// constant, a line here and an entry in the list that BuildRewardEndgame gives the panel.
void RegisterCardGlows() {
    RegisterGlow(kCardGlowRare, Palette::kRare);
    RegisterGlow(kCardGlowSuperRare, Palette::kSuperRare);
    RegisterGlow(kCardGlowEpic, Palette::kEpic);
}

} // namespace BattleScreenParts
