/*
 * Draws the level map and passes its clicks on to the manager. The manager is stored in InitFirst,
 * the click handlers look it up when they run, and it calls back with the zone, difficulty or
 * button states to show. SetUpLevel does the main work: it redraws the levels from saved progress,
 * adds up the zone's stars and ends with the star bar and chests. References to UI parts are
 * tested before use, so a part that was not set is skipped.
 */
#include "lobby/levels/SelectLevelViewer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/levels/LevelItem.h"
#include "lobby/levels/LevelRules.h"
#include "lobby/levels/PanelLevel.h"
#include "lobby/levels/RewardStarClaim.h"
#include "lobby/levels/SelectLevelManager.h"

namespace {

constexpr std::string_view kUnlockText = "Unlock level {0}";
constexpr std::string_view kStateNormal = "Normal";
constexpr std::string_view kStateReady = "Ready";

void setText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.get()) t->setText(value);
}

void setShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.get()) o->setActive(shown);
}

// Transparent is not enough, as an unseen button could still be clicked, so interaction is
// switched off as well. The object itself stays active.
void showButton(const engine::Ref<engine::ui::CanvasGroup>& group, bool shown) {
    if (engine::ui::CanvasGroup* g = group.get()) {
        g->setAlpha(shown ? 1.f : 0.f);
        g->setInteractable(shown);
    }
}

// The action is kept in a std::function, so whatever a lambda captures must be copyable.
template <typename F>
void onClick(const engine::Ref<engine::ui::Button>& button, F action) {
    if (engine::ui::Button* b = button.get()) b->onClick.add(b, std::function<void()>(std::move(action)));
}

} // namespace

// To be called once, as another call would add the click handlers a second time. The manager is
// stored first because InitLevelItem hands it to the items.
void SelectLevelViewer::InitFirst(SelectLevelManager& manager) {
    selectLevelManager = &manager;
    InitListerner();
    InitLevelItem();
    NotifyUnlockMode();
    if (PanelLevel* panel = panelSelect.get()) panel->InitFirst(manager);
    if (RewardStarClaim* claim = rewardStarClaim.get()) claim->InitFirst(manager);
}

void SelectLevelViewer::InitListerner() {
    onClick(btnModeNormal, [this] { OnClickMode(LEVEL_DIFFICULT::NORMAL); });
    onClick(btnModeHard, [this] { OnClickMode(LEVEL_DIFFICULT::HARD); });
    onClick(btnModeHell, [this] { OnClickMode(LEVEL_DIFFICULT::HELL); });
    onClick(btnModeEpic, [this] { OnClickMode(LEVEL_DIFFICULT::EPIC); });
    onClick(btnPrevious, [this] {
        if (SelectLevelManager* manager = selectLevelManager.get()) manager->OnSelectPreviousZone();
    });
    onClick(btnNext, [this] {
        if (SelectLevelManager* manager = selectLevelManager.get()) manager->OnSelectNextZone();
    });
    onClick(btnStars10, [this] { OnClickStar(0); });
    onClick(btnStars20, [this] { OnClickStar(1); });
    onClick(btnStars30, [this] { OnClickStar(2); });
}

void SelectLevelViewer::InitLevelItem() {
    SelectLevelManager* manager = selectLevelManager.get();
    for (std::size_t i = 0; i < levelItem.size(); ++i) {
        // Items are numbered from 1, in step with the level numbers within a zone.
        if (Quillor::SelectLevel::LevelItem* item = levelItem[i].get(); item && manager) item->Init(static_cast<int>(i) + 1, *manager);
    }
}

void SelectLevelViewer::NotifyUnlockMode() {
    setText(txtModeHardUnlock, formatText(kUnlockText, GameConst::LEVEL_UNLOCK[LEVEL_DIFFICULT::HARD]));
    setText(txtModeHellUnlock, formatText(kUnlockText, GameConst::LEVEL_UNLOCK[LEVEL_DIFFICULT::HELL]));
    setText(txtModeEpicUnlock, formatText(kUnlockText, GameConst::LEVEL_UNLOCK[LEVEL_DIFFICULT::EPIC]));
}

// Redraws the zone from the saved progress of the given difficulty. Context::difficultSelect must
// already hold the same difficulty, because ShowStarDetail at the end reads it from there.
void SelectLevelViewer::SetUpLevel(int zoneShown, LEVEL_DIFFICULT difficult) {
    zone = zoneShown;
    const int highest = PlayerPrefManager::GetMaxLevelPlayed(difficult);
    indexLevelClose = LevelRules::UnlockedCount(highest, zoneShown);
    const int marker = LevelRules::MarkerButton(highest, zoneShown);
    numberStarZone = 0;
    for (int i = 0; i < static_cast<int>(levelItem.size()); ++i) {
        Quillor::SelectLevel::LevelItem* item = levelItem[static_cast<std::size_t>(i)].get();
        if (!item) continue;
        item->SetButtonColor(dictColorLevelButton[static_cast<std::size_t>(difficult)]);
        // indexLevelClose is the count of unlocked levels, so with 3 the buttons 0 to 2 open and
        // the rest are locked.
        if (i < indexLevelClose) {
            item->SetLevel(std::to_string(zoneShown + 1) + DASH_CHARACTER + std::to_string(i + 1));
            const std::vector<int> stars =
                PlayerPrefManager::GetStar(LevelRules::LevelNumber(zoneShown, i + 1), difficult).value_or(std::vector<int>{});
            item->SetStar(stars);
            // Only entries equal to 1 count as won: 1, 0, 1 adds two stars. A level without saved
            // stars gives an empty list and adds none.
            for (int s : stars) numberStarZone += s == 1 ? 1 : 0;
            item->SetStateLevel(true);
        } else {
            item->SetStateLevel(false);
        }
        if (i == marker) {
            if (engine::Object* mark = objcurrentLevel.get()) {
                // The one marker is moved from button to button. Its local position is reset so
                // that it lands on the new button's centre.
                mark->transform().setParent(&item->transform(), false);
                mark->transform().setLocalPosition({});
            }
        }
    }
    // A negative marker matches no button, so the mark is hidden for this zone.
    setShown(objcurrentLevel, marker >= 0);
    const auto& bosses = GameDatabase::Instance().dataResource.listBossAvatar;
    // A zone beyond the end of the list keeps the picture shown before.
    if (engine::ui::Image* boss = imageBoss.get(); boss && zoneShown < static_cast<int>(bosses.size())) {
        boss->setSpriteName(bosses[static_cast<std::size_t>(zoneShown)]);
    }
    ShowStarDetail();
}

// Works from the zone and star sum kept by the last SetUpLevel, so it can be run again by itself
// once a chest is claimed.
void SelectLevelViewer::ShowStarDetail() {
    setText(textNumberStar, std::to_string(numberStarZone));
    // Full is 30 stars, three for each of ten levels, so 12 stars fill 0.4 of the bar.
    if (engine::ui::Image* fill = imageProgressStar.get()) fill->setFillAmount(static_cast<float>(numberStarZone) / 30.f);
    SelectLevelManager* manager = selectLevelManager.get();
    const StarReward* record =
        GameDatabase::Instance().starRewardManager.GetStarRewardByZoneAndDiff(zone + 1, Context::difficultSelect);
    for (std::size_t k = 0; k < starAnim.size(); ++k) {
        const int index = static_cast<int>(k);
        const int needed = LevelRules::StarsNeeded(record, index);
        // Without a manager a chest counts as unclaimed.
        const bool claimed = manager && manager->IsClaimed(index);
        const LevelRules::StarChestLook look = LevelRules::ChestLook(numberStarZone, needed, claimed);
        if (engine::Animator* anim = starAnim[k].get()) anim->play(look.ready ? kStateReady : kStateNormal);
        setShown(iconCheckStar[k], look.claimed);
    }
}

void SelectLevelViewer::SetNameZone(const std::string& text) { setText(txtNameZone, text); }

void SelectLevelViewer::SetBackground(int zoneShown) {
    const auto& backgrounds = GameDatabase::Instance().dataResource.listBgSelectLevel;
    if (engine::ui::Image* image = background.get(); image && zoneShown < static_cast<int>(backgrounds.size())) {
        image->setSpriteName(backgrounds[static_cast<std::size_t>(zoneShown)]);
    }
}

// One mark at most is shown, as the four tests exclude one another.
void SelectLevelViewer::SetStateButtonMode(LEVEL_DIFFICULT difficult) {
    setShown(iconModeNormal, difficult == LEVEL_DIFFICULT::NORMAL);
    setShown(iconModeHard, difficult == LEVEL_DIFFICULT::HARD);
    setShown(iconModeHell, difficult == LEVEL_DIFFICULT::HELL);
    setShown(iconModeEpic, difficult == LEVEL_DIFFICULT::EPIC);
}

void SelectLevelViewer::SetStateButtonNext(bool state) { showButton(canvasBtnNext, state); }

void SelectLevelViewer::SetStateButtonPrevious(bool state) { showButton(canvasBtnPrevious, state); }

void SelectLevelViewer::SetStateGoEffect(bool state) { setShown(go_effect, state); }

void SelectLevelViewer::OpenPanelLevel(int zoneShown, int levelInZone) {
    PanelLevel* panel = panelSelect.get();
    if (!panel) return;
    AudioAssistant::Shot(TYPE_SOUND::OPEN_POP_UP);
    panel->object().setActive(true);
    panel->Init(zoneShown, levelInZone);
}

void SelectLevelViewer::OpenPopupPrevent(const std::string& text) {
    if (engine::ui::Text* t = txtNotifyPrevent.get()) {
        t->setText(text);
        // The text is a child of the notice and has its own active state, so turning on the notice
        // alone would not show a text that was turned off.
        t->object().setActive(true);
    }
    setShown(panelNotifyPrevent, true);
}

void SelectLevelViewer::OpenStarRewardPanel(int index, const StarReward& record, bool canTouch) {
    RewardStarClaim* claim = rewardStarClaim.get();
    if (!claim) return;
    AudioAssistant::Shot(TYPE_SOUND::OPEN_POP_UP);
    claim->Init(index, record, canTouch);
    claim->object().setActive(true);
}

// The difficulty is not changed here; the manager checks the unlock first and calls back to
// redraw.
void SelectLevelViewer::OnClickMode(LEVEL_DIFFICULT difficult) {
    if (SelectLevelManager* manager = selectLevelManager.get()) manager->OnChangeLevelDifficult(difficult);
}

void SelectLevelViewer::OnClickStar(int index) {
    if (SelectLevelManager* manager = selectLevelManager.get()) manager->OnClickStar(index);
}
