/*
 * Runs one reward card from dealing to turning. InitData fills the face and attaches an optional
 * highlight, which stays hidden until the player picks the card. A tap goes through OnclickReward,
 * which turns the card and reports its stone, while OpenUp turns a card that was not picked. Both
 * end in Turn, and the turned flag set there keeps a card from turning twice.
 */
#include "battle/ui/end/ButtonRewardEndgame.h"

#include "battle/ui/ScreenHelpers.h"
#include "battle/ui/end/PanelRewardEndgame.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/data/GameDatabase.h"

#include <string>

void ButtonRewardEndgame::start() { BattleScreen::Wire(buttonReward, this, &ButtonRewardEndgame::OnclickReward); }

void ButtonRewardEndgame::InitData(StoneDropDetail detail, PanelRewardEndgame& panel, engine::Object* highlight) {
    stoneDropDetail = detail;
    controller = &panel;
    // A card dealt again gives its old highlight back to the pool.
    if (engine::Object* old = effect.get(); old && old != highlight) SimplePool::Despawn(old);
    effect = highlight;
    if (highlight) {
        // Hidden now and shown by OnclickReward; OpenUp leaves it off, so only a picked card
        // glows.
        highlight->setActive(false);
        if (engine::Object* anchor = effectSpecial.get()) {
            highlight->transform().setParent(&anchor->transform(), false);
            engine::ui::rectTransformOf(*highlight).stretchToParent();
        }
        highlight->transform().setLocalPosition({});
    }
    if (detail.stone) {
        if (engine::ui::Image* icon = imageReward.get()) icon->setSpriteName(detail.stone->icon);
        if (engine::ui::Image* star = imageStar.get()) {
            const auto& stars = GameDatabase::Instance().dataResource.spriteRarityStar;
            const auto it = stars.find(detail.stone->Rarity);
            star->setSpriteName(it != stars.end() ? it->second : std::string{});
        }
    }
    BattleScreen::SetText(textAmount, std::to_string(detail.amount));
}

void ButtonRewardEndgame::OnclickReward() {
    // Keeps a second tap from handing the same stone to the panel again.
    if (turned_) return;
    DisableButton();
    selected_ = true;
    Turn();
    if (engine::Object* selected = iconSelected.get()) selected->setActive(true);
    // Called after the turned and selected flags are set, so an OpenUp that reaches this card
    // during the call does not turn it again or mark it as not selected.
    if (PanelRewardEndgame* panel = controller.get()) panel->OpenReward(stoneDropDetail);
    if (engine::Object* glow = effect.get()) glow->setActive(true);
}

void ButtonRewardEndgame::OpenUp() {
    // Comes before the turned check, so the button ends up disabled on every card this is called
    // on.
    DisableButton();
    if (turned_) return;
    Turn();
    if (!selected_) {
        if (engine::Object* other = iconNonSelected.get()) other->setActive(true);
    }
}

void ButtonRewardEndgame::DisableButton() {
    if (engine::ui::Button* b = buttonReward.get()) b->setInteractable(false);
}

void ButtonRewardEndgame::Turn() {
    turned_ = true;
    // Edge-on at half time, where the back gives way to the stone.
    engine::Ref<ButtonRewardEndgame> self = this;
    // Narrows the card to zero width in 0.12 seconds, then widens it again in another 0.12.
    engine::Tweens::scale(object(), engine::Vec3{0.f, 1.f, 1.f}, kTurnSeconds * 0.5f).onComplete([self] {
        ButtonRewardEndgame* card = self.get();
        // The card may be gone by the time the tween completes, which is why the callback holds a
        // Ref and not a bare pointer.
        if (!card) return;
        if (engine::Object* back = card->animator.get()) back->setActive(false);
        engine::Tweens::scale(card->object(), engine::Vec3{1.f, 1.f, 1.f}, kTurnSeconds * 0.5f);
    });
}
