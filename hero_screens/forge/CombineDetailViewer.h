#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

class CombineDetailController;
struct Stone;

// The combine detail's widgets: the stone used and the stone made, "held/4n", n between - and +,
// the gold price and the combine button; an empty look until a stone is chosen.
class CombineDetailViewer final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> imageStoneLow, imageStoneHigh, imageStarStoneLow, imageStarStoneHigh;
    engine::Ref<engine::ui::Text> txtStoneCurrent, txtNumberStoneCombine, txtPriceToCombine;
    engine::Ref<engine::Object> go_AddStone;
    engine::Ref<engine::Object> panelInfoLow, panelInfoHigh, panelDefaultLow, panelDefaultHigh;
    engine::Ref<engine::ui::Button> btnCombine, btnIncreaseStone, btnDecreaseStone, btnAddStone, btnClose;
    std::vector<engine::Ref<engine::Object>> effectCombine;
    engine::Ref<CombineDetailController> combineDetailController;

    void InitFirst(CombineDetailController& controller);
    void Init(const Stone& stoneHigh, const Stone& stoneLow, int numberStoneCombine);
    void ResetToDefault();
    void SetStoneNeedCombine(int n);
    void SetPriceCombine(const Stone& stoneHigh, int n);
    void SetStoneLow(int stoneCurrent, int stoneRequied);
    void SetStateClickBtnCombine(bool canClick);
    void ShowEffectCombine();

    void OnClickCombine();
    void OnClickClose();
    void OnClickIncreaseStone();
    void OnClickDecreaseStone();
    void OnClickAddStone();
};
