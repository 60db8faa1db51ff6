#include "battle/ui/GUIManager.h"
#include "battle/ui/hud/AbsUIFilter.h"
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
#include "engine/ui/UIFactory.h"
#include "foundation/core/effects/AutoDestroy.h"

#include <string_view>

namespace {

using engine::Color;
using engine::TextAlign;
using engine::Vec2;
using namespace engine::ui;
namespace ui = engine::ui;

void BuildPlayerInfo(engine::Object& root) {
    ui::Image& frame = createBox("PanelPlayerInfoIngame", root, {640.f, 150.f}, Palette::kPanel, {24.f, -24.f}, Anchor::kTopLeft);
    PanelPlayerInfoIngame& info = frame.object().addComponent<PanelPlayerInfoIngame>();
    ui::Image& avatar = createBox("Avatar", frame.object(), {120.f, 120.f}, Palette::kPanelLight, {15.f, 0.f}, Anchor::kLeft);
    info.imageHero = &createPicture(avatar, {116.f, 116.f});
    // Name above the health bar, timers below it: three rows that never overlap.
    info.textPlayerInfo = &createText("Info", frame.object(), {470.f, 44.f}, 36.f, "", Color::white(), {70.f, 46.f},
                                 TextAlign::MiddleLeft);
    ui::Image& hp = createBar("HealthBar", frame.object(), {470.f, 40.f}, Palette::kHealth, {150.f, -4.f}, Anchor::kLeft);
    HealthFilterPlayer& health = hp.object().addComponent<HealthFilterPlayer>();
    health.iFilter = &hp;
    health.textPercentHP = &createText("Percent", hp.object(), {200.f, 40.f}, 30.f, "100%");
    info.lsUIFilterPlayer.push_back(&health);
    // The two potion timers under the health bar.
    const std::string_view colors[2] = {Palette::kGold, Palette::kGem};
    for (int i = 0; i < 2; ++i) {
        ui::Image& bar = createBar(i == 0 ? "AttackTimer" : "DefenseTimer", frame.object(), {225.f, 20.f}, colors[i],
                             {150.f + static_cast<float>(i) * 245.f, -48.f}, Anchor::kLeft);
        AbsUIFilter* filter = i == 0 ? static_cast<AbsUIFilter*>(&bar.object().addComponent<AttackItemFilterPlayer>())
                                     : &bar.object().addComponent<DefenseItemFilterPlayer>();
        filter->iFilter = &bar;
        info.lsUIFilterPlayer.push_back(filter);
    }
}

void BuildLevelDetail(engine::Object& root, GUIManager& gui) {
    ui::Image& frame = createBox("PanelLevelDetail", root, {560.f, 150.f}, Palette::kPanel, {0.f, -24.f}, Anchor::kTop);
    PanelLevelDetail& detail = frame.object().addComponent<PanelLevelDetail>();
    detail.textLevelDetail = &createText("Stage", frame.object(), {520.f, 46.f}, 38.f, "", Palette::kTitle, {0.f, 44.f});
    detail.textWave = &createText("Wave", frame.object(), {250.f, 40.f}, 32.f, "", Color::white(), {-130.f, 0.f});
    detail.textTime = &createText("Time", frame.object(), {250.f, 40.f}, 32.f, "00:00", Color::white(), {130.f, 0.f});
    detail.textEnemyCounting = &createText("Killed", frame.object(), {250.f, 56.f}, 28.f, "", Color::white(), {-130.f, -46.f});
    detail.textCoinReward = &createText("Gold", frame.object(), {250.f, 40.f}, 32.f, "x0", Palette::kGold, {130.f, -46.f});
    gui.panelLevelDetail = &detail;
}

void BuildBossInfo(engine::Object& root, GUIManager& gui) {
    ui::Image& frame = createBox("PanelBossInfoInGame", root, {760.f, 96.f}, Palette::kPanel, {0.f, -190.f}, Anchor::kTop);
    PanelBossInfoInGame& boss = frame.object().addComponent<PanelBossInfoInGame>();
    ui::Image& avatar = createBox("Avatar", frame.object(), {80.f, 80.f}, Palette::kPanelLight, {10.f, 0.f}, Anchor::kLeft);
    boss.imageBoss = &createPicture(avatar, {76.f, 76.f});
    boss.textBossInfo = &createText("Name", frame.object(), {640.f, 36.f}, 30.f, "", Palette::kTitle, {50.f, 24.f});
    ui::Image& hp = createBar("HealthBar", frame.object(), {640.f, 34.f}, Palette::kHealth, {100.f, -18.f}, Anchor::kLeft);
    HealthFilterBoss& health = hp.object().addComponent<HealthFilterBoss>();
    health.iFilter = &hp;
    health.textPercentHP = &createText("Percent", hp.object(), {200.f, 30.f}, 26.f, "100%");
    boss.lsUIFilterBoss.push_back(&health);
    gui.bossInfoInGame = &boss;
}

void BuildCombo(engine::Object& root, GUIManager& gui) {
    ui::Image& frame = createBox("PanelCombo", root, {260.f, 140.f}, Palette::kPanel, {PanelCombo::kHiddenX, 120.f}, Anchor::kRight);
    PanelCombo& combo = frame.object().addComponent<PanelCombo>();
    combo.rect = &frame.rectTransform();
    combo.textCombo = &createText("Count", frame.object(), {240.f, 80.f}, 72.f, "0", Palette::kTitle, {0.f, 18.f});
    combo.animatorText = &combo.textCombo->rectTransform();
    createText("Hits", frame.object(), {240.f, 40.f}, 30.f, "COMBO", Color::white(), {0.f, -44.f});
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
    ui::RectTransform& notice = createNode("LevelNotification", root, {1200.f, 200.f}, {0.f, 120.f});
    gui.textLevelNotification = &createText("Text", notice.object(), {1200.f, 200.f}, 150.f, "", Palette::kTitle);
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

void BuildHud(engine::Object& root, GUIManager& gui) {
    // Beneath every panel: the red overlay never takes a tap.
    ui::Image& red = ui::createImage("PanelTakeDamage", root, {}, Tint(Palette::kDamage).get());
    red.rectTransform().stretchToParent();
    red.setRaycastTarget(false);
    red.object().setActive(false);
    gui.panelTakeDamage = &red.object();

    BuildPlayerInfo(root);
    BuildLevelDetail(root, gui);
    BuildBossInfo(root, gui);
    BuildCombo(root, gui);
    BuildWarnings(root, gui);
    BuildNotices(root, gui);
    ui::Button& pause = createTextButton("ButtonPause", root, {120.f, 120.f}, ButtonRole::kNeutral, "II", {-24.f, -24.f},
                                   Anchor::kTopRight);
    pause.onClick.add(&gui, &GUIManager::ShowPause);
}

} // namespace BattleScreenParts
