#include "battle/ui/GUIManager.h"
#include "battle/ui/hud/AbsUIFilter.h"
#include "battle/ui/hud/HudRowFit.h"
#include "battle/ui/hud/PanelBossInfoInGame.h"
#include "battle/ui/hud/PanelCombo.h"
#include "battle/ui/hud/PanelLevelDetail.h"
#include "battle/ui/hud/PanelScrollIngame.h"
#include "battle/ui/hud/PanelWarning.h"
#include "battle/ui/templates/BattleScreenParts.h"
#include "engine/ui/UIBuilder.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/effects/AutoDestroy.h"

#include <string_view>

namespace {

using engine::Color;
using engine::TextAlign;
using engine::Vec2;
using namespace engine::ui;
namespace ui = engine::ui;

// The HUD's top row, in canvas units: the hero's panel, the level's panel, the combo counter and
// the pause button side by side. A screen a little narrower than the row (4:3) shrinks it whole;
// a square one puts the level's panel on a second line under the hero's (HudRowFit).
constexpr float kRowMargin = 24.f;
constexpr float kPanelHeight = 150.f;
constexpr float kPlayerWidth = 600.f;
constexpr float kLevelWidth = 580.f;
constexpr float kGap = 20.f;
// From the row's right edge: the combo counter's right edge when shown, and the pause button's.
constexpr float kComboWidth = 200.f;
constexpr float kRowWidth = kRowMargin + kPlayerWidth + kGap + kLevelWidth + kGap + kComboWidth - PanelCombo::kShownX;
constexpr float kWrappedWidth = kRowWidth - kLevelWidth - kGap;
constexpr engine::Vec2 kLevelInLine{kRowMargin + kPlayerWidth + kGap, -kRowMargin};
constexpr engine::Vec2 kLevelWrapped{kRowMargin, -kRowMargin - kPanelHeight - kGap};
// Whatever hangs under the row (the boss's banner) goes down with a second line.
constexpr float kLineDrop = kPanelHeight + kGap;
// The least the row shrinks to: at 4:3 it shrinks to 1440 / kRowWidth, below that it wraps.
constexpr float kWrapScale = 0.9f;
// HUD text never smaller than this: 3 % of the screen's height and a little more, on the
// row shrunk to kWrapScale.
constexpr float kSmallText = 37.f;

// A potion's timer under the health bar: hidden whole (its back too) while the potion does not
// run, its potion's icon beside it so it reads as that potion's time.
template <typename Filter>
Filter& PotionTimer(engine::Object& frame, const char* name, const char* icon, Tint color, float x) {
    ui::RectTransform& holder = createNode(name, frame, {205.f, 30.f}, {x, -50.f}, Anchor::kLeft);
    ui::createSpriteImage("Icon", holder.object(), {30.f, 30.f}, icon).rectTransform().setAnchoredPosition({-85.f, 0.f});
    ui::Image& bar = createBar("Time", holder.object(), {165.f, 18.f}, color, {20.f, 0.f});
    Filter& filter = holder.object().addComponent<Filter>();
    filter.iFilter = &bar;
    return filter;
}

void BuildPlayerInfo(engine::Object& row) {
    ui::Image& frame = createBox("PanelPlayerInfoIngame", row, {kPlayerWidth, kPanelHeight}, Palette::kPanel,
                           {kRowMargin, -kRowMargin}, Anchor::kTopLeft);
    PanelPlayerInfoIngame& info = frame.object().addComponent<PanelPlayerInfoIngame>();
    ui::Image& avatar = createBox("Avatar", frame.object(), {120.f, 120.f}, Palette::kPanelLight, {15.f, 0.f}, Anchor::kLeft);
    info.imageHero = &createPicture(avatar, {116.f, 116.f});
    // Name above the health bar, timers below it: three rows that never overlap.
    info.textPlayerInfo = &createText("Info", frame.object(), {430.f, 46.f}, 38.f, "", Color::white(), {70.f, 44.f},
                                 TextAlign::MiddleLeft);
    ui::Image& hp = createBar("HealthBar", frame.object(), {430.f, 44.f}, Palette::kHealth, {150.f, -2.f}, Anchor::kLeft);
    HealthFilterPlayer& health = hp.object().addComponent<HealthFilterPlayer>();
    health.iFilter = &hp;
    health.textPercentHP = &createText("Percent", hp.object(), {200.f, 44.f}, kSmallText, "100%");
    health.textPercentHP->setBold(true);
    info.lsUIFilterPlayer.push_back(&health);
    info.lsUIFilterPlayer.push_back(
        &PotionTimer<AttackItemFilterPlayer>(frame.object(), "AttackTimer", "Sprites/Reward/DamageUp", Palette::kGold, 150.f));
    info.lsUIFilterPlayer.push_back(&PotionTimer<DefenseItemFilterPlayer>(frame.object(), "DefenseTimer",
                                                                         "Sprites/Reward/ArmorUp", Palette::kGem, 375.f));
}

// Stage over one line of four cells: wave, kills, play time, the gold picked up with its coin.
ui::RectTransform& BuildLevelDetail(engine::Object& row, GUIManager& gui) {
    ui::Image& frame = createBox("PanelLevelDetail", row, {kLevelWidth, kPanelHeight}, Palette::kPanel,
                           kLevelInLine, Anchor::kTopLeft);
    PanelLevelDetail& detail = frame.object().addComponent<PanelLevelDetail>();
    detail.textLevelDetail = &createText("Stage", frame.object(), {560.f, 46.f}, 38.f, "", Palette::kTitle, {0.f, 46.f});
    detail.textWave = &createText("Wave", frame.object(), {175.f, 84.f}, kSmallText, "", Color::white(), {-200.f, -24.f});
    detail.textEnemyCounting =
        &createText("Killed", frame.object(), {120.f, 84.f}, kSmallText, "", Color::white(), {-48.f, -24.f});
    detail.textTime = &createText("Time", frame.object(), {110.f, 84.f}, kSmallText, "00:00", Color::white(), {72.f, -24.f});
    ui::createSpriteImage("Coin", frame.object(), {40.f, 40.f}, "icon_gold").rectTransform().setAnchoredPosition({152.f, -24.f});
    // The coin says what the number is.
    detail.coinCollectFormat = "{0}";
    detail.textCoinReward = &createText("Gold", frame.object(), {110.f, 84.f}, kSmallText, "0", Palette::kGold, {230.f, -24.f},
                                   TextAlign::MiddleLeft);
    gui.panelLevelDetail = &detail;
    return frame.rectTransform();
}

ui::RectTransform& BuildBossInfo(engine::Object& root, GUIManager& gui) {
    ui::Image& frame = createBox("PanelBossInfoInGame", root, {760.f, 112.f}, Palette::kPanel, {0.f, -190.f}, Anchor::kTop);
    PanelBossInfoInGame& boss = frame.object().addComponent<PanelBossInfoInGame>();
    ui::Image& avatar = createBox("Avatar", frame.object(), {96.f, 96.f}, Palette::kPanelLight, {8.f, 0.f}, Anchor::kLeft);
    boss.imageBoss = &createPicture(avatar, {92.f, 92.f});
    boss.textBossInfo = &createText("Name", frame.object(), {630.f, 44.f}, kSmallText, "", Palette::kTitle, {55.f, 28.f});
    ui::Image& hp = createBar("HealthBar", frame.object(), {630.f, 44.f}, Palette::kHealth, {115.f, -22.f}, Anchor::kLeft);
    HealthFilterBoss& health = hp.object().addComponent<HealthFilterBoss>();
    health.iFilter = &hp;
    health.textPercentHP = &createText("Percent", hp.object(), {200.f, 44.f}, kSmallText, "100%");
    health.textPercentHP->setBold(true);
    boss.lsUIFilterBoss.push_back(&health);
    gui.bossInfoInGame = &boss;
    return frame.rectTransform();
}

// In the top row beside the pause button, clear of the fight; it slides in from the right.
void BuildCombo(engine::Object& row, GUIManager& gui) {
    ui::Image& frame = createBox("PanelCombo", row, {kComboWidth, kPanelHeight}, Palette::kPanel,
                           {PanelCombo::kHiddenX, -kRowMargin}, Anchor::kTopRight);
    PanelCombo& combo = frame.object().addComponent<PanelCombo>();
    combo.rect = &frame.rectTransform();
    combo.textCombo = &createText("Count", frame.object(), {180.f, 80.f}, 68.f, "0", Palette::kTitle, {0.f, 20.f});
    combo.animatorText = &combo.textCombo->rectTransform();
    createText("Hits", frame.object(), {180.f, 44.f}, kSmallText, "COMBO", Color::white(), {0.f, -44.f});
    gui.panelCombo = &combo;
}

void BuildWarnings(engine::Object& root, GUIManager& gui) {
    ui::RectTransform& holder = ui::createUIObject("PanelWarning", root, {});
    holder.stretchToParent();
    PanelWarning& warning = holder.object().addComponent<PanelWarning>();
    struct Place {
        TYPE_WARNING type;
        const char* text;
        Vec2 pos;
        Vec2 anchor;
    };
    const Place places[] = {{TYPE_WARNING::LEFT, "!<", {30.f, 0.f}, Anchor::kLeft},
                            {TYPE_WARNING::RIGHT, ">!", {-30.f, 0.f}, Anchor::kRight},
                            {TYPE_WARNING::TOP, "!^", {0.f, -200.f}, Anchor::kTop},
                            {TYPE_WARNING::DOWN, "!v", {0.f, 30.f}, Anchor::kBottom}};
    for (const Place& place : places) {
        ui::Image& sign = createBox("Warning", holder.object(), {150.f, 150.f}, Palette::kBad, place.pos, place.anchor);
        createText("Text", sign.object(), {130.f, 110.f}, 80.f, place.text);
        sign.object().setActive(false);
        warning.ls_Warning.push_back({place.type, &sign.object()});
    }
    gui.panelWarning = &warning;
}

void BuildNotices(engine::Object& root, GUIManager& gui) {
    // On a panel of its own: the bright title face alone is lost on the desert's sand.
    ui::Image& notice = createBox("LevelNotification", root, {720.f, 200.f}, Palette::kPanel, {0.f, 120.f});
    gui.textLevelNotification = &createText("Text", notice.object(), {680.f, 180.f}, 150.f, "", Palette::kTitle);
    // "FIGHT!" and "CLEAR" announce a moment: each showing hides itself again.
    auto& hide = notice.object().addComponent<AutoDestroy>();
    hide.timeOut = 1.5f;
    hide.typeDestroy = TYPE_DESTROY::DISABLE;
    notice.object().setActive(false);

    ui::Image& band = createBox("PanelScrollIngame", root, {1000.f, 160.f}, Palette::kBanner, {0.f, 120.f});
    PanelScrollIngame& scroll = band.object().addComponent<PanelScrollIngame>();
    scroll.textNotification = &createText("Text", band.object(), {960.f, 140.f}, 110.f, "", Color::white());
    band.object().setActive(false);
    gui.panelScroll = &scroll;

    ui::Image& next = createBox("NextWave", root, {220.f, 110.f}, Palette::kGood, {-60.f, 60.f}, Anchor::kRight);
    createText("Text", next.object(), {200.f, 90.f}, 60.f, "GO >");
    next.object().setActive(false);
    gui.objectNextWave = &next.object();
}

} // namespace

namespace BattleScreenParts {

void BuildDamageOverlay(engine::Object& root, GUIManager& gui) {
    ui::Image& red = ui::createImage("PanelTakeDamage", root, {}, Tint(Palette::kDamage).get());
    red.rectTransform().stretchToParent();
    red.setRaycastTarget(false);
    red.object().setActive(false);
    gui.panelTakeDamage = &red.object();
}

void BuildHud(engine::Object& root, GUIManager& gui) {
    ui::RectTransform& row = createNode("TopRow", root, {kRowWidth, kPanelHeight + kRowMargin}, {}, Anchor::kTopLeft);
    HudRowFit& fit = row.object().addComponent<HudRowFit>();
    fit.naturalWidth = kRowWidth;
    fit.wrapScale = kWrapScale;
    fit.wrappedWidth = kWrappedWidth;
    fit.wrappedAt = kLevelWrapped;
    fit.lineDrop = kLineDrop;
    BuildPlayerInfo(row.object());
    fit.wrapped = &BuildLevelDetail(row.object(), gui);
    BuildCombo(row.object(), gui);
    ui::Button& pause = createTextButton("ButtonPause", row.object(), {120.f, 120.f}, ButtonRole::kNeutral, "II",
                                   {-kRowMargin, -kRowMargin}, Anchor::kTopRight);
    pause.onClick.add(&gui, &GUIManager::ShowPause);
    fit.below.push_back(&BuildBossInfo(root, gui));
    BuildWarnings(root, gui);
    BuildNotices(root, gui);
}

} // namespace BattleScreenParts
