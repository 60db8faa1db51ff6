/*
 * Fills the level popup for one stage and starts its battle. InitFirst wires the buttons and hides
 * the popup once; Init then runs for each stage shown, reading the level record, the saved stars
 * and the worn skin's discount, and keeps the price in fuelPlay. OnClickPlay charges that stored
 * price and passes the stage on through Context before it loads the loading scene. Opening and
 * leaving both update the manager's open flag and its effect state.
 */
#include "lobby/levels/PanelLevel.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/BackKey.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/core/ui/counters/ItemUIShow.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/levels/LevelEntry.h"
#include "lobby/levels/LevelRules.h"
#include "lobby/levels/SelectLevelManager.h"
#include "lobby/widgets/PercentText.h"

namespace {

void setText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.get()) t->setText(value);
}

// The bounds are stored as floats and cut to whole numbers for display.
std::string StoneRange(const StoneDropConfig& config) {
    return "Stones: " + std::to_string(static_cast<int>(config.rangeStone.x)) + "-" +
           std::to_string(static_cast<int>(config.rangeStone.y));
}

} // namespace

void StonePercentDetail::Init(float percent) {
    if (engine::ui::Text* text = textPercent.get()) text->setText(PercentText(percent));
    // A share of 0 hides the row, and a later positive one brings it back, since the rows are
    // reused from stage to stage.
    if (engine::Object* row = panelStone.get()) row->setActive(percent > 0.f);
}

// Must run before the first Init, which reports to the manager stored here. It adds handlers on
// each call, so it runs once.
void PanelLevel::InitFirst(SelectLevelManager& manager) {
    if (engine::ui::Button* play = btnPlay.get()) play->onClick.add(this, &PanelLevel::OnClickPlay);
    if (engine::ui::Button* exit = btnExit.get()) exit->onClick.add(this, &PanelLevel::OnClickExit);
    controller = &manager;
    object().setActive(false);
}

void PanelLevel::Init(int zoneShown, int level) {
    zone = zoneShown;
    levelInZone = level;
    const LEVEL_DIFFICULT difficult = Context::difficultSelect;
    const int number = LevelRules::LevelNumber(zone, levelInZone);
    const LevelConfig& record = GameDatabase::Instance().levelConfigManager.GetLevelConfig(number);
    const LevelDifficultData* data = record.GetLevelDifficultData(difficult);
    // Remembered for OnClickPlay: a level without data for this difficulty still opens, with zeros
    // for time and gold, but cannot be started.
    playable_ = data != nullptr;
    if (!data) {
        engine::Log::error("level ", number, " has no ", toText(difficult), " data; it cannot be played");
    }
    setText(txtConditionStar2, formatText(CONDITION_STAR_2, data ? data->timeToPass : 0));
    // A level with no saved stars yields an empty list, which turns all three stars off.
    const std::vector<int> stars = PlayerPrefManager::GetStar(number, difficult).value_or(std::vector<int>{});
    for (std::size_t k = 0; k < starObj.size(); ++k) {
        if (engine::Object* star = starObj[k].get()) star->setActive(k < stars.size() && stars[k] == 1);
    }
    setText(txtLevelSelect, "Stage " + std::to_string(zone + 1) + "-" + std::to_string(levelInZone));
    setText(textCoinReward, std::to_string(data ? data->coinReward : 0));
    if (engine::Object* firstClear = panelRewardStone.get()) {
        // First-clear stones show only while this level is the one the saved progress for the
        // difficulty stands at.
        firstClear->setActive(data && PlayerPrefManager::GetMaxLevelPlayed(difficult) == record.level);
    }
    if (data) {
        ShowStones(data->stoneReward, textRewardStone.get(), stonePercentReward);
        ShowStones(data->stoneDropConfig, textDropStone.get(), stonePercentDrop);
    }
    // Init runs again for each stage shown, so the flag keeps a plus button from collecting a
    // second handler and opening the shop twice on one tap.
    if (!addItemsWired_) {
        addItemsWired_ = true;
        for (auto& [type, button] : btnAddItems) {
            if (engine::ui::Button* b = button.get()) b->onClick.add(&LevelEntry::OpenPotionShop);
        }
    }
    InitUIItemShow();
    if (SelectLevelManager* manager = controller.get()) {
        // The flag changes before SetStateGoEffect is called, here and in OnClickExit, so the
        // manager's update runs with the new state.
        manager->isOpenPanelLevel = true;
        manager->SetStateGoEffect();
    }
    // A discount of 0 gives the full price, and the difference is what the skin saves: a full
    // price of 12 at 0.25 leaves fuelPlay 9 and fuelBonusPlay 3.
    const int sum = LevelRules::LevelFuel(zone, difficult, 0.f);
    fuelPlay = LevelRules::LevelFuel(zone, difficult, LevelRules::CurrentFuelDiscount());
    fuelBonusPlay = sum - fuelPlay;
    setText(txtFuelPlay, std::to_string(fuelPlay));
}

void PanelLevel::ShowStones(const StoneDropConfig& config, engine::ui::Text* text, std::array<StonePercentDetail, 4>& rows) {
    if (text) text->setText(StoneRange(config));
    // The order fixes which row shows which rarity, so the rows must be filled as common, rare,
    // super rare, epic. Shares are fractions: 0.25 becomes 25 for the row.
    const float shares[] = {config.percentCommon, config.percentRare, config.percentSuperRare, config.percentEpic};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Init(shares[i] * 100.f);
}

void PanelLevel::InitUIItemShow() {
    for (const auto& counter : listUIItemShow) {
        if (ItemUIShow* c = counter.get()) c->Init(GameDatabase::Instance());
    }
}

void PanelLevel::OnClickPlay() {
    AudioAssistant::Shot(TYPE_SOUND::FIGHT_BUTTON);
    // Tested before the energy is taken, so a second tap during loading costs nothing. Nothing in
    // this class clears the flag.
    if (starting_) return;
    if (!playable_) {
        engine::Log::error("level ", LevelRules::LevelNumber(zone, levelInZone), " cannot start");
        return;
    }
    // The last check before starting, so no refusal can follow once the energy is gone. When the
    // player is short, the popup stays open and Play can be pressed again.
    if (!LevelEntry::TakeFuel(fuelPlay)) return;
    starting_ = true;
    // Context is filled before the load is requested. The scene loaded here is the loading one;
    // the battle scene's name travels in currentScene.
    Context::currentZone = zone;
    Context::levelSelect = LevelRules::LevelNumber(zone, levelInZone);
    Context::currentScene = std::string(GameConst::GameScene::SCENE_NAME_PLAY_NAME);
    engine::Runtime::current().scenes().loadAsync(std::string(GameConst::GameScene::SCENE_NAME_LOADING));
}

void PanelLevel::onEnable() {
    // The back key takes the same path as the exit button, so the manager's flag is cleared either
    // way.
    BackKey::Listen(*this, BackKey::Layer::Panel, [this] {
        OnClickExit();
        return true;
    });
}

void PanelLevel::onDisable() { BackKey::Forget(*this); }

void PanelLevel::OnClickExit() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (SelectLevelManager* manager = controller.get()) {
        manager->isOpenPanelLevel = false;
        manager->SetStateGoEffect();
    }
    object().setActive(false);
}
