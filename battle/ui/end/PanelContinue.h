#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/services/IAdsReward.h"

#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class SimpleDataUIShow;

// The revive offer after a death: up to three per battle, for gems, gold or videos, prices
// doubling with each offer; a 5 s count-down on game time gives up at 0. In the first battle
// of a new player only the free revive shows.
class PanelContinue final : public engine::Component {
public:
    static constexpr int kMaxOffers = 3;
    static constexpr int kCountDownSeconds = 5;

    engine::Ref<engine::ui::Button> buttonReviveFree, buttonReviveByGem, buttonReviveByGold, buttonReviveByVideo,
        buttonGiveUp;
    engine::Ref<engine::ui::Text> textRevive, textCountDown, textPriceGem, textPriceGold, textVideo;
    // The single-button layout: one button bound to OnClickRevive, free, for gems or for videos.
    engine::Ref<engine::ui::Text> textPriceRevive;
    // The player's gems and gold, set up when the panel first starts.
    std::vector<engine::Ref<SimpleDataUIShow>> simpleDataObjs;
    bool isReviveByGem = false;
    bool isReviveFree = false;
    int price = 0; // gems
    int priceGem = 0;
    int priceGold = 0;
    int priceVideo = 0;
    int currentVideo = 0;
    int timeCountDown = kCountDownSeconds;

    // n: offers made before in this battle (0, 1 or 2).
    void Init(int numberRevive);
    void Revive();
    void OnClickReviveFree();
    void OnClickReviveGem();
    void OnClickReviveByGold();
    void OnClickReviveVideo();
    void OnClickGiveup();
    void CountVideo();
    void HandleShowResult(ShowResult result);
    void OnClickRevive();

    // Greys a price the player cannot pay now; a tap on it still offers the shop.
    void ShowAffordable();
    // Level 1 on NORMAL at the first tutorial step: only the free revive.
    static bool IsTutorialOffer();
    // Whether the offer on screen still waits for its answer.
    bool IsPending() const { return pending_; }

    void start() override;
    void onEnable() override;

private:
    engine::Routine CountDown();
    // The first answer of an offer wins: a second tap, a late video or a count-down ending
    // behind the shop does nothing once the hero revived or the battle was given up.
    bool TakeAnswer();
    // Takes a revive's gems and revives; false when the player has too few.
    bool ReviveForGems(int gems);
    bool pending_ = false;
};
