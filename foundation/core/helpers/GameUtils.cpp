/*
 * Works out slot counts and rarities, runs the stone drops and drives the number and fill tweens.
 * Every drop goes through Generator(), which hands the generator the current stone list before it
 * is used. The tweens pass each step to the caller's setter and return a handle to the run.
 */
#include "foundation/core/helpers/GameUtils.h"

#include "engine/tween/Tweens.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"

int GameUtils::SlotCapacityForLevel(int level) {
    // Tested from the highest threshold down, since a level that earns four slots passes the next
    // test too: 20 gives 4, 19 gives 3 and 9 gives 2.
    if (level >= GameConst::Skill::LEVEL_USE_SLOT_4) return 4;
    if (level >= GameConst::Skill::LEVEL_USE_SLOT_3) return 3;
    return 2;
}

int GameUtils::GetSlotCapacity(int idHero) const {
    const DataController* root = DataController::Instance();
    // With no app root, or no stored level for the hero, level 1 is assumed, which gives 2 slots.
    const int level = root ? root->UserProfile().dataPlayer().levelHeroes.get(idHero, 1) : 1;
    return SlotCapacityForLevel(level);
}

StoneDropGenerator& GameUtils::Generator() {
    const DataController* root = DataController::Instance();
    const GameDatabase& database = root ? root->GameDataBase() : GameDatabase::Instance();
    // Set again on every call, because the app root may have appeared since the last drop and its
    // database then takes over from the loaded one.
    generator_.SetStones(database.stoneManager.GetAllStone());
    return generator_;
}

const GameUtils::StoneDrops& GameUtils::OpenChest(const Chest& chestConfig) { return Generator().OpenChest(chestConfig); }

const GameUtils::StoneDrops& GameUtils::GetDropDetail(const StoneDropConfig& dropConfig) {
    return Generator().GetDropDetail(dropConfig);
}

std::vector<std::string> GameUtils::GetDrop(const StoneDropConfig& dropConfig) { return Generator().GetDrop(dropConfig); }

RARITY GameUtils::GetRarityHigh(RARITY rarity) {
    switch (rarity) {
    case RARITY::COMMON: return RARITY::RARE;
    case RARITY::RARE: return RARITY::SUPER_RARE;
    default: return RARITY::EPIC;
    }
}

namespace {

// A run still going on the same text would write its older target over the new one when it
// ends later: the new run replaces it.
void StopCountOn(const engine::TweenTarget& target) {
    // An unbound target names no owner, so nothing is stopped and two such counts can overlap. On
    // a bound one killAll is not limited to counts: other tweens with the same target end too.
    if (target.bound()) engine::Tweens::killAll(target);
}

} // namespace

engine::TweenHandle GameUtils::ChangeText(TextSetter text, int start, int end, float duration, engine::TweenTarget target) {
    // Has to come before the new tween is made, or killAll would end that one as well.
    StopCountOn(target);
    return engine::Tweens::value<float>(static_cast<float>(start), static_cast<float>(end), duration,
                                        [text = std::move(text)](float value) {
                                            // The cast drops the fraction, so a step at 3.9 writes
                                            // 3.
                                            if (text) text(std::to_string(static_cast<int>(value)));
                                        })
        .setUpdate(engine::TimeBase::Unscaled)
        .setTarget(target);
}

engine::TweenHandle GameUtils::ChangeText(TextSetter text, int start, int end, int max, float duration,
                                          engine::TweenTarget target) {
    StopCountOn(target);
    return engine::Tweens::value<float>(static_cast<float>(start), static_cast<float>(end), duration,
                                        [text = std::move(text), max](float value) {
                                            // With a max of 50, a step at 12.7 writes 12/50; max
                                            // stays fixed while the first number moves.
                                            if (text) text(formatText(GameString::PercentString, static_cast<int>(value), max));
                                        })
        .setUpdate(engine::TimeBase::Unscaled)
        .setTarget(target);
}

engine::TweenHandle GameUtils::ChangeImageFill(FillSetter fill, float start, float end, float duration,
                                               engine::TweenTarget target) {
    // Unlike ChangeText, this leaves an earlier fill on the same target running, so a caller that
    // restarts a fill has to kill the old one first.
    return engine::Tweens::value<float>(start, end, duration, [fill = std::move(fill)](float value) {
               if (fill) fill(value);
           })
        .setTarget(target);
}
