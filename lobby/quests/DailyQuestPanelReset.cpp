/*
 * Runs the paid re-roll of one daily quest. InitReset remembers the row and opens the popup; a
 * click on the reset button closes it, checks the gems, asks the row for a new quest and takes the
 * price only when one was drawn.
 */
#include "lobby/quests/DailyQuestPanelReset.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "lobby/quests/DailyQuestElement.h"

#include <string>

namespace {

constexpr int kPrice = GameConst::DailyQuest::PRICE_GEM_RESET_QUEST;

} // namespace

void DailyQuestPanelReset::InitFirst() {
    ScreenParts::Wire(buttonReset, this, &DailyQuestPanelReset::OnClickReset);
    ScreenParts::Wire(buttonClose, this, &DailyQuestPanelReset::OnClickClose);
    ScreenParts::SetText(textPrice, std::to_string(kPrice));
}

void DailyQuestPanelReset::InitReset(DailyQuestElement& row) {
    currentQuest = &row;
    object().setActive(true);
}

void DailyQuestPanelReset::OnClickReset() {
    OnClickClose();
    DataController* root = DataController::Instance();
    DailyQuestElement* row = currentQuest.get();
    // The row is held by reference only and may be gone by the time of the click; then nothing is
    // drawn or charged.
    if (!root || !row) return;
    UserProfileController& profile = root->UserProfile();
    // Having exactly the price is enough: at a price of 5, 4 gems lead to the shop offer and 5 go
    // down to 0.
    if (profile.dataPlayer().gem < kPrice) {
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        ConfirmBox::Setup().AddMessageYesNo(GameString::NOTICE, "Not enough gem. Buy some?", Context::OpenShopGemAction(),
                                            {}, GameString::OPEN_SHOP, GameString::NO);
        return;
    }
    // Opened before the draw, so the new quest and the gems paid for it are saved together.
    engine::Prefs::Group save(engine::Prefs::instance());
    // The draw must come before the charge, since it can fail when no other quest group fits.
    if (!row->ResetQuest()) {
        engine::Log::info("daily quests: no other quest fits; the re-roll takes no gems");
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    profile.UpdateGem(-kPrice);
    GameAnalytics::LogSpentGem("reset_daily_quest", kPrice);
}

void DailyQuestPanelReset::OnClickClose() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    object().setActive(false);
}
