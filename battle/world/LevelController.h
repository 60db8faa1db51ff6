#pragma once

#include "battle/bullets/ArenaBorders.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/helpers/Singleton.h"
#include "foundation/data/LevelConfig.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class BackgroundMovingController;
class GUIManager;
class PanelLevelDetail;
class ScenePlayController;
class WaveController;

// One story level of the battle scene: its level and difficulty, the zone's background, the
// difficulty's bonuses, the stone plan, the waves one after another, and the end of the battle
// (the win sequence, or the death sequence with its revive offers). It also holds the arena's
// borders that heroes, enemies and bullets keep within. The endless mode derives from it.
class LevelController : public Singleton<LevelController>, public IArenaBorders {
public:
    // The panel the end of the battle opened last.
    enum class EndPanel { None, Revive, GameOver, EndlessResult, CardPick, Victory };
    static constexpr int kLastLevel = 40;
    static constexpr const char* kWaveTemplate = "Battle/Wave";
    static constexpr int kMaxRevive = 3;
    static constexpr float kFirstWaveWait = 1.f;
    static constexpr float kPrepareWinTime = 2.f;
    static constexpr float kWinToPanelTime = 1.f;
    static constexpr float kDeathWait = 2.f;
    // World units the camera shows past each arena border: a fighter held at a border (by its
    // centre) stands whole inside the view, clear of the screen's edge.
    static constexpr float kViewPastBorder = 1.6f;

    int level = 1; // 1..40 over the four zones
    LEVEL_DIFFICULT difficult = LEVEL_DIFFICULT::NORMAL;
    LevelConfig levelConfig;
    std::string wavePrefab = kWaveTemplate;
    float borderL = ArenaBorders::kDefaultLeft;
    float borderR = ArenaBorders::kDefaultRight;
    bool isStartOnAwake = false; // play `level` and `difficult` as set, not the lobby's choice
    int indexWave = 0;           // waves started
    int bonusLevel = 0;
    float speedAttackBonus = 1.f;
    float speedMoveBonus = 1.f;
    int indexEnemy = 0; // enemies of the level that asked for their stones
    StoneDropConfig stoneDropConfig{{0.f, 0.f}, {0.f, 0.f}, 0.f, 0.f, 0.f, 0.f};
    engine::Ref<WaveController> currentWave;
    std::map<int, std::vector<std::string>> dictStone; // enemy index in spawn order -> stone templates
    int numberCoinCollect = 0;
    bool isFirstWin = false;
    std::map<int, int> dictStoneDrop; // stone id -> picked up
    int numberRevive = 0;
    engine::Ref<ScenePlayController> sceneController;
    std::vector<std::string> bgs; // background template per zone
    engine::Ref<BackgroundMovingController> backgroundController;
    GameMode gameMode = GameMode::NORMAL;
    bool isWin = false;
    bool isPrepareWin = false;

    virtual void Init(ScenePlayController& scene);
    // The planned stones of the next enemy (empty: none); advances indexEnemy either way.
    virtual std::vector<std::string> GetStoneNextEnemy();
    // The next wave, or the win after the last.
    virtual void NextWave();

    void InitLevel(int level, LEVEL_DIFFICULT difficult);
    // Places the background of `bgs` at `index` (its ground included) under the level.
    void PlaceBackground(int index);
    void SpawnWave(const WaveData& waveData);
    bool CheckWin() const { return isWin; }
    bool CheckPrepareWin() const { return isPrepareWin; }
    void CollectStone(int stoneId);
    // A coin picked up: one more for the battle's total and the HUD's counter.
    void OnCoinCollected();
    // A wave's fight begins, and one of its enemies falls: the HUD follows.
    void OnWaveActive(const WaveController& wave);
    void OnEnemyKilled(const WaveController& wave);
    // Starts the death sequence; ignored once the win or another death sequence has begun.
    void PlayerDie();
    void Revive();
    void ShakeCam();
    // The ground's surface (world y) of this level's background; 0 without one.
    float GetPositionGround() const;

    // Which enemy carries which stones, over `total` enemies: each planned stone lands on a
    // random enemy. Pure, for the level set-up and its tests.
    static std::map<int, std::vector<std::string>> PlanStones(std::vector<std::string> drops, int slots, int total);
    // The background of a level: one per zone of ten levels, wrapping over the list.
    static int BackgroundIndex(int level, int backgroundCount);

    bool IsEnding() const { return winStarted_ || deathRunning_; }
    EndPanel openedPanel() const { return openedPanel_; }
    // The revives offered before the one on screen (0, 1, 2).
    int reviveOffered() const { return reviveOffered_; }

    float borderLeft() const override { return borderL; }
    float borderRight() const override { return borderR; }

    void awake() override;

protected:
    // The battle screen, when the scene has one.
    static GUIManager* Gui();
    static PanelLevelDetail* LevelPanel();
    // The level's notification line, and the scrolling banner.
    static void Notify(std::string_view text);
    static void Banner(std::string_view text);
    void CalculateStoneDrop();
    // The last kill: the win's saves (stars, the clear, what it owes), then its panels.
    void StartWin();
    void SaveWin();

private:
    engine::Routine WaveRoutine(WaveData waveData);
    engine::Routine WinRoutine();
    engine::Routine DeathRoutine();
    void OpenDeathPanel();
    // Pickups collected once the win has begun still belong to what it owes.
    void OweCollected();

    bool winStarted_ = false;
    bool pendingWin_ = false;
    bool deathRunning_ = false;
    EndPanel openedPanel_ = EndPanel::None;
    int reviveOffered_ = -1;
};
