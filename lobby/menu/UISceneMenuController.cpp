/*
 * Runs the lobby root once its tree is built. Init connects the canvases, the panel stack, the
 * events, the counters and the back key, then lets the tutorial gate decide whether the start-up
 * panels are queued. After that, panel requests go into stack_, and the per-frame and
 * once-a-second ticks go to whichever panel it has on top. Closing takes two steps: the top panel
 * is made inactive, and the global close event then tells the stack, which in turn informs the
 * back bar.
 */
#include "lobby/menu/UISceneMenuController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/ui/AbsController.h"
#include "foundation/core/ui/BackKey.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/core/ui/AbsMainMenuController.h"
#include "foundation/core/ui/counters/SimpleDataUIShow.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/save/DataController.h"
#include "lobby/menu/BackController.h"
#include "lobby/widgets/GoToShopButton.h"

namespace {

// Kept in the world and not in the component, so it outlives one lobby root and a return to the
// menu does not queue the daily login again.
struct MenuRunState {
    bool showedDailyLogin = false;
};

} // namespace

UISceneMenuController* UISceneMenuController::instance() {
    return engine::SceneSingleton<UISceneMenuController>::live();
}

bool& UISceneMenuController::showedDailyLogin() { return engine::World::get<MenuRunState>().showedDailyLogin; }

void UISceneMenuController::Init(engine::Camera* camera) {
    // Done first, so that instance() already finds this root while the rest of Init runs.
    engine::SceneSingleton<UISceneMenuController>::assign(*this);
    if (engine::ui::Canvas* root = rootCanvas.get()) {
        root->setWorldCamera(camera);
        root->setSortingOrder(static_cast<int>(UICanvasOrder::ROOT_CANVAS));
    }
    if (engine::ui::Canvas* c = mainPanelCanvas.get()) c->setSortingOrder(static_cast<int>(UICanvasOrder::MAIN_PANEL));
    if (engine::ui::Canvas* c = upperCanvas.get()) c->setSortingOrder(static_cast<int>(UICanvasOrder::UPPER_PANEL));
    if (engine::ui::Canvas* c = extraCanvas.get()) c->setSortingOrder(static_cast<int>(UICanvasOrder::EXTRA_PANEL));

    if (engine::Object* parent = extraParentPanel.get()) {
        // Both callbacks look up their target at the moment of the call, so a canvas or back bar
        // that is gone is passed over.
        stack_.Init(*parent, {[this](bool visible) {
                                  if (engine::ui::Canvas* main = mainMenuCanvas.get()) main->setEnabled(visible);
                              },
                              [this] {
                                  if (BackController* back = backController.get()) back->OnExtraScreenClose();
                              }});
    }
    // SceneMenuController::start initialises the hub before it builds this root. With no hub at
    // this point the subscription is skipped and not tried again, and panel requests made through
    // a hub would not arrive here.
    if (EventMainMenuManager* hub = EventMainMenuManager::instance()) {
        listening_.on(*hub, hub->delegateOnClickOpenExtraPanel, this, &UISceneMenuController::AddUIExtra);
    }
    EventGlobalManager& global = EventGlobalManager::Instance();
    listening_.on(global.delegateGetRewardTrans, this, &UISceneMenuController::GetRewardTransf);
    listening_.on(global.delegateExtraScreenClose, this, &UISceneMenuController::OnExtraScreenClose);

    currentIndexScreen = 0;
    for (const auto& screen : listMainScreenController) {
        if (AbsMainMenuController* s = screen.get()) s->InitFirst();
    }
    for (const auto& button : listButtonGoToShop) {
        if (GoToShopButton* b = button.get()) b->Init();
    }
    for (const auto& counter : listUIShow) {
        if (SimpleDataUIShow* c = counter.get()) c->Init(GameDatabase::Instance());
    }
    // Over an open panel the back key closes the top one (a popup's own close comes first); the
    // scene's quit panel is for the bare lobby.
    BackKey::Listen(*this, BackKey::Layer::Panel, [this] {
        // False hands the key on, which lets the scene open its quit panel; true means a panel
        // took it.
        if (!stack_.Top()) return false;
        CloseExtraPanel();
        return true;
    });
    // When the gate says no, neither the daily login flag nor the stored version is touched, so
    // both panels stay due for a later entry.
    if (TutorialGate()) QueueStartUpPanels();
    if (BackController* back = backController.get()) back->Init(*this);
    isInit = true;
}

// Decides from the highest normal level played and the saved tutorial index. Up to level 1 nothing
// starts and nothing is queued. From level 2 on, index 0 starts the first overlay. After that only
// level 3 with an index of 2 or less can hold the panels back: level 4 with index 1 returns true
// at once.
bool UISceneMenuController::TutorialGate() {
    const int level = PlayerPrefManager::GetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL);
    if (level <= 1) return false;
    const int tutorial = PlayerPrefManager::IndexTUT();
    if (tutorial == 0) {
        UserProfileController& profile = DataController::Instance()->UserProfile();
        // Tops up only a player below the threshold: 999 coins lead to the call, 1000 do not.
        if (profile.dataPlayer().coin < kTutorialGold) profile.UpdateCoin(kTutorialGold);
        StartTutorial(0);
        return false;
    }
    if (level != 3 || tutorial > 2) return true;
    // A player who meets either equipment condition does not get the overlay. Saving index 3 makes
    // the test above pass on later entries, so this check is not repeated.
    if (PlayerPrefManager::IsUnlockEquipment(1) ||
        PlayerPrefManager::HaveEquipmentCraft(GameDatabase::Instance().equipConfigManager.GetAllEquipments())) {
        PlayerPrefManager::SetIndexTUT(3);
        return true;
    }
    StartTutorial(tutorial);
    return false;
}

void UISceneMenuController::StartTutorial(int index) {
    // The index must be 0 to 2, the size of the table; the gate passes 0 or a value it has already
    // found to be no more than 2.
    const char* path = kTutorialTemplates[index];
    // A missing overlay is only logged. The gate still returns false after this call, so the
    // start-up panels are not queued on this entry either.
    if (!engine::Templates::has(path)) {
        engine::Log::warning("lobby: the tutorial overlay ", path, " is not built; none starts");
        return;
    }
    engine::Templates::instantiate(path, engine::Vec3{0.f, 0.f, 0.f});
}

void UISceneMenuController::QueueStartUpPanels() {
    if (!PlayerPrefManager::ToDayClaimReward() && !showedDailyLogin()) {
        // Set before the request, so the login is asked for at most once in a run, even if the
        // player closes it without claiming.
        showedDailyLogin() = true;
        AddUIExtra(static_cast<int>(IndexExtraUIObject::DAILY_LOGIN), true, false);
    }
    if (PlayerPrefManager::NewVersion() < GameConfig::Version::versionNew) {
        // Storing the version first makes the request happen once per version: with 1 stored and 2
        // current, this entry saves 2 and the next compares 2 < 2 and skips it.
        PlayerPrefManager::SetNewVersion(GameConfig::Version::versionNew);
        AddUIExtra(static_cast<int>(IndexExtraUIObject::NEW), true, false);
    }
}

void UISceneMenuController::AddUIExtra(int index, bool isHighPreority, bool isParallel) {
    stack_.Request(index, isHighPreority, isParallel);
}

// Goes straight to the stack's Open, without the priority and parallel flags that AddUIExtra
// passes.
void UISceneMenuController::OpenExtraPanel(int index) { stack_.Open(index); }

void UISceneMenuController::OnExtraScreenClose() { stack_.OnClosed(); }

void UISceneMenuController::UpdateState() {
    // A negative index becomes a huge unsigned number, so the single comparison below rejects it
    // along with an index past the end or an empty list.
    const auto screen = static_cast<std::size_t>(currentIndexScreen);
    if (screen < listMainScreenController.size()) {
        if (AbsMainMenuController* main = listMainScreenController[screen].get()) main->UpdateStateMainMenu();
    }
    if (AbsController* top = stack_.Top()) top->UpdateState();
}

// Unlike the per-frame update, this tick goes to the top panel alone; the main screen gets none.
void UISceneMenuController::UpdateEachSecond() {
    if (AbsController* top = stack_.Top()) top->UpdateEachSecond();
}

void UISceneMenuController::CloseExtraPanel() {
    // Only the panel is switched off here. The stack is not changed in this method; it learns of
    // the closing through OnExtraScreenClose.
    if (AbsController* top = stack_.Top()) top->SetActivePanel(false);
}

AbsController* UISceneMenuController::GetExtraPanelTop() const { return stack_.Top(); }

int UISceneMenuController::GetNumberExtraActive() const { return stack_.OpenCount(); }

engine::Transform* UISceneMenuController::GetRewardTransf(REWARD reward) {
    return RewardFlyIn::TargetOf(reward, transCoin, transGem, transFuel);
}

void UISceneMenuController::SetInteractiveUpperCanvas(bool interactable) {
    if (engine::ui::CanvasGroup* group = upperCanvasGroup.get()) group->setInteractable(interactable);
}

void UISceneMenuController::SetStateMainScrollRect(bool enabled) {
    if (engine::ui::ScrollRect* scroll = mainScrollRec.get()) scroll->setEnabled(enabled);
}
