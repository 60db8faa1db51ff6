#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/Stone.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class ButtonRewardEndgame;
class StoneManager;
struct LevelConfig;

// The stone-card pick after the first clear of the player's highest level: a deck of 15
// face-down cards with rarity guarantees, three turns, then the victory panel credits them.
class PanelRewardEndgame final : public engine::Component {
public:
    static constexpr float kDealWait = 1.f;
    static constexpr float kCardWait = 0.1f;
    static constexpr float kTipWait = 0.2f;
    static constexpr float kCloseWait = 1.f;

    // What a deck holds: its cards, shuffled, and the rarity its guarantee added (COMMON: none).
    struct Deck {
        std::vector<StoneDropDetail> cards;
        RARITY raritySpecial = RARITY::COMMON;
    };

    // The card slots, dealt in order.
    std::vector<engine::Ref<ButtonRewardEndgame>> buttonReward;
    const LevelConfig* level = nullptr;
    LEVEL_DIFFICULT difficult = LEVEL_DIFFICULT::NORMAL;
    bool isFirstWin = false;
    int numberCoinCollect = 0;
    std::map<int, int> dictStoneCollect;
    engine::Ref<engine::Object> panelNumberRewardRemaining;
    engine::Ref<engine::ui::Text> textRemaining;
    engine::Ref<engine::ui::Button> buttonClaim, buttonClose;
    engine::Ref<engine::Object> panelTitle, panelTip;
    // Highlight templates by rarity (COMMON first); an empty name has none.
    std::vector<std::string> effectSpecialRarity;
    // The rolled drop while the deck is built, then the picked stones merged by stone.
    std::vector<StoneDropDetail> listStoneDrop;
    std::vector<StoneDropDetail> listStoneReward;
    RARITY raritySpecial = RARITY::COMMON;
    int countReward = 0;

    // The battle result, handed on to the victory panel.
    void Init(const LevelConfig* levelConfig, LEVEL_DIFFICULT diff, bool firstWin, int coinCollect,
              std::map<int, int> stoneCollect);
    // Rolls the level's drop, builds the deck and deals it.
    void Init(const LevelConfig& levelConfig, LEVEL_DIFFICULT diff);
    // Deals a deck already built.
    void Deal(Deck deck);
    // A card was turned by the player.
    void OpenReward(StoneDropDetail detail);
    // Hands the picks to the victory panel, which credits them; once.
    void OnClickClaim();
    void OnCloseTip();

    // The deck of a rolled drop: the rarity guarantee, filler cards up to the deck size that
    // copy the rolled amounts in turn, shuffled. Stones are drawn from the table at random.
    static Deck BuildDeck(const std::vector<StoneDropDetail>& rolled, const StoneManager& stones);

    void start() override;

private:
    engine::Routine Dealing();
    engine::Routine Closing();
    engine::RoutineHandle dealing_;
    bool claimed_ = false;
};
