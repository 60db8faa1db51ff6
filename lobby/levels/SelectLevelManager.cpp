/*
 * Drives the level map: it keeps the shown zone, decides what a click may do and tells the viewer
 * what to draw. Clicks are checked against saved progress, answered with a sound and then passed
 * back to the viewer. The chosen difficulty lives in Context::difficultSelect, which the viewer
 * reads too, so it has to be set before a zone is drawn. InitFirst wires the viewer and the
 * listeners and then runs Init, which picks the zone and draws it. Zones count from 0 here, while
 * the star reward table is asked for zone + 1.
 */
#include "lobby/levels/SelectLevelManager.h"

#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/services/GameAnalytics.h"
#include "lobby/levels/LevelRules.h"
#include "lobby/levels/SelectLevelViewer.h"

namespace {

constexpr std::string_view kModeLocked = "You need unlock level {0} mode normal.";
constexpr std::string_view kLevelLocked = "Clear the previous node to unlock this level.";

int Highest(LEVEL_DIFFICULT difficult) { return PlayerPrefManager::GetMaxLevelPlayed(difficult); }

} // namespace

// The saved difficulty is read before Init runs, because Init picks the opening zone from the
// highest level of that difficulty. The viewer is wired first, so its items know this manager
// before a zone is drawn.
void SelectLevelManager::InitFirst() {
    AbsExtraScreenController::InitFirst();
    maxZone = GameConst::MAX_ZONE;
    if (SelectLevelViewer* viewer = selectLevelViewer.get()) viewer->InitFirst(*this);
    Context::difficultSelect = PlayerPrefManager::CurrentSelectDifficult();
    if (SelectLevelViewer* viewer = selectLevelViewer.get()) viewer->SetStateButtonMode(Context::difficultSelect);
    // After the lobby root's own listeners, which hooked theirs when the lobby was entered.
    if (EventMainMenuManager* hub = EventMainMenuManager::instance()) {
        listening_.on(*hub, hub->delegateOnClickOpenExtraPanel, this, &SelectLevelManager::OnOpenExtraPanel);
    }
    listening_.on(EventGlobalManager::Instance().delegateExtraScreenClose, this, &SelectLevelManager::OnExtraScreenClose);
    Init();
}

void SelectLevelManager::Init() {
    AbsExtraScreenController::Init();
    zone = LevelRules::OpeningZone(Highest(Context::difficultSelect));
    ShowZone();
    SetStateButtonNext();
    SetStateButtonPrevious();
    ShowLevelDetail();
    isTop = true;
}

// Redraws the map for the current zone. The zone indexes NAME_ZONE directly, so it must stay from
// 0 to maxZone - 1; the paging methods stop at both ends.
void SelectLevelManager::ShowZone() {
    SelectLevelViewer* viewer = selectLevelViewer.get();
    if (!viewer) return;
    viewer->SetUpLevel(zone, Context::difficultSelect);
    viewer->SetNameZone(std::string(GameConst::NAME_ZONE[static_cast<std::size_t>(zone)]));
    viewer->SetBackground(zone);
}

bool SelectLevelManager::CheckCanChangeMode(LEVEL_DIFFICULT difficult) const {
    return Highest(LEVEL_DIFFICULT::NORMAL) >= GameConst::LEVEL_UNLOCK[difficult];
}

void SelectLevelManager::OnChangeLevelDifficult(LEVEL_DIFFICULT difficult) {
    SelectLevelViewer* viewer = selectLevelViewer.get();
    if (!CheckCanChangeMode(difficult)) {
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        if (viewer) viewer->OpenPopupPrevent(formatText(kModeLocked, GameConst::LEVEL_UNLOCK[difficult]));
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // Context is set before SetUpLevel, because the viewer's star chests read the difficulty from
    // there and not from the argument. The zone stays as it was.
    Context::difficultSelect = difficult;
    if (viewer) {
        viewer->SetUpLevel(zone, difficult);
        viewer->SetStateButtonMode(difficult);
    }
    PlayerPrefManager::SetCurrentSelectDifficult(difficult);
}

void SelectLevelManager::OnSelectNextZone() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (zone < maxZone - 1) {
        ++zone;
        ShowZone();
    }
    SetStateButtonNext();
    SetStateButtonPrevious();
}

void SelectLevelManager::OnSelectPreviousZone() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (zone > 0) {
        --zone;
        ShowZone();
    }
    SetStateButtonNext();
    SetStateButtonPrevious();
}

void SelectLevelManager::SetStateButtonNext() {
    if (SelectLevelViewer* viewer = selectLevelViewer.get()) viewer->SetStateButtonNext(zone + 1 != maxZone);
}

void SelectLevelManager::SetStateButtonPrevious() {
    if (SelectLevelViewer* viewer = selectLevelViewer.get()) viewer->SetStateButtonPrevious(zone != 0);
}

void SelectLevelManager::OnClickLevel(int idButton, bool stateLevel) {
    SelectLevelViewer* viewer = selectLevelViewer.get();
    if (!stateLevel) {
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        if (viewer) viewer->OpenPopupPrevent(std::string(kLevelLocked));
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (viewer) viewer->OpenPanelLevel(zone, idButton);
}

// Level numbers within a zone start at 1, so the loop runs from 1 up to and including the counted
// levels; with none counted the sum is 0.
int SelectLevelManager::GetNumberStar() const {
    const LEVEL_DIFFICULT difficult = Context::difficultSelect;
    const int counted = LevelRules::StarCountedLevels(Highest(difficult), zone);
    int stars = 0;
    for (int i = 1; i <= counted; ++i) stars += PlayerPrefManager::GetNumberStar(LevelRules::LevelNumber(zone, i), difficult);
    return stars;
}

bool SelectLevelManager::IsClaimed(int index) const {
    return PlayerPrefManager::IsGotReward(zone, Context::difficultSelect, index);
}

void SelectLevelManager::OnClickStar(int index) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    const StarReward* record =
        GameDatabase::Instance().starRewardManager.GetStarRewardByZoneAndDiff(zone + 1, Context::difficultSelect);
    // The table may have no record for this zone and difficulty, or fewer amounts than chests, so
    // both are checked before the record is used.
    if (!record || index < 0 || index >= static_cast<int>(record->Amount.size())) {
        engine::Log::error("no star reward ", index, " for zone ", zone + 1, " ", toText(Context::difficultSelect),
                           " in the data; the chest stays shut");
        return;
    }
    const bool canTouch = GetNumberStar() >= LevelRules::StarsNeeded(record, index) && !IsClaimed(index);
    if (SelectLevelViewer* viewer = selectLevelViewer.get()) viewer->OpenStarRewardPanel(index, *record, canTouch);
}

// The claim is tested again here, so a second call for a chest already paid returns false and pays
// nothing. index must lie within record.Amount, which OnClickStar has checked before the popup
// opens.
bool SelectLevelManager::ClaimStarReward(int index, const StarReward& record) {
    if (IsClaimed(index) || GetNumberStar() < LevelRules::StarsNeeded(&record, index)) return false;
    const int amount = record.Amount[static_cast<std::size_t>(index)];
    {
        // The group spans the reward and the claimed mark, so both go into one save; its scope
        // ends before the analytics are sent.
        engine::Prefs::Group save(engine::Prefs::instance());
        if (DataController* data = DataController::Instance()) data->UserProfile().UpdateReward(record.Reward, amount);
        PlayerPrefManager::SetGotReward(zone, Context::difficultSelect, index, true);
    }
    if (record.Reward == REWARD::GEM) {
        GameAnalytics::LogEarnGem("reward_star_claim", amount);
    } else if (record.Reward == REWARD::GOLD) {
        GameAnalytics::LogEarnCoin("reward_star_claim", amount);
    }
    return true;
}

void SelectLevelManager::ShowLevelDetail() {
    if (!Context::IsShowLevelDetail) return;
    const int level = Context::levelSelect;
    // The last level of a zone leaves remainder 0 and is turned into kLevelsInZone. With ten
    // levels to a zone, level 20 gives level 10 of zone 1, and level 21 gives level 1 of zone 2,
    // zones counted from 0.
    const int levelInZone = level % LevelRules::kLevelsInZone == 0 ? LevelRules::kLevelsInZone : level % LevelRules::kLevelsInZone;
    if (SelectLevelViewer* viewer = selectLevelViewer.get()) viewer->OpenPanelLevel((level - 1) / LevelRules::kLevelsInZone, levelInZone);
    // The request is used up here, or the popup would open again at the next Init.
    Context::IsShowLevelDetail = false;
}

void SelectLevelManager::OnOpenExtraPanel(int, bool, bool) { SetStateEffect(); }

void SelectLevelManager::OnExtraScreenClose() { SetStateEffect(); }

void SelectLevelManager::SetStateEffect() {
    isTop = object().activeInHierarchy();
    SetStateGoEffect();
}

// The effect shows while the map is active and neither popup is open. The popups change their
// flags from outside, so this method has to run afterwards for the effect to follow.
void SelectLevelManager::SetStateGoEffect() {
    if (SelectLevelViewer* viewer = selectLevelViewer.get()) viewer->SetStateGoEffect(isTop && !isOpenPanelLevel && !isOpenPanelStarReward);
}
