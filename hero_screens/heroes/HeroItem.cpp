/*
 * Keeps one card in step with its hero. A tap only announces the hero's id on the menu relay; the
 * highlight comes back through SetStateChoose, called from outside, so that the other cards can be
 * switched off by the same event. Upgrades reach every card, and each one picks out its own id.
 */
#include "hero_screens/heroes/HeroItem.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"

void HeroItem::InitFirst(int id) {
    idHero = id;
    // The handler is added without removing an earlier one, so InitFirst is meant to run once per
    // card.
    if (engine::ui::Button* button = btnChooseHero.get()) button->onClick.add(this, &HeroItem::OnClickChooseHero);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) listening_.on(*menu, menu->OnUpdateHero, this, &HeroItem::OnUpgradeHero);
}

void HeroItem::OnClickChooseHero() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // The lock state is not consulted, so a locked hero can be viewed too.
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnChangeHeroSelect.dispatch(idHero);
}

void HeroItem::OnUpgradeHero(int id) {
    if (id == idHero) SetLevel(DataController::Instance()->UserProfile().dataPlayer().levelHeroes.get(id, 1));
}

void HeroItem::SetLevel(int newLevel) {
    // The number is kept because SetStateChoose writes the caption again from it.
    level = newLevel;
    if (engine::ui::Text* text = txtLevelHero.get()) text->setText(std::to_string(level));
}

// The lock and the level plate are opposites: one shows exactly when the other is hidden.
void HeroItem::SetStateLock(bool unlocked) {
    unlock = unlocked;
    if (engine::ui::Image* lock = imageLock.get()) lock->object().setActive(!unlocked);
    if (engine::Object* plate = panelLevelHero.get()) plate->setActive(unlocked);
    if (engine::ui::Text* text = txtLevelHero.get()) text->object().setActive(unlocked);
}

void HeroItem::SetIconHero(const std::string& sprite) {
    if (engine::ui::Image* icon = imageIconHero.get()) icon->setSpriteName(sprite);
}

void HeroItem::SetStateChoose(bool isChoose) {
    // Only the body is scaled, not the card's root object.
    if (engine::ui::RectTransform* body = panelDetail.get()) body->object().transform().setLocalScale(isChoose ? scaleSelected : scaleNormal);
    if (engine::Object* marker = iconSelectHero.get()) marker->setActive(isChoose);
    if (engine::ui::Image* icon = imageIconHero.get()) {
        // The positions are stored with three components, but the anchored position takes just x
        // and y.
        const engine::Vec3 at = isChoose ? posIconSelected : posIconNormale;
        engine::ui::rectTransformOf(icon->object()).setAnchoredPosition({at.x, at.y});
    }
    if (engine::ui::Text* text = txtLevelHero.get()) {
        // At level 7 the viewed card reads "Lv.7" and the others keep a plain "7".
        text->setText(isChoose ? formatText(GameString::LEVEL_LV, level) : std::to_string(level));
    }
}

void HeroItem::SetCurrentHero(bool isCurrent) {
    if (engine::Object* marker = iconCurrentHero.get()) marker->setActive(isCurrent);
}
