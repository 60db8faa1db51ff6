/*
 * Computes the viewed hero's stats from its saved level and equipment, pushes them to the viewer
 * and handles the upgrade and select clicks. A hero change or an equipment event leads to
 * OnChangeHeroSelect, which also stores the price that the next upgrade click will charge. An
 * upgrade pays, raises the level, refills the panel, then reports to quests and listeners and
 * unlocks free skills. InitFirst has to run before any of this, as it finds the viewer and adds
 * the listeners.
 */
#include "hero_screens/upgrade/StatsHeroController.h"

#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/EnumNames.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "hero_screens/heroes/AniHeroDemo.h"
#include "hero_screens/upgrade/StatsHeroViewer.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "heroes/hero/HeroParameter.h"

#include <algorithm>
#include <string>

namespace {

UserProfileController& profile() { return DataController::Instance()->UserProfile(); }
const DataPlayer& player() { return profile().dataPlayer(); }
// A hero with no saved level counts as level 1.
int levelOf(int idHero) { return player().levelHeroes.get(idHero, 1); }

} // namespace

// The viewer is looked up on this same object and wired to the controller before the listeners are
// added. The hub calls this before adding its own hero-change listener, which the newest-first
// order of the relay depends on.
void StatsHeroController::InitFirst(UpgradeController& hub) {
    upgradeController = &hub;
    statsHeroViewer = getComponent<StatsHeroViewer>();
    if (StatsHeroViewer* viewer = statsHeroViewer.get()) viewer->InitFirst(*this);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnChangeHeroSelect, this, &StatsHeroController::OnChangeHeroSelect);
        listening_.on(*menu, menu->OnSelectEquip, this, &StatsHeroController::OnChangeEquipment);
        listening_.on(*menu, menu->OnRemoveEquip, this, &StatsHeroController::OnChangeEquipment);
        listening_.on(*menu, menu->OnUpgradeEquip, this, &StatsHeroController::OnChangeEquipment);
    }
}

// Refills the whole panel for one hero. The id and the config are stored first; with no config the
// method stops there, the old texts stay, and the null character makes OnUpgradeHero ignore
// clicks.
void StatsHeroController::OnChangeHeroSelect(int idHero) {
    idTabHeroCurrent = idHero;
    character = GameDatabase::Instance().characterConfigManager.GetCharacterConfig(idHero);
    StatsHeroViewer* viewer = statsHeroViewer.get();
    if (!character || !viewer) return;
    int hp = 0, damage = 0, defense = 0;
    float critical = 0.f;
    // The price goes straight into the priceUpgrade field, so the amount shown is the amount
    // OnUpgradeHero checks and takes.
    LoadStatNormalHero(*character, hp, damage, defense, critical, priceUpgrade);
    viewer->SetHp(hp);
    viewer->SetDamage(damage);
    viewer->SetDefense(defense);
    viewer->SetCritical(critical);
    viewer->SetSpeed(std::string(toString(character->GetTypeMove())));
    // A locked hero shows neither button; an unlocked one can be upgraded, and can be selected
    // unless it is already the battle hero.
    const bool unlocked = IsHeroUnlock(idHero);
    viewer->SetStateButtonUpgrade(unlocked);
    viewer->SetStateButtonSelect(unlocked && !IsThisCurrentHero(idHero));
    viewer->SetPriceUpgrade(priceUpgrade);
    viewer->SetHpUp(character->HPUp);
    viewer->SetDamageUp(character->DamUp);
    viewer->SetDefenseUp(character->DefUp);
    viewer->SetStateCanUpgrade(!IsMaxUpgrade());
}

// The id of the equipment is not needed: the hub's viewed hero is read again and all its stats are
// rebuilt.
void StatsHeroController::OnChangeEquipment(int) { OnChangeHeroSelect(UpgradeController::IdHeroCurrent()); }

void StatsHeroController::LoadStatNormalHero(const Character& hero, int& hp, int& damage, int& defense, float& critical,
                                             int& price) const {
    // The battle's own sum, less the skin (its bonuses show on the skin screen).
    HeroParameter stats;
    // A null skin leaves the skin bonuses out of the sum.
    stats.Build(levelOf(hero.ID), hero, ReadEquipBonus(hero.ID), nullptr);
    hp = stats.HpMax;
    damage = stats.Damage;
    defense = stats.Defense;
    critical = stats.Critical;
    price = stats.characterBaseConfig.PriceUpgrade;
}

// A hero with no saved state counts as locked.
bool StatsHeroController::IsHeroUnlock(int idHero) const { return player().stateHero.get(idHero, false); }

bool StatsHeroController::IsThisCurrentHero(int idHero) const { return player().idHeroCurrent == idHero; }

bool StatsHeroController::IsMaxUpgrade() const {
    return levelOf(idTabHeroCurrent) >= GameConst::PlayerConst::LEVEL_HERO_MAX;
}

// Runs one upgrade of the viewed hero by one level. A balance equal to the price is enough: at
// price 500, 500 coins pay, while 499 open the coin shop popup and change nothing.
void StatsHeroController::OnUpgradeHero() {
    if (!character) return;
    if (player().coin < priceUpgrade) {
        Context::ShowPopupOpenShopCoin();
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::UPGRADE_HERO);
    // Hero, price and old level are copied before anything changes. OnChangeHeroSelect below
    // overwrites priceUpgrade with the next level's price, and levelOf would return the raised
    // level, so the later steps count from these copies.
    const int hero = idTabHeroCurrent;
    const int price = priceUpgrade;
    const int level = levelOf(hero);
    // The payment, the new level and what they unlock are saved whole or not at all.
    engine::Prefs::Group saved(engine::Prefs::instance());
    profile().UpdateCoin(-price);
    profile().UpdateLevelHero(hero);
    GameAnalytics::LogUpgrade("hero", hero, level + 1, price);
    GameAnalytics::LogSpentCoin("upgrade_Hero", price);
    // Called directly and not through the relay, so only this panel is refilled here; other
    // listeners learn of the upgrade from OnUpdateHero below.
    OnChangeHeroSelect(hero);
    if (UpgradeController* hub = upgradeController.get()) {
        if (AniHeroDemo* preview = hub->aniHeroDemo.get()) preview->Win();
    }
    if (level + 1 >= GameConst::PlayerConst::LEVEL_HERO_MAX) {
        if (StatsHeroViewer* viewer = statsHeroViewer.get()) viewer->SetStateCanUpgrade(false);
    }
    IDailyQuestSink::Current().UpdateQuestDaily(TYPE_DAILY_QUEST::UPGRADE_HERO, 1);
    UpdateQuestUpdateHero();
    EventMainMenuManager* menu = EventMainMenuManager::instance();
    if (menu) menu->OnUpdateHero.dispatch(hero);
    // Unlocks the hero's skills that cost nothing, are still locked and need no more than the new
    // level. Going from 4 to 5 unlocks a free skill with LevelUnlock 5, and also one with
    // LevelUnlock 3 that was still locked; a skill with a price is skipped.
    for (const Skill* skill : GameDatabase::Instance().skillConfigManager.GetListSkillByCharacterID(hero)) {
        if (level + 1 < skill->LevelUnlock || PlayerPrefManager::IsUnlockSkill(skill->ID) || skill->Price != 0) continue;
        PlayerPrefManager::UnlockSkill(skill->ID);
        if (menu) menu->OnUnlockSkill.dispatch(skill->ID);
    }
}

// Saved levels of 3, 7 and 1 report 7; the start value of 1 holds even when the hero list is
// empty.
void StatsHeroController::UpdateQuestUpdateHero() {
    int highest = 1;
    for (const Character& hero : GameDatabase::Instance().characterConfigManager.GetAllCharacter()) {
        highest = std::max(highest, levelOf(hero.ID));
    }
    profile().SetQuest(TYPE_QUEST::UPGRADE_HERO, highest);
}

// Makes the viewed hero the battle hero. The profile is updated before the event is posted, and
// the select button is hidden at once because the viewed hero no longer needs choosing.
void StatsHeroController::OnSelectHero() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    profile().UpdateHeroSelect(idTabHeroCurrent);
    if (StatsHeroViewer* viewer = statsHeroViewer.get()) viewer->SetStateButtonSelect(false);
    EventDispatcher::Instance().PostEvent(EventID::ON_CHOOSE_HERO);
}
