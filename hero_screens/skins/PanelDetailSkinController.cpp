/*
 * Runs the skin detail popup: it loads a skin record into the viewer, then carries out the unlock,
 * claim or wear the player taps. InitFirst finds the viewer and Init fills it, so InitFirst has to
 * come first. Gem purchases and claims both end in Unlock, while a watched video only adds to a
 * stored count that later makes the skin claimable. Changes go to the save before the menu event
 * is sent, because the skin cells read the save again when they hear it.
 */
#include "hero_screens/skins/PanelDetailSkinController.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "foundation/services/RewardedVideoRequest.h"
#include "hero_screens/skins/PanelDetailSkinViewer.h"
#include "hero_screens/skins/SkinItem.h"
#include "hero_screens/upgrade/UpgradeController.h"

#include <string>

namespace {

UserProfileController& profile() { return DataController::Instance()->UserProfile(); }

} // namespace

// The viewer is looked up on this same object. Without this call Init still sets the skin but
// draws nothing.
void PanelDetailSkinController::InitFirst(UpgradeController&) {
    detailSkinViewer = getComponent<PanelDetailSkinViewer>();
    if (PanelDetailSkinViewer* viewer = detailSkinViewer.get()) viewer->InitFirst(*this);
}

void PanelDetailSkinController::start() {
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnChangeHeroSelect, this, &PanelDetailSkinController::OnChangeHeroSelect);
        listening_.on(*menu, menu->OnCraftClaimCompleted, this, &PanelDetailSkinController::OnCraftClaimCompleted);
    }
}

// The record is looked up before any field is written, so idSkin and skin change together and
// never describe two different skins.
void PanelDetailSkinController::Init(int id) {
    const Skin* record = GameDatabase::Instance().skinConfigManager.GetSkinConfig(id);
    if (!record) {
        engine::Log::warning("skin ", id, " is not in the database; its detail does not open");
        return;
    }
    idSkin = id;
    skin = record;
    PanelDetailSkinViewer* viewer = detailSkinViewer.get();
    if (!viewer) return;
    // This hides the equipment block left by an earlier skin, so it must come before SetEquip,
    // which shows the block again for a collection skin.
    viewer->Init();
    viewer->SetConditionUnlock(*record);
    ScreenParts::ShowSprite(viewer->iAvatarSkin, record->avatar);
    ScreenParts::SetText(viewer->txtName, record->Name);
    const std::pair<REWARD_BUY_SKIN, float> bonuses[] = {
        {REWARD_BUY_SKIN::CRITICAL, record->RewardCritical}, {REWARD_BUY_SKIN::DAMAGE, record->RewardDamage},
        {REWARD_BUY_SKIN::DEFENSE, record->RewardDefense},   {REWARD_BUY_SKIN::ENEGRY, record->RewardEnegry},
        {REWARD_BUY_SKIN::GOLD, record->RewardGold},         {REWARD_BUY_SKIN::HP, record->RewardHp},
        {REWARD_BUY_SKIN::SPEED_MOVE, record->RewardSpeed},  {REWARD_BUY_SKIN::TIME_RESTORE_SKILL, record->RewardTimeSkill}};
    // Zero bonuses are passed too, since that call is what hides a row the previous skin had
    // shown.
    for (const auto& [kind, amount] : bonuses) viewer->SetStateEffect(kind, amount);
    switch (record->conditionBuy) {
    case CONDITION_BUY_SKIN::GEM:
        ScreenParts::SetText(viewer->txtAmountGem, std::to_string(record->PriceGem));
        break;
    case CONDITION_BUY_SKIN::ADS:
        viewer->SetAmountAds(PlayerPrefManager::GetAmountAdsGetSkin(id), record->PriceAds);
        break;
    case CONDITION_BUY_SKIN::EQUIP_COLLECTION:
        viewer->SetEquip(record->PriceEquip);
        break;
    default:
        break;
    }
    // A hero with no stored skin gives -1, so the skin reads as worn only when the hero's entry
    // holds this very id.
    const int worn = profile().dataPlayer().skinHero.get(UpgradeController::IdHeroCurrent(), -1);
    viewer->SetStateSkin(PlayerPrefManager::IsUnlockSkin(id), worn == id);
    viewer->SetObjectHowToGet(record->conditionBuy);
}

// Only gems and videos go through this button. A collection skin is claimed through
// UnlockSkinSuccess instead.
void PanelDetailSkinController::OnClickUnlock() {
    if (!skin) return;
    if (skin->conditionBuy == CONDITION_BUY_SKIN::GEM) OnClickUnlockByGem();
    else if (skin->conditionBuy == CONDITION_BUY_SKIN::ADS) OnClickUnlockByVideo();
}

void PanelDetailSkinController::OnClickUnlockByGem() {
    if (!skin) return;
    // Having exactly the price is enough: with a price of 50, 50 gems buy the skin and 49 lead to
    // the gem shop popup.
    if (profile().dataPlayer().gem < skin->PriceGem) {
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        Context::ShowPopupOpenShopGem();
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // The payment and the unlock are saved whole or not at all.
    engine::Prefs::Group saved(engine::Prefs::instance());
    // The group lives to the end of the method, so Unlock, together with the event it sends, still
    // runs inside it.
    profile().UpdateGem(-skin->PriceGem);
    GameAnalytics::LogSpentGem("unlock_skin_" + std::to_string(idSkin), skin->PriceGem);
    Unlock();
}

void PanelDetailSkinController::OnClickUnlockByVideo() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (!skin) return;
    // The id is copied now because idSkin may change before the result arrives, and the popup is
    // held by a Ref that is tested again in the handler.
    RewardedVideoRequest::Show(
        VideoReason::GET_SKIN,
        [asked = idSkin, popup = engine::Ref<PanelDetailSkinController>(this)](ShowResult result) {
            HandleShowResult(result, asked, popup);
        },
        RewardedVideoRequest::RequestLog::NotLogged);
}

void PanelDetailSkinController::HandleShowResult(ShowResult result, int idSkinAsked,
                                                 const engine::Ref<PanelDetailSkinController>& popup) {
    if (result != ShowResult::Finished) return;
    // The count is stored before the viewer is refreshed, as CanClaim reads it back. With a price
    // of 3 and 2 videos watched, this makes 3, the text reads 3/3 and the claim button replaces
    // the video button.
    PlayerPrefManager::AddAmountAdsGetSkin(idSkinAsked, 1);
    PanelDetailSkinController* shown = popup.get();
    // If video was asked for skin 7 and the popup now shows 9, the count of 7 still grows but the
    // widgets of 9 are left alone.
    if (shown && shown->skin && shown->idSkin == idSkinAsked) {
        if (PanelDetailSkinViewer* viewer = shown->detailSkinViewer.get()) {
            viewer->SetAmountAds(PlayerPrefManager::GetAmountAdsGetSkin(idSkinAsked), shown->skin->PriceAds);
            viewer->SetConditionUnlock(*shown->skin);
        }
    }
    EventGlobalManager::Instance().delegateUpdateNotify.dispatch(ID_EVENT_NOTIFY::SKIN);
}

void PanelDetailSkinController::UnlockSkinSuccess() {
    if (!skin || !SkinItem::CanClaim(*skin)) {
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        return;
    }
    Unlock();
}

// Checks no condition itself, so callers must have taken the payment or tested CanClaim first.
void PanelDetailSkinController::Unlock() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    PlayerPrefManager::UnlockSkin(idSkin);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnUnlockSkin.dispatch(idSkin);
    object().setActive(false);
}

void PanelDetailSkinController::OnClickSelect() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // The skin goes to the hero current at the time of the tap, not to one remembered by Init.
    profile().UpdateSkinSelect(UpgradeController::IdHeroCurrent(), idSkin);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnSelectedSkin.dispatch();
    object().setActive(false);
}

void PanelDetailSkinController::OnClose() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    object().setActive(false);
}

// OnClickSelect writes to the current hero, so a popup left open across a change would put this
// skin on the wrong one.
void PanelDetailSkinController::OnChangeHeroSelect(int) { object().setActive(false); }

// The crafted piece may be the last one the collection lacked, so the buttons are worked out again
// whatever its id.
void PanelDetailSkinController::OnCraftClaimCompleted(int) {
    if (PanelDetailSkinViewer* viewer = detailSkinViewer.get(); viewer && skin) viewer->SetConditionUnlock(*skin);
}
