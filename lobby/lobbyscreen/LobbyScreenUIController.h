#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Ref.h"
#include "foundation/core/ui/AbsMainMenuController.h"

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
class AbsNotify;
class FreeChestController;
class FreeCoinController;
class LobbyScreenView;

// The lobby screen, the menu's one main screen: the current hero and the buttons to every panel.
class LobbyScreenUIController final : public AbsMainMenuController {
public:
    engine::Ref<LobbyScreenView> lobbyView;

    void InitFirst() override;
    void Init() override;
    void InitUIHero();
    void InitButtonDailyDeal();
    void OnUpgradeHero(int heroId);

    // Each plays the button sound and asks for its panel.
    void OnClickButtonPlay();
    void OnClickButtonChallenge();
    void GoToUpgrade();
    void GoToCraft();
    void GoToDailyQuest();
    void GoToQuest();
    void GoToShop();
    void GoToDailyShop();
    void GoToDailyLogin();
    void GoToFreeChest();
    void GoToFreeCoin();
    void GoToSetting();

    void onDestroy() override;

private:
    void OnChooseHero();
    engine::Listening listening_;
};

// The lobby screen's parts and the buttons' first steps.
class LobbyScreenView final : public engine::Component {
public:
    static constexpr int kChallengeLevel = 5;

    engine::Ref<LobbyScreenUIController> controller;
    engine::Ref<engine::ui::Button> btnPlay, btnChallenge, btnGoToUpgrade, btnGoToCraft, btnGoToDailyQuest, btnGoToQuest,
        btnDailyShop, btnShop, btnDailyLogin, btnChestFree, btnCoinFree, btnSetting;
    engine::Ref<FreeChestController> freeChestController;
    engine::Ref<FreeCoinController> freeCoinController;
    engine::Ref<engine::Object> panelFree;
    engine::Ref<engine::ui::Text> txtLevelHero, txtNameHero;
    engine::Ref<engine::ui::SkeletonGraphic> aniHero;
    engine::Ref<engine::ui::Image> iconHero;
    std::vector<engine::Ref<AbsNotify>> notifies;

    void InitConstant(LobbyScreenUIController& owner);
    void SetLevelHero(int level);
    void SetUIHero(int heroId);
    void ShowButtonDailyDeal(bool show);
    void CheckStatePanelFree();
    void ShowAnimHero();

    void OnClickButtonChallenge();
    void GoToUpgrade();
    void GoToFreeChest();
    void GoToFreeCoin();

    // Hooks its listeners, then reopens the panel a finished battle asked for.
    void start() override;

private:
    engine::Listening listening_;
};
