/*
 * Drives a battle from set-up to its end panel. Init settles old rewards and picks the level,
 * InitLevel loads its data and plans the stones, and NextWave then spawns one wave per call until
 * none is left and StartWin takes over. A win is saved at once and shown later by WinRoutine; a
 * death runs through DeathRoutine to a revive offer or a final panel. The flags winStarted_,
 * deathRunning_ and pendingWin_ keep these two endings from overlapping. Screen panels are looked
 * up on each use and skipped when absent.
 */
#include "battle/world/LevelController.h"

#include "battle/combat/IHeroController.h"
#include "battle/pickups/BaseItemIngame.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/end/BattleRewardLedger.h"
#include "battle/ui/end/PanelComplete.h"
#include "battle/ui/end/PanelContinue.h"
#include "battle/ui/end/PanelFinishEndless.h"
#include "battle/ui/end/PanelGameOver.h"
#include "battle/ui/end/PanelRewardEndgame.h"
#include "battle/ui/hud/PanelCombo.h"
#include "battle/ui/hud/PanelLevelDetail.h"
#include "battle/ui/hud/PanelScrollIngame.h"
#include "battle/world/BackgroundMovingController.h"
#include "battle/world/GroundController.h"
#include "battle/world/StarLevelManager.h"
#include "battle/world/WaveController.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameEnumConverts.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "foundation/services/ZorvexInterstitial.h"

#include <algorithm>
#include <string>

namespace {

// Null when there is no DataController, so callers have to check before they read or save.
UserProfileController* Profile() {
    DataController* data = DataController::Instance();
    return data ? &data->UserProfile() : nullptr;
}

// Falls back to level 1 without a profile or a stored value, so level 1 then counts as not yet
// won.
int LevelMaxPlayed(LEVEL_DIFFICULT difficult) {
    UserProfileController* profile = Profile();
    return profile ? profile->dataPlayer().levelMaxPlayed.get(difficult, 1) : 1;
}

} // namespace

GUIManager* LevelController::Gui() { return engine::findFirstObjectOfType<GUIManager>(); }

PanelLevelDetail* LevelController::LevelPanel() {
    GUIManager* gui = Gui();
    return gui ? gui->panelLevelDetail.get() : nullptr;
}

// Shows the line by activating the label's parent object; the label's own active state is left
// alone.
void LevelController::Notify(std::string_view text) {
    GUIManager* gui = Gui();
    engine::ui::Text* label = gui ? gui->textLevelNotification.get() : nullptr;
    if (!label) return;
    label->setText(std::string(text));
    if (engine::Object* parent = label->object().parent()) parent->setActive(true);
}

void LevelController::Banner(std::string_view text) {
    GUIManager* gui = Gui();
    if (PanelScrollIngame* scroll = gui ? gui->panelScroll.get() : nullptr) {
        scroll->object().setActive(true);
        scroll->ShowNotify(std::string(text));
    }
}

void LevelController::awake() { ArenaBorders::set(*this, *this); }

void LevelController::Init(ScenePlayController& scene) {
    // What an earlier battle still owes is paid before this one can owe anything.
    if (UserProfileController* profile = Profile()) BattleRewardLedger::Settle(*profile);
    numberCoinCollect = 0;
    dictStoneDrop.clear();
    isWin = false;
    isPrepareWin = false;
    sceneController = &scene;
    if (!isStartOnAwake) {
        level = Context::levelSelect;
        difficult = Context::difficultSelect;
    }
    InitLevel(level, difficult);
}

// With four backgrounds, levels 1 to 10 give 0, level 11 gives 1 and level 41 wraps back to 0.
// Levels below 1 count as the first zone. An empty list gives -1, which PlaceBackground ignores.
int LevelController::BackgroundIndex(int level, int backgroundCount) {
    if (backgroundCount <= 0) return -1;
    const int zone = std::max(level - 1, 0) / 10;
    return zone % backgroundCount;
}

void LevelController::PlaceBackground(int index) {
    if (index < 0 || index >= static_cast<int>(bgs.size())) return;
    if (engine::Object* made = engine::Templates::instantiate(bgs[static_cast<std::size_t>(index)], &object())) {
        // The local position and scale are reset so that the background sits exactly on the level
        // object, whatever its template holds.
        made->transform().setLocalPosition({});
        made->transform().setLocalScale({1.f, 1.f, 1.f});
        backgroundController = made->getComponentInChildren<BackgroundMovingController>(true);
    }
}

void LevelController::InitLevel(int level_, LEVEL_DIFFICULT difficult_) {
    level = level_;
    difficult = difficult_;
    if (difficult == LEVEL_DIFFICULT::NORMAL) GameAnalytics::SetUserProperties("temp_level", std::to_string(level));
    GameAnalytics::LogLevelPlay(level, difficult);

    PlaceBackground(BackgroundIndex(level, static_cast<int>(bgs.size())));

    levelConfig = GameDatabase::Instance().levelConfigManager.GetLevelConfig(level);
    if (const LevelDifficultData* data = levelConfig.GetLevelDifficultData(difficult)) {
        // Only the speeds are scaled by the level's own factors: a difficulty bonus of 1.2 on a
        // level with 1.5 gives 1.8. Without a record, the values already in the members stay.
        bonusLevel = data->levelBonus;
        speedAttackBonus = data->speedAttackBonus * levelConfig.levelSpeedAttack;
        speedMoveBonus = data->speedMoveBonus * levelConfig.levelSpeedMove;
        stoneDropConfig = data->stoneDropConfig;
    } else {
        engine::Log::warning("level ", level, " has no ", enumName(difficult), " record: no bonuses, no stones");
    }
    indexEnemy = 0;
    indexWave = 0;
    if (PanelLevelDetail* panel = LevelPanel()) panel->InitDetail(&levelConfig, difficult);
    // The stone plan has to stand before the first wave, because enemies fetch their share by
    // spawn order through GetStoneNextEnemy.
    CalculateStoneDrop();
    NextWave();
}

std::map<int, std::vector<std::string>> LevelController::PlanStones(std::vector<std::string> drops, int slots,
                                                                     int total) {
    std::map<int, std::vector<std::string>> plan;
    if (total <= 0 || drops.empty()) return plan;
    // Stones come rarest last; cutting the list before shuffling would always lose the rarest.
    GameUtils::Shuffle(drops);
    // At least one entry per enemy, with the unfilled ones empty, so that the second shuffle can
    // leave an enemy without a stone. Drops beyond the number of entries are cut.
    std::vector<std::string> entries(static_cast<std::size_t>(std::max(total, slots)));
    for (std::size_t i = 0; i < entries.size() && i < drops.size(); ++i) entries[i] = drops[i];
    GameUtils::Shuffle(entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Taking the remainder folds extra entries back onto the enemies: with 3 enemies and 5
        // entries, stones at places 1 and 4 both go to enemy 1. Enemies without stones get no key
        // in the plan.
        if (!entries[i].empty()) plan[static_cast<int>(i) % total].push_back(entries[i]);
    }
    return plan;
}

void LevelController::CalculateStoneDrop() {
    // The range is drawn as a float and cut to a whole number, so 3.7 becomes 3 slots.
    const int slots = static_cast<int>(engine::Random::range(stoneDropConfig.rangeStone.x, stoneDropConfig.rangeStone.y));
    const int total = levelConfig.TotalEnemy();
    std::vector<std::string> drops = GameUtils::Instance().GetDrop(stoneDropConfig);
    dictStone = PlanStones(std::move(drops), slots, total);
}

// The index counts calls, not kills, so each enemy must ask exactly once or later enemies receive
// the wrong stones.
std::vector<std::string> LevelController::GetStoneNextEnemy() {
    std::vector<std::string> stones;
    if (auto it = dictStone.find(indexEnemy); it != dictStone.end()) stones = it->second;
    ++indexEnemy;
    return stones;
}

// With three waves, the first three calls spawn and the fourth starts the win. A level without
// waves goes straight to the win.
void LevelController::NextWave() {
    if (indexWave < static_cast<int>(levelConfig.listWave.size())) {
        const WaveData& wave = levelConfig.listWave[static_cast<std::size_t>(indexWave)];
        // Raised before the spawn because WaveRoutine reads it to tell the first wave from later
        // ones.
        ++indexWave;
        SpawnWave(wave);
        if (indexWave == 1) {
            Banner(GameString::START);
        } else {
            Notify(GameString::CLEAR);
        }
        return;
    }
    StartWin();
}

void LevelController::SpawnWave(const WaveData& waveData) { startRoutine(WaveRoutine(waveData)); }

// The wave data is taken by value: the routine can outlive the call that started it, and a
// reference might by then point at changed or vanished data.
engine::Routine LevelController::WaveRoutine(WaveData waveData) {
    // Story waves count from id 0, so just the opening wave is held back, by one second.
    if (waveData.id == 0) co_await engine::Wait::seconds(kFirstWaveWait);
    if (WaveController* previous = currentWave.get()) previous->object().setActive(false);
    engine::Object* made = engine::Templates::instantiate(wavePrefab, &object());
    WaveController* wave = made ? made->getComponent<WaveController>() : nullptr;
    if (!wave) {
        engine::Log::error("the wave template '", wavePrefab, "' makes no wave");
        co_return;
    }
    // Placed before InitWave, so the wave is already at its position when it is set up.
    made->transform().setLocalPosition(waveData.pos);
    currentWave = wave;
    wave->InitWave(waveData, bonusLevel, speedAttackBonus, speedMoveBonus);
    // The opening wave already has the start banner, so the next-wave sign waits for the second.
    // OnWaveActive takes the sign down when the fight begins.
    if (indexWave > 1 && !waveData.isEndless) {
        if (GUIManager* gui = Gui()) {
            if (gui->objectNextWave) gui->objectNextWave->setActive(true);
            if (gui->panelCombo) gui->panelCombo->Hide();
        }
    }
}

void LevelController::OnCoinCollected() {
    ++numberCoinCollect;
    if (PanelLevelDetail* panel = LevelPanel()) panel->UpdateCoin(numberCoinCollect);
    OweCollected();
}

void LevelController::CollectStone(int stoneId) {
    ++dictStoneDrop[stoneId];
    OweCollected();
}

// Before the win nothing is passed on, since SaveWin takes the totals of that moment. Afterwards
// each pickup sends the full totals again, not the increase.
void LevelController::OweCollected() {
    if (winStarted_) BattleRewardLedger::Collected(numberCoinCollect * GameConst::GOLD_INGAME_MULTIPLY, dictStoneDrop);
}

void LevelController::OnWaveActive(const WaveController& wave) {
    Notify(GameString::FIGHT);
    if (PanelLevelDetail* panel = LevelPanel()) {
        // Ids count from 0 and the panel from 1, so wave id 0 is shown as 1.
        panel->InitWave(wave.waveData.id + 1);
        panel->UpdateEnemyKilled(0, wave.EnemyCount());
    }
    if (GUIManager* gui = Gui(); gui && gui->objectNextWave) gui->objectNextWave->setActive(false);
}

void LevelController::OnEnemyKilled(const WaveController& wave) {
    if (PanelLevelDetail* panel = LevelPanel()) panel->UpdateEnemyKilled(wave.numberKilledEnemy, wave.EnemyCount());
}

void LevelController::StartWin() {
    if (winStarted_) return;
    // Set before SaveWin, which sends the remaining items to the hero: pickups from here on must
    // reach the ledger through OweCollected.
    winStarted_ = true;
    SaveWin();
    // A win that comes while the hero lies dead keeps what it saved; its panels wait for the
    // revive, and a give-up opens none (its reward is paid at the next start).
    if (deathRunning_) {
        pendingWin_ = true;
        return;
    }
    startRoutine(WinRoutine());
}

void LevelController::SaveWin() {
    Banner(GameString::VICTORY);
    // The clock stops before the stars are worked out below, as they can ask the panel for the
    // time played.
    if (PanelLevelDetail* panel = LevelPanel()) panel->StopCouting();
    auto& stars = Quillor::System::Star::StarLevelManager::Instance();
    if (!stars.timePlay) {
        // The panel is looked up when the time is asked for, not now, and a missing one counts as
        // 0.
        stars.timePlay = [] { return LevelPanel() ? LevelPanel()->GetTimePlay() : 0; };
    }
    if (!stars.hpMax) {
        engine::Ref<ScenePlayController> scene = sceneController;
        stars.hpMinusTotal = [scene] { return scene && scene->heroController ? scene->heroController->HpMinusTotal() : 0; };
        stars.hpMax = [scene] { return scene && scene->heroController ? scene->heroController->HpMax() : 0; };
    }
    UserProfileController* profile = Profile();
    // Must be read before the update below raises the stored level. With level 5 as the highest
    // reached, winning 5 is a first win and stores 6, so a replay of 5 no longer matches.
    isFirstWin = level == LevelMaxPlayed(difficult);
    OwedBattleReward owed;
    owed.level = level;
    owed.difficult = difficult;
    owed.firstWin = isFirstWin;
    owed.coinCollect = numberCoinCollect * GameConst::GOLD_INGAME_MULTIPLY;
    owed.stonesCollected.assign(dictStoneDrop.begin(), dictStoneDrop.end());
    // The clear and what it owes go to the store together: a close right after loses neither.
    BattleRewardLedger::Open(owed, profile, [&] {
        stars.GetAndSaveStarAchieved(level, difficult);
        // Winning level 40 still stores 41, one past the last, which is what keeps a replay of 40
        // from counting as a first win.
        if (isFirstWin && level <= kLastLevel && profile) profile->UpdateLevelMaxPlayed(difficult, level + 1);
    });
    if (isFirstWin) {
        if (difficult == LEVEL_DIFFICULT::NORMAL) GameAnalytics::SetUserProperties("current_level", std::to_string(level));
        GameAnalytics::LogLevelWin(level, difficult);
    }
    if (ScenePlayController* scene = sceneController.get(); scene && scene->heroController) {
        engine::Transform& hero = scene->heroController->mTrans();
        // Items still lying about fly to the hero after the reward was opened; their pickups are
        // added to it through OweCollected.
        for (BaseItemIngame* item : engine::findObjectsOfType<BaseItemIngame>()) item->MoveToPlayer(hero);
    }
    if (auto quest = GameEnumConverts::CONVERT_MODE_PLAYE_TO_PLAY_LEVEL_QUEST.find(difficult)) {
        IDailyQuestSink::Current().UpdateQuestDaily(*quest, 1);
    }
}

// Three seconds pass before the ad and the panel: two with isPrepareWin alone, then one more with
// isWin set as well.
engine::Routine LevelController::WinRoutine() {
    isPrepareWin = true;
    co_await engine::Wait::seconds(kPrepareWinTime);
    isWin = true;
    co_await engine::Wait::seconds(kWinToPanelTime);
    ZorvexInterstitial::Instance().ShowAd();
    openedPanel_ = isFirstWin ? EndPanel::CardPick : EndPanel::Victory;
    // Read after the waits, so coins picked up during the win sequence are in the amount shown.
    const int coins = numberCoinCollect * GameConst::GOLD_INGAME_MULTIPLY;
    GUIManager* gui = Gui();
    if (!gui) co_return;
    if (isFirstWin) {
        if (PanelRewardEndgame* pick = gui->panelRewardEndgame.get()) {
            pick->object().setActive(true);
            pick->Init(&levelConfig, difficult, isFirstWin, coins, dictStoneDrop);
        }
    } else if (PanelComplete* victory = gui->panelComplete.get()) {
        victory->object().setActive(true);
        victory->startRoutine(victory->IEInit(&levelConfig, difficult, isFirstWin, {}, coins, dictStoneDrop));
    }
}

void LevelController::PlayerDie() {
    // A waiting win is the exception because the hero is then already in a death sequence, and the
    // next check turns the call away.
    if (winStarted_ && !pendingWin_) {
        engine::Log::info("the hero fell after the win: no death panel");
        return;
    }
    if (deathRunning_) return;
    deathRunning_ = true;
    startRoutine(DeathRoutine());
}

engine::Routine LevelController::DeathRoutine() {
    co_await engine::Wait::seconds(kDeathWait);
    OpenDeathPanel();
}

void LevelController::OpenDeathPanel() {
    if (numberRevive < kMaxRevive) {
        // Keeps the count from before the raise: three deaths offer 0, 1 and 2, and the fourth
        // goes on to the final panel. An offer is used up when it is shown, whether or not it is
        // accepted.
        const int offered = numberRevive;
        ++numberRevive;
        reviveOffered_ = offered;
        openedPanel_ = EndPanel::Revive;
        if (GUIManager* gui = Gui(); gui && gui->panelContinue) {
            gui->panelContinue->object().setActive(true);
            gui->panelContinue->Init(offered);
        }
        return;
    }
    openedPanel_ = gameMode == GameMode::ENDLESS ? EndPanel::EndlessResult
                   : gameMode == GameMode::NORMAL ? EndPanel::GameOver
                                                  : EndPanel::None;
    if (GUIManager* gui = Gui()) {
        if (openedPanel_ == EndPanel::GameOver && gui->panelGameOver) gui->panelGameOver->object().setActive(true);
        if (openedPanel_ == EndPanel::EndlessResult && gui->panelFinishEndless) {
            gui->panelFinishEndless->object().setActive(true);
            gui->panelFinishEndless->Init();
        }
        if (gui->canvasController) gui->canvasController->setActive(false);
    }
    // Losing a level below the highest one reached is not logged as a loss.
    if (level == LevelMaxPlayed(difficult)) GameAnalytics::LogLevelLose(level, difficult);
}

void LevelController::Revive() {
    // Cleared first so that a later death can start a new sequence; until then PlayerDie ignores
    // further calls.
    deathRunning_ = false;
    if (PanelLevelDetail* panel = LevelPanel()) panel->ContinueCounting();
    if (GUIManager* gui = Gui(); gui && gui->panelTakeDamage) gui->panelTakeDamage->setActive(false);
    EventDispatcher::Instance().PostEvent(EventID::REVIVE_HERO);
    if (pendingWin_) {
        // With the flag down and winStarted_ still set, another fall during the win sequence opens
        // no death panel.
        pendingWin_ = false;
        startRoutine(WinRoutine());
    }
}

void LevelController::ShakeCam() {
    auto* shake = engine::findFirstObjectOfType<engine::CameraShake>();
    if (shake) shake->shake(0.5f, {1.f, 1.f}, 10, 0.1f, -1.f, {}, 0.1f, engine::CameraTime::Scaled);
}

// The ground works out its surface in its own start, so a call before that also gives 0.
float LevelController::GetPositionGround() const {
    const BackgroundMovingController* background = backgroundController.get();
    if (!background || !background->groundController) return 0.f;
    return background->groundController->GetPositionGround();
}
