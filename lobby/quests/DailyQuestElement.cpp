/*
 * Fills one daily-quest row and passes its button clicks, with the row's index, to the controller.
 * A claim goes straight there, while a re-roll first opens the popup, which later calls ResetQuest
 * on this row to reach the controller again. InitConstant must come first, since without a
 * controller the clicks do nothing.
 */
#include "lobby/quests/DailyQuestElement.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "lobby/quests/DailyQuestController.h"
#include "lobby/quests/QuestProgress.h"

void DailyQuestElement::InitConstant(int row, DailyQuestController& owner) {
    // The index is what the controller uses to find the quest, so it must match the row's place in
    // the day's list.
    index = row;
    controller = &owner;
    ScreenParts::Wire(btnClaim, this, &DailyQuestElement::OnClickClaim);
    ScreenParts::Wire(btnReset, this, &DailyQuestElement::OnClickReset);
}

void DailyQuestElement::OnClickClaim() {
    if (DailyQuestController* owner = controller.get()) owner->ClaimQuest(index);
}

void DailyQuestElement::OnClickReset() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (DailyQuestController* owner = controller.get()) owner->ShowResetPanel(*this);
}

// Reports false when the controller is gone as well, so the popup takes no gems.
bool DailyQuestElement::ResetQuest() {
    DailyQuestController* owner = controller.get();
    return owner && owner->ResetQuest(index);
}

void DailyQuestElement::SetTitleAndContent(const std::string& text) { ScreenParts::SetText(txtContent, text); }

void DailyQuestElement::SetReward(REWARD kind, int number) {
    ScreenParts::SetText(txtNumberReward, std::to_string(number));
    ScreenParts::ShowSprite(iReward, GameDatabase::Instance().dataResource.GetRewardIcon(kind));
}

void DailyQuestElement::SetProgressGame(int current, int needed) {
    QuestProgress::Show(txtProgress, iFilterProgress, current, needed);
    // The claim block and the re-roll button exclude each other: at 3 of 5 only the re-roll shows,
    // at 5 of 5 only the claim.
    SetHideClaim(current < needed);
    ScreenParts::Show(btnReset, current < needed);
}

void DailyQuestElement::SetHideClaim(bool hide) { ScreenParts::Show(panelClaim, !hide); }

void DailyQuestElement::SetStateComplete(bool claimed) {
    ScreenParts::Show(go_Completed, claimed);
    ScreenParts::Show(go_NotCompleted, !claimed);
}

engine::Vec3 DailyQuestElement::GetTranReward() const {
    const engine::ui::Image* icon = iReward.get();
    // A missing icon is passed as null instead of being dereferenced; the row goes along with it.
    return RewardFlyIn::PointOf(icon ? &icon->object() : nullptr, *this);
}
