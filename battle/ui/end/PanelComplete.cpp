/*
 * Plays the victory screen and pays the win while it does so. Init starts one routine that shows
 * the hero, the stars, the gold and then the stones one by one, storing each credit through
 * BattleRewardLedger as it goes. Only when that routine has finished do the leave and x2 buttons
 * appear. An x2 button asks for a rewarded video and, if it was watched to the end, credits the
 * same amount a second time straight to the profile. The three leave buttons share one latch, so
 * the panel is left once.
 */
#include "battle/ui/end/PanelComplete.h"

#include "battle/ui/ScreenHelpers.h"
#include "battle/ui/end/BattleRewardLedger.h"
#include "battle/ui/end/PanelStoneDetail.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/Character.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/LevelConfig.h"
#include "foundation/data/Skin.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "foundation/services/RewardedVideoRequest.h"

#include <array>
#include <string>

namespace {

// The text is written even for 0, but then hidden, so a skin without a gold share shows no "(+0)".
void showBonus(const engine::Ref<engine::ui::Text>& text, int bonus) {
    BattleScreen::SetText(text, "(+" + std::to_string(bonus) + ")");
    if (engine::ui::Text* t = text.get()) t->object().setActive(bonus > 0);
}

// Shows a stone in cell i when there is one; a battle with more kinds than cells still
// credits every stone.
void showCell(const std::vector<engine::Ref<PanelStoneDetail>>& cells, std::size_t i, const StoneDropDetail& detail) {
    // Returning early affects the display only; callers credit the stone in a separate step.
    if (i >= cells.size() || !detail.stone) return;
    if (PanelStoneDetail* cell = cells[i].get()) {
        cell->object().setActive(true);
        cell->Init(*detail.stone, detail.amount);
    }
}

// A second credit of a stone, for a doubling.
void creditStone(const StoneDropDetail& detail) {
    // Goes straight to the profile and not through the ledger, whose counters track only the first
    // payment of each stone.
    UserProfileController* profile = BattleScreen::Profile();
    if (profile && detail.stone) profile->UpdateStone(detail.stone->ID, detail.amount);
}

constexpr std::array<TYPE_SOUND, 3> kStarSounds{TYPE_SOUND::STAR_1ST, TYPE_SOUND::STAR_2ND, TYPE_SOUND::STAR_3RD};

} // namespace

// The fraction is dropped: a level worth 130 pays 130 on a first clear, and at the 15 % replay
// share 19.5 becomes 19. BattleRewardLedger::Gold calls this too, so a change here also alters
// what Settle pays.
int PanelComplete::CoinReward(int coinReward, bool firstWin) {
    const float factor = firstWin ? 1.f : GameConst::REWARD_WIN_AGAIN;
    return static_cast<int>(static_cast<float>(coinReward) * factor);
}

// Cut to a whole number, so a small amount can earn nothing: a share of 0.1 gives 5 for 55 coins
// and 0 for 9.
int PanelComplete::Bonus(float rewardGold, int amount) { return static_cast<int>(rewardGold * static_cast<float>(amount)); }

void PanelComplete::start() {
    BattleScreen::Wire(buttonReplay, this, &PanelComplete::OnClickReplay);
    BattleScreen::Wire(buttonMenu, this, &PanelComplete::OnClickMenu);
    BattleScreen::Wire(buttonNext, this, &PanelComplete::OnClickNext);
    BattleScreen::Wire(buttonDoubleCoinReward, this, &PanelComplete::OnClickDoubleCoinReward);
    BattleScreen::Wire(buttonDoubleCoinCollect, this, &PanelComplete::OnClickDoubleCoinCollect);
    BattleScreen::Wire(buttonDoubleStoneReward, this, &PanelComplete::OnClickDoubleStoneReward);
    BattleScreen::Wire(buttonDoubleStoneCollect, this, &PanelComplete::OnClickDoubleStoneCollect);
    // Stays hidden until the hero's pose reports a completed animation.
    if (engine::Object* blood = imageBlood.get()) blood->setActive(false);
    if (engine::ui::SkeletonGraphic* pose = animHero.get()) {
        pose->state().onComplete.add(this, [this](engine::TrackEntry&) { OnComplete(); });
    }
    AudioAssistant::Shot(TYPE_SOUND::WIN_POP_UP);
}

void PanelComplete::Init(const LevelConfig* levelConfig, LEVEL_DIFFICULT difficult, bool firstWin,
                         std::vector<StoneDropDetail> listReward, int coinCollect, std::map<int, int> stoneCollect) {
    startRoutine(IEInit(levelConfig, difficult, firstWin, std::move(listReward), coinCollect, std::move(stoneCollect)));
}

// The list and the map are taken by value so that they live in the routine's own frame across the
// waits. The level config is only a pointer and has to outlive the whole sequence.
engine::Routine PanelComplete::IEInit(const LevelConfig* levelConfig, LEVEL_DIFFICULT difficult, bool firstWin,
                                      std::vector<StoneDropDetail> listReward, int coinCollect,
                                      std::map<int, int> stoneCollect) {
    // Until the sequence has credited everything, no x2 or leave button shows.
    for (const auto* button : {&buttonReplay, &buttonMenu, &buttonNext, &buttonDoubleCoinReward,
                               &buttonDoubleCoinCollect, &buttonDoubleStoneReward, &buttonDoubleStoneCollect}) {
        BattleScreen::Show(*button, false);
    }
    const Skin* skin = BattleScreen::CurrentSkin();
    const float rewardGold = skin ? skin->RewardGold : 0.f;
    UserProfileController* profile = BattleScreen::Profile();
    if (profile) {
        const Character* hero = GameDatabase::Instance().characterConfigManager.GetCharacterConfig(
            profile->dataPlayer().idHeroCurrent);
        engine::ui::SkeletonGraphic* pose = animHero.get();
        if (hero) BattleScreen::ShowSprite(imageFrameHero, hero->frameWin);
        if (hero && pose) {
            pose->setSkeletonData(hero->aniWin);
            pose->object().setActive(true);
            ShowCharacter();
        }
    }
    co_await engine::Wait::seconds(1.1f);

    // The fields are filled only after the first wait; the x2 handlers that read them are held
    // back by ready_ until the routine ends.
    numberCoinCollect = coinCollect;
    isFirstWin = firstWin;
    listStoneReward = std::move(listReward);
    dictStoneCollect = std::move(stoneCollect);
    // No stored result counts as no stars, and the loop below treats missing entries the same way.
    const std::vector<int> stars = PlayerPrefManager::GetStarCurrentLevel().value_or(std::vector<int>{});
    for (std::size_t i = 0; i < imageStarDetail.size(); ++i) {
        co_await engine::Wait::seconds(0.2f);
        const bool earned = i < stars.size() && stars[i] > 0;
        if (engine::Object* star = imageStarDetail[i].get()) star->setActive(earned);
        if (i < kStarSounds.size()) AudioAssistant::Shot(kStarSounds[i]);
    }
    const LevelDifficultData* record = levelConfig ? levelConfig->GetLevelDifficultData(difficult) : nullptr;
    if (record) BattleScreen::SetText(textStar2, formatText(CONDITION_STAR_2, record->timeToPass));

    // The same formulas as in the ledger's Gold, kept here as separate parts because the panel
    // shows each one and the x2 buttons double them separately.
    numberCoinReward = CoinReward(record ? record->coinReward : 0, isFirstWin);
    numberCoinRewardBonus = Bonus(rewardGold, numberCoinReward);
    numberCoinCollectBonus = Bonus(rewardGold, numberCoinCollect);
    BattleScreen::CountText(textCoinReward, 0, numberCoinReward, 0.3f);
    showBonus(textCoinRewardBonus, numberCoinRewardBonus);
    if (profile) {
        // Pays all four gold parts at once, including the collected coins whose count-up starts
        // only after the reward stones. A close during the stone sequence therefore leaves no gold
        // unpaid.
        BattleRewardLedger::PayGold(*profile, BattleRewardLedger::Gold(numberCoinCollect, record ? record->coinReward : 0,
                                                                      isFirstWin, rewardGold));
    }

    if (isFirstWin) {
        // The ledger counts these payments against its merged picks, so the list has to hold one
        // entry per stone in the order MergedPicks gives.
        for (std::size_t i = 0; i < listStoneReward.size(); ++i) {
            co_await engine::Wait::seconds(0.3f);
            showCell(panelStoneRewards, i, listStoneReward[i]);
            // Stored stone by stone: if the game closes during a wait, the record still holds the
            // stones not yet reached.
            if (profile) BattleRewardLedger::PayRewardStone(*profile, listStoneReward[i]);
        }
    }
    BattleScreen::CountText(textCoinCollect, 0, numberCoinCollect, 0.3f);
    showBonus(textCoinCollectBonus, numberCoinCollectBonus);

    const StoneManager& stones = GameDatabase::Instance().stoneManager;
    // The map runs in ascending id, which matches the order of the collected stones in the
    // ledger's record and lets its counter serve as a position.
    for (const auto& [id, count] : dictStoneCollect) {
        co_await engine::Wait::seconds(0.3f);
        const StoneDropDetail detail{stones.GetStoneByID(id), count};
        listStoneDrop.push_back(detail);
        // The entry was just appended, so its index is the size less one; the first stone goes to
        // cell 0.
        showCell(panelStoneDetails, listStoneDrop.size() - 1, detail);
        if (profile) BattleRewardLedger::PayCollectedStone(*profile, detail);
    }
    ShowLeaveButtons();
}

void PanelComplete::ShowLeaveButtons() {
    // Opens the x2 requests, and is set only here, after the last credit of the routine.
    ready_ = true;
    BattleScreen::Show(buttonMenu, true);
    // The last level has no next one to go to.
    BattleScreen::Show(buttonNext, Context::levelSelect < kLastLevel);
    BattleScreen::Show(buttonReplay, true);
    RefreshButtonX2();
}

// Called again after each doubling, so a used x2 button disappears while the others stay.
void PanelComplete::RefreshButtonX2() {
    BattleScreen::Show(buttonDoubleCoinReward, !isDoubleCoinReward);
    BattleScreen::Show(buttonDoubleCoinCollect, !isDoubleCoinCollect);
    // A replay wins no stones: its x2 would pay nothing for a video.
    BattleScreen::Show(buttonDoubleStoneReward, !isDoubleStoneReward && isFirstWin && !listStoneReward.empty());
    BattleScreen::Show(buttonDoubleStoneCollect, !isDoubleStoneCollect && !dictStoneCollect.empty());
}

// Shared path of the four x2 buttons; apply is the method that makes the second credit once the
// video has finished.
void PanelComplete::RequestDouble(VideoReason reason, bool logRequest, void (PanelComplete::*apply)()) {
    if (!ready_) return;
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    engine::Ref<PanelComplete> self = this;
    RewardedVideoRequest::Show(
        reason,
        [self, apply](ShowResult result) {
            // The answer comes later, when the panel may no longer exist, so it is looked up again
            // through the Ref. Any result other than Finished changes nothing and leaves the
            // button there for another try.
            if (PanelComplete* panel = self.get(); panel && result == ShowResult::Finished) (panel->*apply)();
        },
        logRequest ? RewardedVideoRequest::RequestLog::Logged : RewardedVideoRequest::RequestLog::NotLogged);
}

void PanelComplete::OnClickDoubleCoinReward() {
    RequestDouble(VideoReason::X2_COIN_REWARD, true, &PanelComplete::DoubleCoinReward);
}
void PanelComplete::OnClickDoubleCoinCollect() {
    RequestDouble(VideoReason::X2_COIN_COLLECT, true, &PanelComplete::DoubleCoinCollect);
}
void PanelComplete::OnClickDoubleStoneReward() {
    RequestDouble(VideoReason::X2_STONE_REWARD, false, &PanelComplete::DoubleStoneReward);
}
void PanelComplete::OnClickDoubleStoneCollect() {
    RequestDouble(VideoReason::X2_STONE_COLLECT, false, &PanelComplete::DoubleStoneCollect);
}

void PanelComplete::DoubleCoinReward() {
    // The flag is set when the reward is applied, not when the video is requested, so two finished
    // requests for the same button still pay once.
    if (isDoubleCoinReward) return;
    isDoubleCoinReward = true;
    BattleScreen::CountText(textCoinReward, numberCoinReward, numberCoinReward * 2, 0.3f);
    if (numberCoinRewardBonus > 0) showBonus(textCoinRewardBonus, numberCoinRewardBonus * 2);
    // The first payment is already in the profile, so only one more share is added: a reward of
    // 200 with a bonus of 20 shows 400 (+40) and credits 220.
    if (UserProfileController* profile = BattleScreen::Profile()) profile->UpdateCoin(numberCoinReward + numberCoinRewardBonus);
    GameAnalytics::LogEarnCoin("doubleCoinReward", numberCoinReward + numberCoinRewardBonus);
    RefreshButtonX2();
}

void PanelComplete::DoubleCoinCollect() {
    if (isDoubleCoinCollect) return;
    isDoubleCoinCollect = true;
    BattleScreen::CountText(textCoinCollect, numberCoinCollect, numberCoinCollect * 2, 0.3f);
    if (numberCoinCollectBonus > 0) showBonus(textCoinCollectBonus, numberCoinCollectBonus * 2);
    if (UserProfileController* profile = BattleScreen::Profile()) profile->UpdateCoin(numberCoinCollect + numberCoinCollectBonus);
    GameAnalytics::LogEarnCoin("doubleCoinCollect", numberCoinCollect + numberCoinCollectBonus);
    RefreshButtonX2();
}

void PanelComplete::DoubleStoneCollect() {
    if (isDoubleStoneCollect) return;
    isDoubleStoneCollect = true;
    const StoneManager& stones = GameDatabase::Instance().stoneManager;
    std::size_t i = 0;
    for (const auto& [id, count] : dictStoneCollect) {
        const StoneDropDetail detail{stones.GetStoneByID(id), count};
        // The cell shows the new total while the credit below adds only the original count: 3
        // stones show as 6 and 3 more are paid. Walking the same map as the routine did puts each
        // stone back in its own cell.
        showCell(panelStoneDetails, i++, {detail.stone, count * 2});
        creditStone(detail);
    }
    RefreshButtonX2();
}

void PanelComplete::DoubleStoneReward() {
    if (isDoubleStoneReward) return;
    isDoubleStoneReward = true;
    // A replay was never paid the listed stones, so there is nothing to double.
    if (isFirstWin) {
        for (std::size_t i = 0; i < listStoneReward.size(); ++i) {
            showCell(panelStoneRewards, i, {listStoneReward[i].stone, listStoneReward[i].amount * 2});
            creditStone(listStoneReward[i]);
        }
    }
    RefreshButtonX2();
}

void PanelComplete::OnClickStar(int i) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // The sign is checked before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (i >= 0 && static_cast<std::size_t>(i) < panelStarInfo.size()) {
        if (engine::Object* info = panelStarInfo[static_cast<std::size_t>(i)].get()) info->setActive(true);
    }
}

void PanelComplete::ShowCharacter() {
    engine::ui::SkeletonGraphic* pose = animHero.get();
    if (!pose) return;
    pose->state().setAnimation(0, "appear", false);
    // Queued on the same track, so the looping idle follows the single appear animation.
    pose->state().addAnimation(0, "idle", true, 0.f);
}

void PanelComplete::OnComplete() {
    // The listener does not ask which animation completed, so this can run again when idle loops;
    // setting the object active a second time changes nothing.
    if (engine::Object* blood = imageBlood.get()) blood->setActive(true);
}

void PanelComplete::OnClickNext() {
    // Shared with the menu and replay buttons: the first tap on any of them wins and later ones
    // cannot load a second scene.
    if (left_) return;
    left_ = true;
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (PlayerPrefManager::IndexTUT() > 2) Context::IsShowLevelPanel = true;
    Context::IsShowLevelDetail = true;
    const UserProfileController* profile = BattleScreen::Profile();
    // Moves on only up to the highest level recorded for this difficulty: from level 4 with a
    // maximum of 5 it selects 5, with a maximum of 4 it stays. A difficulty without an entry
    // counts as 0.
    if (profile && Context::levelSelect < profile->dataPlayer().levelMaxPlayed.get(Context::difficultSelect, 0)) {
        ++Context::levelSelect;
    }
    BattleScreen::LoadMainMenu();
}

void PanelComplete::OnClickMenu() {
    if (left_) return;
    left_ = true;
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    BattleScreen::LoadMainMenu();
}

void PanelComplete::OnClickReplay() {
    if (left_) return;
    left_ = true;
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    BattleScreen::ReloadBattle();
}
