#include "hero_screens/upgrade/StatsHeroViewer.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/ui/TextFormat.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/StatsHeroController.h"

namespace {

void write(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (engine::ui::Text* t = text.get()) t->setText(std::move(value));
}

void writeUp(const engine::Ref<engine::ui::Text>& text, float up) { write(text, formatText(GameString::ADD_NUMBER, generalText(up))); }

template <typename W>
void show(const engine::Ref<W>& widget, bool visible) {
    if (W* w = widget.get()) w->object().setActive(visible);
}

} // namespace

void StatsHeroViewer::InitFirst(StatsHeroController& controller) {
    controller_ = &controller;
    if (engine::ui::Button* select = btnSelectHero.get()) select->onClick.add(&controller, &StatsHeroController::OnSelectHero);
    if (ButtonUpgrade* upgrade = btnUpgradeHero.get()) {
        if (engine::ui::Button* button = upgrade->button.get()) button->onClick.add(&controller, &StatsHeroController::OnUpgradeHero);
    }
}

void StatsHeroViewer::SetHp(int hp) { write(txtHp, std::to_string(hp)); }
void StatsHeroViewer::SetDamage(int damage) { write(txtDamage, std::to_string(damage)); }
void StatsHeroViewer::SetDefense(int defense) { write(txtDefense, std::to_string(defense)); }
void StatsHeroViewer::SetCritical(float critical) { write(txtCritical, generalText(critical * 100.f) + "%"); }
void StatsHeroViewer::SetSpeed(const std::string& speed) { write(txtSpeed, speed); }
void StatsHeroViewer::SetHpUp(float up) { writeUp(txtHpUp, up); }
void StatsHeroViewer::SetDamageUp(float up) { writeUp(txtDamageUp, up); }
void StatsHeroViewer::SetDefenseUp(float up) { writeUp(txtDefenseUp, up); }
void StatsHeroViewer::SetStateButtonUpgrade(bool visible) { show(btnUpgradeHero, visible); }
void StatsHeroViewer::SetStateButtonSelect(bool visible) { show(btnSelectHero, visible); }

void StatsHeroViewer::SetPriceUpgrade(int price) {
    if (ButtonUpgrade* upgrade = btnUpgradeHero.get()) upgrade->Init(price);
}

void StatsHeroViewer::SetStateCanUpgrade(bool canUpgrade) {
    if (ButtonUpgrade* upgrade = btnUpgradeHero.get()) upgrade->SetStateButton(canUpgrade);
}
