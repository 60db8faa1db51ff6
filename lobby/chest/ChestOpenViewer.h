#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CellList.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/Stone.h"

#include <vector>

namespace engine {
class Object;
class TrackEntry;
} // namespace engine
namespace engine::ui {
class Button;
class Image;
class SkeletonGraphic;
class Text;
} // namespace engine::ui
class ChestOpenController;
struct Chest;

// One reward card: its frame, icon, rarity star and amount.
class ChestRewardElement final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> iFrame, iStar, iReward;
    engine::Ref<engine::ui::Text> txtAmount;
    RARITY rarity = RARITY::COMMON;

    // An empty star name hides the star.
    void Init(int amount, const std::string& icon, const std::string& frame, const std::string& star);
    void SetRarity(RARITY value) { rarity = value; }
};

// What the chest panel shows: the chest's animation, the cards and the buttons.
class ChestOpenViewer final : public engine::Component {
public:
    static constexpr float kRevealStart = 0.5f;
    static constexpr float kCardStep = 0.5f;
    static constexpr float kButtonsAfter = 1.f;

    engine::Ref<engine::ui::Button> btnClaim, btnOpenX1, btnOpenX10, btnX2VideoReward;
    engine::Ref<engine::Object> go_Controller;
    engine::Ref<engine::ui::Text> txtPriceGemx1, txtPriceGemx10;
    engine::Ref<engine::ui::SkeletonGraphic> aniBox;
    engine::Ref<engine::Object> transElementParent;
    engine::Ref<engine::Object> panelReward;
    // Makes one card under the cards' parent.
    std::function<ChestRewardElement&(engine::Object& parent)> rewardElement;
    std::vector<int> prices;
    int numberReward = 0;

    void InitFirst(ChestOpenController& controller);
    void SetUpReward(const std::vector<StoneDropDetail>& stones, int gold, int gem);
    // The chest's look, playing "open"; the reveal follows its end.
    void SetUIBox(const Chest& chest);
    void SetPriceUnBox(const std::vector<int>& shopPrices);
    void SetHideBtnPrice(bool hide);
    void SetHideBtnX2VideoReward(bool hide);
    void SetStateController(bool show);
    void SetStatePnReward(bool show);
    void SetStateActiveReward(bool show);
    void ResetRewardElement() { SetStateActiveReward(false); }

    const engine::ui::CellList<ChestRewardElement>& cards() const { return cards_; }
    bool revealing() const { return reveal_.running(); }

private:
    void OnBoxComplete(engine::TrackEntry& entry);
    engine::Routine IEShowEffect();

    engine::Ref<ChestOpenController> controller_;
    engine::ui::CellList<ChestRewardElement> cards_;
    engine::RoutineHandle reveal_;
};
