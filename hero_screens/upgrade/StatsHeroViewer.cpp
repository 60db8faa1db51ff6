/*
 * Turns the numbers from StatsHeroController into texts and button states, and sends the clicks of
 * both buttons back to it. InitFirst does the click wiring once; after that the controller calls
 * the setters each time it refills the panel. The upgrade button's price, badge and max look are
 * passed on to ButtonUpgrade.
 */
#include "hero_screens/upgrade/StatsHeroViewer.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/StatsHeroController.h"

namespace {

// The three growth texts share this, so they have the same ADD_NUMBER format.
void writeUp(const engine::Ref<engine::ui::Text>& text, float up) {
    ScreenParts::SetText(text, formatText(GameString::ADD_NUMBER, generalText(up)));
}

} // namespace

void StatsHeroViewer::InitFirst(StatsHeroController& controller) {
    controller_ = &controller;
    ScreenParts::Wire(btnSelectHero, &controller, &StatsHeroController::OnSelectHero);
    // ButtonUpgrade handles no clicks itself; its inner button is wired straight to the
    // controller.
    if (ButtonUpgrade* upgrade = btnUpgradeHero.get()) ScreenParts::Wire(upgrade->button, &controller, &StatsHeroController::OnUpgradeHero);
}

void StatsHeroViewer::SetHp(int hp) { ScreenParts::SetText(txtHp, std::to_string(hp)); }
void StatsHeroViewer::SetDamage(int damage) { ScreenParts::SetText(txtDamage, std::to_string(damage)); }
void StatsHeroViewer::SetDefense(int defense) { ScreenParts::SetText(txtDefense, std::to_string(defense)); }
// A critical of 0.05 reads 5%.
void StatsHeroViewer::SetCritical(float critical) { ScreenParts::SetText(txtCritical, generalText(critical * 100.f) + "%"); }
void StatsHeroViewer::SetSpeed(const std::string& speed) { ScreenParts::SetText(txtSpeed, speed); }
void StatsHeroViewer::SetHpUp(float up) { writeUp(txtHpUp, up); }
void StatsHeroViewer::SetDamageUp(float up) { writeUp(txtDamageUp, up); }
void StatsHeroViewer::SetDefenseUp(float up) { writeUp(txtDefenseUp, up); }
// Hides or shows the whole button, as for a locked hero, whereas SetStateCanUpgrade keeps it in
// view and switches its look.
void StatsHeroViewer::SetStateButtonUpgrade(bool visible) { ScreenParts::Show(btnUpgradeHero, visible); }
void StatsHeroViewer::SetStateButtonSelect(bool visible) { ScreenParts::Show(btnSelectHero, visible); }

// Init also compares the new price with the balance, so the badge is refreshed along with the
// text.
void StatsHeroViewer::SetPriceUpgrade(int price) {
    if (ButtonUpgrade* upgrade = btnUpgradeHero.get()) upgrade->Init(price);
}

void StatsHeroViewer::SetStateCanUpgrade(bool canUpgrade) {
    if (ButtonUpgrade* upgrade = btnUpgradeHero.get()) upgrade->SetStateButton(canUpgrade);
}
