/*
 * Declares the display side of the stats panel: the controller calls InitFirst once and then the
 * setters, which hold no stat values of their own and write straight to the widgets.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

class ButtonUpgrade;
class StatsHeroController;

// The stats panel's widgets: five stats, three growths per level, the select and upgrade
// buttons.
class StatsHeroViewer final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtHp, txtDamage, txtDefense, txtCritical, txtSpeed;
    // Growth per level exists only for hp, damage and defense.
    engine::Ref<engine::ui::Text> txtHpUp, txtDamageUp, txtDefenseUp;
    engine::Ref<engine::ui::Image> imageUpgradeCurrency;
    engine::Ref<engine::ui::Button> btnSelectHero;
    engine::Ref<ButtonUpgrade> btnUpgradeHero;

    void InitFirst(StatsHeroController& controller);
    void SetHp(int hp);
    void SetDamage(int damage);
    void SetDefense(int defense);
    // A fraction, shown as percent.
    void SetCritical(float critical);
    void SetSpeed(const std::string& speed);
    void SetHpUp(float up);
    void SetDamageUp(float up);
    void SetDefenseUp(float up);
    // Visibility of the whole button, separate from SetStateCanUpgrade, which chooses between its
    // upgrade and max looks.
    void SetStateButtonUpgrade(bool show);
    void SetStateButtonSelect(bool show);
    // Refreshes the button's badge as well as its price.
    void SetPriceUpgrade(int price);
    void SetStateCanUpgrade(bool canUpgrade);

private:
    engine::Ref<StatsHeroController> controller_;
};
