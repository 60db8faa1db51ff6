/*
 * Draws the clear-all row from the numbers it is given and hands a click on its claim to the
 * owning DailyQuestController, which decides whether the reward is due.
 */
#include "lobby/quests/DailyQuestAllElement.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "lobby/quests/DailyQuestController.h"

void DailyQuestAllElement::InitConstant(DailyQuestController& owner) {
    controller = &owner;
    ScreenParts::Wire(btnClaim, this, &DailyQuestAllElement::OnClickClaim);
}

void DailyQuestAllElement::OnClickClaim() {
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    if (DailyQuestController* owner = controller.get()) owner->ClaimQuestAll();
}

void DailyQuestAllElement::SetProgressGame(int current, int needed, bool claimedToday) {
    // With current at 3, ticks 0, 1 and 2 show and the rest hide.
    for (std::size_t i = 0; i < go_Ticked.size(); ++i) ScreenParts::Show(go_Ticked[i], static_cast<int>(i) < current);
    // At 4 of 5 the claim is hidden, at 5 of 5 it shows, and once claimed today it hides again.
    SetHideClaim(current < needed || claimedToday);
    ScreenParts::Show(go_Completed, claimedToday);
    ScreenParts::Show(go_NotCompleted, !claimedToday);
}

void DailyQuestAllElement::SetHideClaim(bool hide) { ScreenParts::Show(panelClaim, !hide); }
