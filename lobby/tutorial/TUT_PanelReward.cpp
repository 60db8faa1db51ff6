/*
 * Pays the starter reward on a press of the claim button and hands over to the next overlay. It
 * holds the back key from onEnable to onDisable, as the overlays do.
 */
#include "lobby/tutorial/TUT_PanelReward.h"

#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/Stone.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/tutorial/TUT_CanvasTut.h"

#include <algorithm>
#include <cstddef>

void TUT_PanelReward::onEnable() { hold_.Hold(); }

void TUT_PanelReward::start() { ScreenParts::Wire(btnClaim, this, &TUT_PanelReward::Claim); }

void TUT_PanelReward::onDisable() { hold_.Release(); }

void TUT_PanelReward::Claim() {
    // The panel is switched off at the end of a claim, so a further call finds it inactive and
    // pays nothing.
    if (!object().activeInHierarchy()) return;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    {
        // Groups the grant with the tutorial index; the block closes the group before the next
        // overlay is made.
        engine::Prefs::Group save(engine::Prefs::instance());
        if (DataController* data = DataController::Instance()) {
            UserProfileController& profile = data->UserProfile();
            // Stones and amounts are paired by index, so 3 stones with 2 amounts give two grants.
            const std::size_t count = std::min(stones.size(), amounts.size());
            for (std::size_t i = 0; i < count; ++i) {
                if (stones[i]) profile.UpdateStone(stones[i]->ID, amounts[i]);
            }
            profile.UpdateCoinNormal(gold);
            profile.UpdateGemNormal(gem);
        }
        PlayerPrefManager::SetIndexTUT(kIndexAfterClaim);
    }
    // The next overlay first, so the back key stays held through the hand-off.
    if (!canvasTUT.empty()) TUT_CanvasTut::Start(canvasTUT);
    object().setActive(false);
}
