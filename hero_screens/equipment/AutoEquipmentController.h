#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <map>
#include <string_view>

struct Equipment;
class AutoEquipmentViewer;

// The auto-equip popup: per slot the owned piece of the highest power score (at its own
// level; strictly higher wins, so ties keep the lower rarity), the viewed hero's stats before
// and after, and a confirm that puts the proposal on.
class AutoEquipmentController final : public engine::Component {
public:
    static constexpr std::string_view STAT_BEFORE = "Before\n\n{0}\n{1}\n{2}\n{3}%";
    static constexpr std::string_view STAT_AFTER = "AFTER\n\n{0}{1}\n{2}{3}\n{4}{5}\n{6}%{7}";
    static constexpr std::string_view DISTANE_AFTER_AND_BEFORE = " (+{0})";
    static constexpr std::string_view DISTANE_AFTER_AND_BEFORE_PERCENT = " (+{0}%)";
    // A stat the proposal lowers.
    static constexpr std::string_view DISTANE_AFTER_AND_BEFORE_FALL = " (-{0})";
    static constexpr std::string_view DISTANE_AFTER_AND_BEFORE_PERCENT_FALL = " (-{0}%)";

    int DamageBefore = 0, DefenseBefore = 0, HpBefore = 0;
    // Percent, to one decimal.
    double CriticalBefore = 0.0;
    int DamageAfter = 0, DefenseAfter = 0, HpAfter = 0;
    double CriticalAfter = 0.0;
    // Slot -> proposed piece; slots without a candidate have no entry.
    std::map<EQUIPMENT_TYPE, int> equipmentAutoSelected;
    engine::Ref<AutoEquipmentViewer> autoEquipViewer;

    void InitFirst();
    // Every opening: everything again from the profile.
    void Init();
    void ClearData();
    void InitStatBefore();
    void InitStatAfter();
    void InitUI();
    // The owned piece of the slot with the highest score above 0, or null.
    const Equipment* GetHightestEquip(EQUIPMENT_TYPE slot) const;
    void OnClickConfirm();
};
