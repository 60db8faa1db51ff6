#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

struct Stone;

// One material of the craft popup: the stone, "held/needed" in green or, while short, in red
// with a plus that asks where to get more.
class MaterialCraft final : public engine::Component {
public:
    bool isInit = false;
    engine::Ref<engine::ui::Button> btnAdd;
    engine::Ref<engine::ui::Image> i_Frame, i_Stone, i_Star;
    engine::Ref<engine::ui::Text> txtStone;
    engine::Ref<engine::Object> go_AddStone;
    const Stone* stone = nullptr;
    int stoneNeed = 0;

    void InitFirst();
    void Init(const Stone& material, int need);
    void SetStateStone(int stoneCurrent, int stoneRequied);
    void OnClickAddStone();
    void OnCombineStone(int idStoneCombine);

private:
    engine::Listening listening_;
};
