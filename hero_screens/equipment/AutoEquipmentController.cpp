/*
 * Works out the best owned piece for each slot, shows the hero's stats with the worn and with the
 * proposed equipment, and puts the proposal on when confirmed. InitFirst connects the viewer; each
 * Init then clears the old figures, computes both sets and writes the texts. The map of slots to
 * piece ids links the steps: InitStatAfter fills it and OnClickConfirm saves what it holds.
 */
#include "hero_screens/equipment/AutoEquipmentController.h"

#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/equipment/AutoEquipmentViewer.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "heroes/hero/HeroParameter.h"

#include <cmath>
#include <string>
#include <type_traits>

namespace {

// Goes through the DataController instance unchecked, so the popup may be used only while that
// exists.
UserProfileController& profile() { return DataController::Instance()->UserProfile(); }
const DataPlayer& player() { return profile().dataPlayer(); }

// Percent to one decimal, a midpoint to the even digit.
double percentOneDecimal(float fraction) { return std::nearbyint(static_cast<double>(fraction) * 100.0 * 10.0) / 10.0; }

// The text put behind a stat: empty when nothing changed, else the size of the change, with the
// sign coming from the pattern. 120 after 100 gives " (+20)", 90 after 100 gives " (-10)".
template <typename T>
std::string difference(T after, T before, std::string_view rise, std::string_view fall) {
    if (after == before) return {};
    const T change = after > before ? after - before : before - after;
    if constexpr (std::is_floating_point_v<T>) {
        return formatText(after > before ? rise : fall, generalText(change));
    } else {
        return formatText(after > before ? rise : fall, change);
    }
}

} // namespace

// The viewer is looked up on this same object, so it must have been added before this call.
void AutoEquipmentController::InitFirst() {
    equipmentAutoSelected.clear();
    autoEquipViewer = getComponent<AutoEquipmentViewer>();
    if (AutoEquipmentViewer* viewer = autoEquipViewer.get()) viewer->InitFirst(*this);
}

// Clearing comes first because both stat steps return early when the hero has no record; the texts
// then show zeros, not the last hero's figures. The texts come last, as they need both sets.
void AutoEquipmentController::Init() {
    AudioAssistant::Shot(TYPE_SOUND::OPEN_POP_UP);
    ClearData();
    InitStatBefore();
    InitStatAfter();
    InitUI();
}

void AutoEquipmentController::ClearData() {
    DamageBefore = DefenseBefore = HpBefore = 0;
    DamageAfter = DefenseAfter = HpAfter = 0;
    CriticalBefore = CriticalAfter = 0.0;
    equipmentAutoSelected.clear();
}

// Both sums go through the battle's own computation, so the figures are the battle's.
void AutoEquipmentController::InitStatBefore() {
    const Character* hero = GameDatabase::Instance().characterConfigManager.GetCharacterConfig(UpgradeController::IdHeroCurrent());
    if (!hero) return;
    HeroParameter stats;
    stats.Build(player().levelHeroes.get(hero->ID, 1), *hero, ReadEquipBonus(hero->ID), nullptr);
    HpBefore = stats.HpMax;
    DamageBefore = stats.Damage;
    DefenseBefore = stats.Defense;
    CriticalBefore = percentOneDecimal(stats.Critical);
}

// Builds the proposal and the stats it would give in one pass, so the figures shown belong to the
// pieces that a confirm puts on.
void AutoEquipmentController::InitStatAfter() {
    const Character* hero = GameDatabase::Instance().characterConfigManager.GetCharacterConfig(UpgradeController::IdHeroCurrent());
    if (!hero) return;
    HeroEquipBonus proposal;
    for (EQUIPMENT_TYPE slot : kEquipmentSlots) {
        const Equipment* best = GetHightestEquip(slot);
        if (!best) continue;
        equipmentAutoSelected[slot] = best->ID;
        // Each piece counts at its own saved level, or at level 1 when none is saved.
        proposal.Add(best->GetDataLevel(player().levelEquips.get(best->ID, 1)));
    }
    HeroParameter stats;
    stats.Build(player().levelHeroes.get(hero->ID, 1), *hero, proposal, nullptr);
    HpAfter = stats.HpMax;
    DamageAfter = stats.Damage;
    DefenseAfter = stats.Defense;
    CriticalAfter = percentOneDecimal(stats.Critical);
}

void AutoEquipmentController::InitUI() {
    AutoEquipmentViewer* viewer = autoEquipViewer.get();
    if (!viewer) return;
    if (engine::ui::Text* before = viewer->txtStatBefore.get()) {
        before->setText(formatText(STAT_BEFORE, HpBefore, DamageBefore, DefenseBefore, generalText(CriticalBefore)));
    }
    if (engine::ui::Text* after = viewer->txtStatAfter.get()) {
        // Each stat is followed directly by its difference: HP 120 against 100 reads "120 (+20)",
        // and an unchanged one reads "120".
        after->setText(formatText(
            STAT_AFTER, HpAfter, difference(HpAfter, HpBefore, DISTANE_AFTER_AND_BEFORE, DISTANE_AFTER_AND_BEFORE_FALL),
            DamageAfter, difference(DamageAfter, DamageBefore, DISTANE_AFTER_AND_BEFORE, DISTANE_AFTER_AND_BEFORE_FALL),
            DefenseAfter, difference(DefenseAfter, DefenseBefore, DISTANE_AFTER_AND_BEFORE, DISTANE_AFTER_AND_BEFORE_FALL),
            generalText(CriticalAfter),
            difference(CriticalAfter, CriticalBefore, DISTANE_AFTER_AND_BEFORE_PERCENT, DISTANE_AFTER_AND_BEFORE_PERCENT_FALL)));
    }
}

// With totals 10, 30 and 30 the second piece wins, since the third is not strictly higher. The
// start at 0 means a piece with a total of 0 is not proposed.
const Equipment* AutoEquipmentController::GetHightestEquip(EQUIPMENT_TYPE slot) const {
    // The table's list is shared with the next call: walk a copy.
    const EquipmentList candidates = GameDatabase::Instance().equipConfigManager.GetEquipment(slot);
    const Equipment* best = nullptr;
    float bestTotal = 0.f;
    for (const Equipment* record : candidates) {
        // A piece with no saved state counts as not owned.
        if (!player().stateEquip.get(record->ID, false)) continue;
        const float total = record->GetDataLevel(player().levelEquips.get(record->ID, 1)).GetTotal();
        if (total > bestTotal) {
            bestTotal = total;
            best = record;
        }
    }
    return best;
}

void AutoEquipmentController::OnClickConfirm() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    const int hero = UpgradeController::IdHeroCurrent();
    // The whole proposal is saved, or none of it.
    engine::Prefs::Group saved(engine::Prefs::instance());
    // The map is ordered by slot: HELMET to AMULET.
    for (const auto& [slot, id] : equipmentAutoSelected) {
        // Saved before the event goes out, so a listener that reads the profile finds the new
        // piece already on.
        profile().UpdateEquipSelected(hero, slot, id);
        if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnSelectEquip.dispatch(id);
    }
    // The object is only hidden; Init computes everything afresh at the next opening.
    object().setActive(false);
}
