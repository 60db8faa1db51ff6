/*
 * Shows one achievement row and sends its claim click to the controller. The controller sets id
 * and fills the row through the setters, again after each claim. Whether a claim is on offer
 * depends on two separate blocks, one for the target being reached and one for tiers being left.
 */
#include "lobby/quests/QuestElement.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "lobby/quests/QuestController.h"
#include "lobby/quests/QuestProgress.h"

void QuestElement::InitConstant(int row, QuestController& owner) {
    index = row;
    controller = &owner;
    ScreenParts::Wire(btnClaim, this, &QuestElement::OnClickClaim);
}

void QuestElement::OnClickClaim() {
    // Sends both numbers: the index finds the row to redraw, the id finds the achievement to pay.
    if (QuestController* owner = controller.get()) owner->ClaimJobReward(index, id);
}

void QuestElement::SetReward(REWARD kind, int number) {
    ScreenParts::SetText(txtNumberReward, std::to_string(number));
    ScreenParts::ShowSprite(iReward, GameDatabase::Instance().dataResource.GetRewardIcon(kind));
}

void QuestElement::SetTittleAndContent(const std::string& text) { ScreenParts::SetText(txtTittle, text); }

void QuestElement::SetProgressGame(int current, int needed) {
    QuestProgress::Show(txtProgress, iFilterProgress, current, needed);
    ScreenParts::Show(panelClaim, current >= needed);
}

void QuestElement::SetStarReward(int tiers, int claims) {
    engine::Object* holder = transStars.get();
    const DataResource& look = GameDatabase::Instance().dataResource;
    // Stars are only ever added, so refilling a row reuses those it has; without a holder none are
    // made.
    while (holder && static_cast<int>(iStars.size()) < tiers) {
        engine::ui::Image& star = engine::ui::createImage("Star", *holder, {38.f, 38.f});
        star.setPreserveAspect(true);
        iStars.emplace_back(&star);
    }
    for (int i = 0; i < static_cast<int>(iStars.size()); ++i) {
        const engine::Ref<engine::ui::Image>& star = iStars[static_cast<std::size_t>(i)];
        // Surplus stars are hidden, not removed. With five stars made, three tiers and one claim,
        // the first is lit, the next two are unlit and the last two hidden.
        ScreenParts::Show(star, i < tiers);
        ScreenParts::ShowSprite(star, i < claims ? look.starSelect : look.starUnSelect);
    }
}

void QuestElement::SetStateClaim(bool tiersLeft) { ScreenParts::Show(pnStateClaim, tiersLeft); }

bool QuestElement::claimShown() const {
    const engine::Object* block = panelClaim.get();
    const engine::Object* state = pnStateClaim.get();
    // Both blocks must be active, since progress can still meet the target after the last tier is
    // claimed.
    return block && state && block->activeSelf() && state->activeSelf();
}

engine::Vec3 QuestElement::GetTranReward() const {
    const engine::ui::Image* icon = iReward.get();
    return RewardFlyIn::PointOf(icon ? &icon->object() : nullptr, *this);
}
