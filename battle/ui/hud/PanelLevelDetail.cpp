/*
 * Turns level data and battle counters into HUD texts and runs the play clock. InitDetail has to
 * come before InitWave, which takes the number of waves from the stored configuration. The clock
 * advances in update while isCounting is set; the other texts change when their own methods are
 * called.
 */
#include "battle/ui/hud/PanelLevelDetail.h"

#include "battle/ui/ScreenHelpers.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/EnumNames.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/LevelConfig.h"

namespace {

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

} // namespace

std::string PanelLevelDetail::TimeText(int seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::string PanelLevelDetail::StageText(int level, LEVEL_DIFFICULT difficult) {
    // Ten levels make a zone, and both numbers count from 1, hence the shift by one before
    // dividing: level 20 gives 19 / 10 + 1 = 2 and 19 % 10 + 1 = 10, so 2-10, and level 21 gives
    // 3-1.
    const int zone = (level - 1) / 10 + 1;
    const int inZone = (level - 1) % 10 + 1;
    std::string text(GameString::STAGE);
    text += GameString::STRING_SPACE;
    text += std::to_string(zone);
    text += GameString::STRING_TO_NORMAL;
    text += std::to_string(inZone);
    text += GameString::STRING_SPACE;
    text += enumName(difficult);
    return text;
}

void PanelLevelDetail::InitDetail(const LevelConfig* config, LEVEL_DIFFICULT difficult) {
    levelConfig = config;
    diff = difficult;
    i_timePlay = 0;
    isCounting = true;
    // Without a configuration the old stage text stays, but the clock has still been restarted.
    if (engine::ui::Text* text = textLevelDetail.get(); text && config) text->setText(StageText(config->level, difficult));
}

void PanelLevelDetail::InitWave(int waveID) {
    std::string text(GameString::WAVE);
    text += GameString::STRING_SPACE;
    text += std::to_string(waveID);
    if (levelConfig) text += "/" + std::to_string(levelConfig->listWave.size());
    if (engine::ui::Text* wave = textWave.get()) wave->setText(text);
}

void PanelLevelDetail::UpdateEnemyKilled(int enemyKill, int totalEnemy) {
    if (engine::ui::Text* text = textEnemyCounting.get()) text->setText(formatText(enemyCountingFormat, enemyKill, totalEnemy));
}

void PanelLevelDetail::UpdateCoin(int coin) {
    if (engine::ui::Text* text = textCoinReward.get()) text->setText(formatText(coinCollectFormat, coin));
}

void PanelLevelDetail::UpdateCoinWithAnim(int start, int end) {
    BattleScreen::CountText(textCoinReward, start, end, 1.f);
}

void PanelLevelDetail::update() {
    tempCounter -= engine::Time::deltaTime();
    if (tempCounter > 0.f) return;
    // The one-second beat goes on while the clock is stopped, so after ContinueCounting the first
    // tick may come in less than a second. At most one second is counted per update.
    tempCounter = 1.f;
    if (!isCounting) return;
    ++i_timePlay;
    if (engine::ui::Text* text = textTime.get()) text->setText(TimeText(i_timePlay));
}
