#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/ui/AbsController.h"

class CombineDetailViewer;
struct Stone;

// The combine tab: n stones of a tier from 4n of the tier below of the same colour, for n times
// the made tier's price in gold; n goes up without bound and down to 1. StoneCombine pays and
// grants; this shows the pair, the counts and the price.
class CombineDetailController final : public AbsController {
public:
    engine::Ref<CombineDetailViewer> combineDetailViewer;
    // The stone made and the stone used; null before the first stone is chosen.
    const Stone* stoneHigh = nullptr;
    const Stone* stoneLow = nullptr;
    int numberStoneNeed = 1;

    void InitFirst() override;
    // Shown: the hub turns the stone tab on.
    void SetActivePanel(bool isActive) override;
    // The detail for making `numberStoneCombine` of `idStone`; with `raiseEvent` the stone list
    // marks the stone used. A tier-I stone, which nothing makes, leaves the detail as it was.
    void Init(int idStone, int numberStoneCombine, bool raiseEvent);
    static RARITY GetRarityLow(RARITY rarity);
    static int GetPriceCombine(RARITY rarity, int stoneNeed);
    bool CheckEnoughStone() const;
    void SetStateBtnCombine();

    void OnClickCombine();
    void OnClickIncreaseStone();
    void OnClickDecreaseStone();
    void OnClickAddStone();
    void OnClickClose();
    void UpdateDataStone(int idStone);

private:
    // The count, the price and the combine button after n changed.
    void ShowNumber();

    engine::Listening listening_;
};
