/*
 * Drives the HUD bars from battle signals: a changed pair of values becomes a ratio, which sets
 * the image's fill amount and, on the health bars, a percent text. InitFirst has to run before a
 * bar reacts to its signal, because it subscribes there. A set hub_ marks that as done, so calling
 * it again adds no second listener. The int overloads convert and forward, which leaves each bar's
 * behaviour in its float overload.
 */
#include "battle/ui/hud/AbsUIFilter.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/EventInGameManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

void showPercent(const engine::Ref<engine::ui::Text>& text, float ratio) {
    if (engine::ui::Text* t = text.get()) t->setText(std::to_string(HealthPercent(ratio)) + "%");
}

// A zero maximum gives an empty bar instead of a division by zero.
float ratioOf(float a, float b) { return b != 0.f ? a / b : 0.f; }

} // namespace

int HealthPercent(float ratio) {
    // A ratio of 0.996 shows 99, not 100, while 0.004 gives 0.4 and is rounded up to 1.
    const float percent = ratio * 100.f;
    return static_cast<int>(ratio > 0.01f ? std::floor(percent) : std::ceil(percent));
}

void AbsUIFilter::RefreshFilter(int a, int b) { RefreshFilter(static_cast<float>(a), static_cast<float>(b)); }

void AbsUIFilter::RefreshFilter(float a, float b) {
    if (engine::ui::Image* image = iFilter.get()) image->setFillAmount(ratioOf(a, b));
}

namespace {

using HeroRefresh = void (HealthFilterPlayer::*)(int, int);
using BossRefresh = void (HealthFilterBoss::*)(int, int);
using ItemRefresh = void (ItemFilterPlayer::*)(float, float);

} // namespace

void HealthFilterPlayer::InitFirst() {
    if (hub_) return;
    hub_ = &EventInGameManager::Instance();
    // The cast selects the int overload, since the bare name is ambiguous; onDestroy has to name
    // the same one for the removal to match.
    hub_->OnHealthHeroChange.add(this, static_cast<HeroRefresh>(&HealthFilterPlayer::RefreshFilter));
}

void HealthFilterPlayer::RefreshFilter(int a, int b) { RefreshFilter(static_cast<float>(a), static_cast<float>(b)); }

void HealthFilterPlayer::RefreshFilter(float a, float b) {
    AbsUIFilter::RefreshFilter(a, b);
    showPercent(textPercentHP, ratioOf(a, b));
}

void HealthFilterPlayer::onDestroy() {
    if (hub_) hub_->OnHealthHeroChange.remove(this, static_cast<HeroRefresh>(&HealthFilterPlayer::RefreshFilter));
}

void HealthFilterBoss::InitFirst() {
    if (!hub_) {
        hub_ = &EventInGameManager::Instance();
        hub_->OnHealthBossChange.add(this, static_cast<BossRefresh>(&HealthFilterBoss::RefreshFilter));
    }
    // Stands outside the guard so that a later boss, for which the panel calls InitFirst again,
    // also starts at 100 %.
    RefreshFilter(1, 1);
}

void HealthFilterBoss::RefreshFilter(int a, int b) { RefreshFilter(static_cast<float>(a), static_cast<float>(b)); }

void HealthFilterBoss::RefreshFilter(float a, float b) {
    AbsUIFilter::RefreshFilter(a, b);
    showPercent(textPercentHP, std::clamp(ratioOf(a, b), 0.f, 100.f));
}

void HealthFilterBoss::onDestroy() {
    if (hub_) hub_->OnHealthBossChange.remove(this, static_cast<BossRefresh>(&HealthFilterBoss::RefreshFilter));
}

void ItemFilterPlayer::InitFirst() {
    if (!hub_) {
        hub_ = &EventInGameManager::Instance();
        dispatcher_ = &EventDispatcher::Instance();
        (attack_ ? hub_->OnItemAttackChange : hub_->OnItemDefenseChange)
            .add(this, static_cast<ItemRefresh>(&ItemFilterPlayer::RefreshFilter));
        dispatcher_->RegisterListener(attack_ ? EventID::ITEM_ATTACK : EventID::ITEM_DEFENSE, this,
                                      [this](const std::any&) { OnStartCountDown(); });
    }
    // Also outside the guard: a repeated call hides a timer that is still running.
    object().setActive(false);
}

void ItemFilterPlayer::OnStartCountDown() { object().setActive(true); }

void ItemFilterPlayer::RefreshFilter(float elapsed, float duration) {
    // The bar grows as time passes: elapsed 3 of duration 10 fills 0.3.
    AbsUIFilter::RefreshFilter(elapsed, duration);
    if (elapsed >= duration) object().setActive(false);
}

void ItemFilterPlayer::onDestroy() {
    // attack_ keeps its value from the constructor, so this picks the same signal and event as
    // InitFirst did. Each hub is checked separately, as either may be gone first.
    if (hub_) {
        (attack_ ? hub_->OnItemAttackChange : hub_->OnItemDefenseChange)
            .remove(this, static_cast<ItemRefresh>(&ItemFilterPlayer::RefreshFilter));
    }
    if (dispatcher_) dispatcher_->RemoveListener(attack_ ? EventID::ITEM_ATTACK : EventID::ITEM_DEFENSE, this);
}
