/*
 * Stops a boss's running skills before the shared death handling, then adds one to the daily quest
 * mapped to the selected difficulty. A difficulty absent from the map counts toward no quest.
 */
#include "enemies/bosses/core/DieBossAction.h"

#include "enemies/bosses/core/AbsBossController.h"
#include "foundation/core/enums/GameEnumConverts.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/core/helpers/Context.h"

void DieBossAction::StartAction(StateControllerFsm& controller) {
    if (auto* boss = dynamic_cast<AbsBossController*>(enemyController)) boss->StopSkills();
    DieEnemyAction::StartAction(controller);
    if (const TYPE_DAILY_QUEST* quest = GameEnumConverts::CONVERT_MODE_PLAYE_TO_DEFEAT_BOSS_QUEST.find(Context::difficultSelect)) {
        IDailyQuestSink::Current().UpdateQuestDaily(*quest, 1);
    }
}
