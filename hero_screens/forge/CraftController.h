#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Ref.h"
#include "foundation/core/ui/AbsExtraScreenController.h"

class CombineController;
class CombineDetailController;
class CraftDetailController;
class CraftDirectionController;
class CraftFilterController;
class PanelDetailEquipController;
class ToggleManager;
struct Stone;
struct StoneInfo;

// The forge, the lobby's extra screen CRAFT. Two bars: craft list / combine detail, and owned
// equipment / owned stones (tab 1 of each is the combine's, which the hub turns on together);
// the craft popup, the owned piece's detail and the where-to-get popup over them. It routes the
// menu's forge relays to them.
class CraftController final : public AbsExtraScreenController {
public:
    engine::Ref<CraftDirectionController> craftDirectionController;
    engine::Ref<CombineDetailController> combineDetailController;
    engine::Ref<ToggleManager> toggleCraftAndCombine, toggleStoneAndEquip;
    engine::Ref<CraftDetailController> craftDetailController;
    engine::Ref<PanelDetailEquipController> detailEquipController;
    // On tab 0 of the craft/combine bar, and on its tab 1 below the combine detail.
    engine::Ref<CraftFilterController> craftFilterController;
    engine::Ref<CombineController> stoneCatalogue;

    void InitFirst() override;
    // Every show: the popups closed, both bars on their default tabs.
    void Refresh() override;

    // The combine detail for making `stoneNeed` of `idStone` (the where-to-get popup's route).
    void OnCombineDetail(int idStone, int stoneNeed);
    void OnClickOpenCraftDirection(const StoneInfo& stoneInfo);
    void OnClickEquipDetailCraft(int idEquip);
    void OnClickEquipDetailEventory(int idEquip);
    // The combine detail for one of the next tier of the chosen stone.
    void OnSelectStoneToCombine(const Stone* stone);
    void OnOpenCombine();

private:
    // Both bars on their combine tabs, the craft popup closed.
    void ShowCombine();

    // Set while the hand-off from the where-to-get popup runs: the stone list's relay then
    // leaves the number it asked for.
    bool handingOff_ = false;
    engine::Listening listening_;
};
