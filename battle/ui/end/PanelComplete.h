#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/data/Stone.h"
#include "foundation/services/VideoReason.h"

#include <map>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class SkeletonGraphic;
class Text;
} // namespace engine::ui
class PanelStoneDetail;
struct LevelConfig;

// The victory panel: the hero's win pose, the stars, the level's gold reward and the gold
// collected (each with the skin's gold bonus), the stones won, all credited as it counts them
// up. Each reward can be doubled once for a video. Next, Menu and Replay leave the battle.
class PanelComplete final : public engine::Component {
public:
    static constexpr const char* CONDITION_STAR_2 = "Clears stage within {0} seconds";
    static constexpr int kLastLevel = 40;

    engine::Ref<engine::ui::Button> buttonReplay, buttonMenu, buttonNext, buttonDoubleCoinReward,
        buttonDoubleCoinCollect, buttonDoubleStoneReward, buttonDoubleStoneCollect;
    std::vector<engine::Ref<engine::Object>> panelStarInfo;
    engine::Ref<engine::ui::Text> textStar2;
    std::vector<engine::Ref<engine::Object>> imageStarDetail;
    engine::Ref<engine::ui::Text> textCoinCollect, textCoinReward, textCoinRewardBonus, textCoinCollectBonus;
    // Cells for the picked stones of a first clear and for the stones collected in the battle.
    std::vector<engine::Ref<PanelStoneDetail>> panelStoneRewards, panelStoneDetails;
    engine::Ref<engine::ui::Image> imageFrameHero;
    // The hero's victory pose in its frame, from the hero's win skeleton.
    engine::Ref<engine::ui::SkeletonGraphic> animHero;
    engine::Ref<engine::Object> imageBlood;

    bool isFirstWin = false;
    // The battle's collected gold as handed over.
    int numberCoinCollect = 0;
    int numberCoinReward = 0;
    int numberCoinRewardBonus = 0;
    int numberCoinCollectBonus = 0;
    std::vector<StoneDropDetail> listStoneDrop;
    std::vector<StoneDropDetail> listStoneReward;
    // Stone id -> count collected in the battle.
    std::map<int, int> dictStoneCollect;
    bool isDoubleCoinReward = false, isDoubleStoneReward = false, isDoubleCoinCollect = false,
         isDoubleStoneCollect = false;

    void Init(const LevelConfig* levelConfig, LEVEL_DIFFICULT difficult, bool firstWin,
              std::vector<StoneDropDetail> listReward, int coinCollect, std::map<int, int> stoneCollect);
    engine::Routine IEInit(const LevelConfig* levelConfig, LEVEL_DIFFICULT difficult, bool firstWin,
                           std::vector<StoneDropDetail> listReward, int coinCollect, std::map<int, int> stoneCollect);

    void OnClickNext();
    void OnClickMenu();
    void OnClickReplay();
    void OnClickDoubleCoinReward();
    void OnClickDoubleCoinCollect();
    void OnClickDoubleStoneReward();
    void OnClickDoubleStoneCollect();
    void OnClickStar(int i);
    // The hero leaps into its pose once, then holds it.
    void ShowCharacter();
    // When the pose's animation completes: the decor beneath the hero shows.
    void OnComplete();
    void InitRewardEndgame(std::vector<StoneDropDetail> list) { listStoneReward = std::move(list); }

    // Gold of a win: the record's reward on a first clear, 15 % of it otherwise.
    static int CoinReward(int coinReward, bool firstWin);
    // The skin's share of an amount, its integer part.
    static int Bonus(float rewardGold, int amount);

    void start() override;

private:
    void RefreshButtonX2();
    void ShowLeaveButtons();
    // Asks for the video and applies the doubling once when it finished.
    void RequestDouble(VideoReason reason, bool logRequest, void (PanelComplete::*apply)());
    void DoubleCoinReward();
    void DoubleCoinCollect();
    void DoubleStoneReward();
    void DoubleStoneCollect();
    // Leaving is answered once: a double tap on Next or Replay loads one scene.
    bool left_ = false;
    bool ready_ = false;
};
