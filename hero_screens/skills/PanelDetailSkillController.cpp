/*
 * Fills a skill popup from the database and the saved profile, and carries out its upgrade and its
 * unlock. InitFirst links the viewer and its buttons; Init then chooses the skill and sets idSkill
 * and skill, on which the stats, the unlock block and both purchases depend. The level is read
 * from the profile at each use, while priceUpgrade is held from the last InitStats. Each purchase
 * writes inside one preferences group and is announced through the main menu's events.
 */
#include "hero_screens/skills/PanelDetailSkillController.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "hero_screens/skills/PanelDetailSkillViewer.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/UpgradeController.h"

#include <string>

namespace {

UserProfileController& profile() { return DataController::Instance()->UserProfile(); }

// The level of the hero on view, whichever hero the skill belongs to; a hero with no saved level
// counts as 1.
int viewedHeroLevel() { return profile().dataPlayer().levelHeroes.get(UpgradeController::IdHeroCurrent(), 1); }

std::string seconds(float value) { return generalText(value) + " sec"; }

} // namespace

void PanelDetailSkillController::InitFirst(UpgradeController&) {
    detailSkillViewer = getComponent<PanelDetailSkillViewer>();
    if (PanelDetailSkillViewer* viewer = detailSkillViewer.get()) viewer->InitFirst(*this);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnChangeHeroSelect, this, &PanelDetailSkillController::OnChangeHeroSelect);
    }
}

// A skill with no saved level counts as 1.
int PanelDetailSkillController::Level() const { return profile().dataPlayer().levelSkill.get(idSkill, 1); }

void PanelDetailSkillController::Init(int id) {
    const Skill* record = GameDatabase::Instance().skillConfigManager.GetSkillConfig(id);
    if (!record) {
        engine::Log::warning("skill ", id, " is not in the database; its detail does not open");
        return;
    }
    // Set before the Level() calls below, which look the level up by idSkill. An unknown id has
    // already returned, so idSkill and skill change together.
    idSkill = id;
    skill = record;
    PanelDetailSkillViewer* viewer = detailSkillViewer.get();
    if (!viewer) return;
    ScreenParts::ShowSprite(viewer->imageSkill, record->IconSkill);
    ScreenParts::SetText(viewer->txtNameSkill, record->Name);
    ScreenParts::SetText(viewer->txtDetailSkill, record->Description);
    ScreenParts::SetText(viewer->txtLevelSkill, formatText(GameString::LEVEL, Level()));
    ScreenParts::Show(viewer->go_Damage, record->Power > 0.f);
    const bool lasting = record->TypeSkill == SKILL_TYPE::LASTING;
    ScreenParts::Show(viewer->go_DamagePerSecond, lasting);
    // A skill that is not LASTING but has a DurationUp of 0.5 shows its duration row without the
    // damage-per-second row; with a DurationUp of 0 both are hidden.
    ScreenParts::Show(viewer->go_Duration, lasting || record->DurationUp > 0.f);
    PanelDetailSkillViewer::SetGrowth(viewer->txtDamageUp, record->PowerUp);
    PanelDetailSkillViewer::SetGrowth(viewer->txtDamagePerSecendUp, record->PowerPerTickUp);
    PanelDetailSkillViewer::SetGrowth(viewer->txtDurationUp, record->DurationUp);
    ScreenParts::SetText(viewer->txtCoolDown, seconds(record->Cooldown));
    InitStats();
    // Covers a skill already at the cap when the popup opens; OnUpgradeSkill does the same when a
    // purchase reaches the cap.
    if (ButtonUpgrade* upgrade = viewer->btnUpgrade.get()) upgrade->SetStateButton(!IsMaxUpgrade());
    InitUnlock();
}

// Runs again after each upgrade, since the values and the price depend on the level. priceUpgrade
// is set before the viewer check, so the amount OnUpgradeSkill charges is current even without a
// viewer.
void PanelDetailSkillController::InitStats() {
    if (!skill) return;
    const SkillData data = skill->GetSkillDataByLevel(Level());
    priceUpgrade = data.PriceUpgrade;
    PanelDetailSkillViewer* viewer = detailSkillViewer.get();
    if (!viewer) return;
    ScreenParts::SetText(viewer->txtDamage, std::to_string(data.Power));
    ScreenParts::SetText(viewer->txtDamagePerSecend, std::to_string(data.PowerPertick));
    ScreenParts::SetText(viewer->txtDuration, seconds(data.Duration));
    if (ButtonUpgrade* upgrade = viewer->btnUpgrade.get()) upgrade->Init(data.PriceUpgrade);
}

// With a LevelUnlock of 10, a hero at level 9 sees the requirement text and a button that takes no
// taps; at level 10 the text goes and the button takes them. A skill with no gem price has no
// button at all.
void PanelDetailSkillController::InitUnlock() {
    PanelDetailSkillViewer* viewer = detailSkillViewer.get();
    if (!viewer || !skill) return;
    ScreenParts::Show(viewer->btnUnlock, skill->Price > 0);
    ScreenParts::SetText(viewer->txtPriceUnlock, std::to_string(skill->Price));
    ScreenParts::SetText(viewer->txtLevelUnlockSkill, formatText(GameString::UNLOCK_AT_LEVEL, skill->LevelUnlock));
    const bool unlocked = PlayerPrefManager::IsUnlockSkill(idSkill);
    ScreenParts::Show(viewer->go_Unlock, !unlocked);
    if (!unlocked) {
        const bool reached = viewedHeroLevel() >= skill->LevelUnlock;
        ScreenParts::Show(viewer->txtLevelUnlockSkill, !reached);
        viewer->SetStateUnlockButton(reached);
    }
    // A hero with no saved state counts as owned, so the upgrade block then depends on the unlock
    // alone.
    const bool owned = profile().dataPlayer().stateHero.get(UpgradeController::IdHeroCurrent(), true);
    ScreenParts::Show(viewer->go_Upgrade, owned && unlocked);
}

bool PanelDetailSkillController::IsMaxUpgrade() const { return Level() >= GameConst::Skill::LEVEL_SKILL_MAX; }

void PanelDetailSkillController::OnUpgradeSkill() {
    if (!skill) return;
    // The test is strict, so 500 coins pay a price of 500. It stands before the group, so a
    // refused purchase writes nothing.
    if (profile().dataPlayer().coin < priceUpgrade) {
        Context::ShowPopupOpenShopCoin();
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::UPGRADE_SKILL_EQUIPMENT);
    // Price and level are copied before the purchase because InitStats overwrites priceUpgrade
    // with the next price. From level 3 at a price of 200, the upgrade is logged as level 4 for
    // 200.
    const int price = priceUpgrade;
    const int level = Level();
    PanelDetailSkillViewer* viewer = detailSkillViewer.get();
    {
        // The payment, the new level and the quest count are saved whole or not at all.
        engine::Prefs::Group saved(engine::Prefs::instance());
        profile().UpdateCoin(-price);
        GameAnalytics::LogSpentCoin("upgrade_skill_" + std::to_string(idSkill), price);
        if (viewer) viewer->ShowEffectUpgrade();
        GameAnalytics::LogUpgrade("skill", idSkill, level + 1, price);
        profile().UpdateLevelSkill(idSkill);
        // Follows UpdateLevelSkill so that stats and price are read at the stored level, and
        // precedes the dispatch so that listeners find them refreshed.
        InitStats();
        if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnUpgradeSkill.dispatch(idSkill);
        IDailyQuestSink::Current().UpdateQuestDaily(TYPE_DAILY_QUEST::UPGRADE_SKILL, 1);
    }
    if (!viewer) return;
    if (IsMaxUpgrade()) {
        if (ButtonUpgrade* upgrade = viewer->btnUpgrade.get()) upgrade->SetStateButton(false);
    }
    ScreenParts::SetText(viewer->txtLevelSkill, formatText(GameString::LEVEL, Level()));
}

void PanelDetailSkillController::OnUnlockSkill() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // The level is tested here too, since InitUnlock sets only the button's look and whether it
    // takes taps.
    if (!skill || viewedHeroLevel() < skill->LevelUnlock) return;
    if (profile().dataPlayer().gem < skill->Price) {
        Context::ShowPopupOpenShopGem();
        return;
    }
    const int price = skill->Price;
    // The payment, the unlock and the slot it may take are saved whole or not at all.
    engine::Prefs::Group saved(engine::Prefs::instance());
    profile().UpdateGem(-price);
    GameAnalytics::LogSpentGem("unlock_skill_" + std::to_string(idSkill), price);
    PlayerPrefManager::UnlockSkill(idSkill);
    if (PanelDetailSkillViewer* viewer = detailSkillViewer.get()) ScreenParts::Show(viewer->go_Unlock, false);
    // Dispatched while the group is still open, so the slot list that PanelSkillController stores
    // in its handler belongs to the same save.
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnUnlockSkill.dispatch(idSkill);
}

void PanelDetailSkillController::OnClose() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    object().setActive(false);
}

// The unlock and upgrade blocks are worked out for the viewed hero and would be stale for another,
// so the popup closes instead of refreshing.
void PanelDetailSkillController::OnChangeHeroSelect(int) { OnClose(); }
