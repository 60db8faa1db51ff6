#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <array>
#include <map>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class ItemUIShow;
class SelectLevelManager;
struct StoneDropConfig;

// One rarity row of the stone odds: shown only for a share above 0.
struct StonePercentDetail {
    engine::Ref<engine::Object> panelStone;
    engine::Ref<engine::ui::Text> textPercent;

    // percent: 0 to 100.
    void Init(float percent);
};

// The level popup over the level map, where a battle starts: the stars won, the time star's
// condition, the gold, the first-clear stones, the stone odds, the potions and the energy cost
// after the worn skin's discount. Play takes the energy once and loads the battle.
class PanelLevel final : public engine::Component {
public:
    static constexpr std::string_view CONDITION_STAR_2 = "Clears stage within {0} seconds";

    engine::Ref<engine::ui::Text> txtLevelSelect;
    std::array<engine::Ref<engine::Object>, 3> starObj;
    engine::Ref<engine::ui::Text> txtConditionStar2;
    engine::Ref<engine::ui::Button> btnPlay, btnExit;
    engine::Ref<engine::ui::Text> textCoinReward, txtFuelPlay;
    engine::Ref<engine::Object> panelRewardStone;
    engine::Ref<engine::ui::Text> textRewardStone;
    std::array<StonePercentDetail, 4> stonePercentReward;
    engine::Ref<engine::ui::Text> textDropStone;
    std::array<StonePercentDetail, 4> stonePercentDrop;
    std::map<ITEM_TYPE, engine::Ref<engine::ui::Button>> btnAddItems;
    std::vector<engine::Ref<ItemUIShow>> listUIItemShow;
    int zone = 0;
    int levelInZone = 1;
    int fuelPlay = 1;
    int fuelBonusPlay = 0;
    engine::Ref<SelectLevelManager> controller;

    void InitFirst(SelectLevelManager& manager);
    void Init(int zoneShown, int level);
    void OnClickPlay();
    void OnClickExit();
    void InitUIItemShow();

    // Whether Play was accepted and the battle is loading: a second tap takes nothing.
    bool IsStarting() const { return starting_; }

    // The back key leaves the popup while it shows.
    void onEnable() override;
    void onDisable() override;

private:
    void ShowStones(const StoneDropConfig& config, engine::ui::Text* text, std::array<StonePercentDetail, 4>& rows);
    bool addItemsWired_ = false;
    bool playable_ = false;
    bool starting_ = false;
};
