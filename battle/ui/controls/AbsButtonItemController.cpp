/*
 * Keeps a potion button's own count of the stock beside its cool-down. InitAmount copies the
 * number from the profile, and each accepted press lowers only that copy before the event is
 * posted.
 */
#include "battle/ui/controls/AbsButtonItemController.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"

#include <string>

void AbsButtonItemController::InitFirst(ScenePlayController* scene) {
    AbsSkillButtonController::InitFirst(scene);
    countDown.timeCountDown = kCoolDownSeconds;
    InitAmount();
}

void AbsButtonItemController::InitAmount() {
    DataController* data = DataController::Instance();
    // Without a DataController the stock counts as 0, which hides the button.
    amountCurrent = data ? data->UserProfile().dataPlayer().itemAmounts.get(type_, 0) : 0;
    ShowAmount();
}

void AbsButtonItemController::Init() { countDown.End(); }

void AbsButtonItemController::UpdateFrame() {
    if (countDown.Tick(engine::Time::deltaTime(), 1.f)) EndCountDown();
}

void AbsButtonItemController::OnButtonDown() {
    if (ignoreTouch || countDown.canCountDown || amountCurrent <= 0) return;
    StartCountDown();
    // With one potion left the count goes from 1 to 0 and the button hides here; the log entry and
    // the event still follow.
    HandlerAmount();
    GameAnalytics::LogUsingItem(type_, Context::levelSelect, Context::difficultSelect);
    Post(posts_);
}

void AbsButtonItemController::HandlerAmount() {
    --amountCurrent;
    ShowAmount();
}

void AbsButtonItemController::ShowAmount() {
    if (engine::ui::Text* text = txtAmount.get()) text->setText(std::to_string(amountCurrent));
    if (amountCurrent <= 0) CanShowButton(false);
}
