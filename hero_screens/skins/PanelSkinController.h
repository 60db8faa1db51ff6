#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/CellList.h"
#include "foundation/core/ui/AbsController.h"

#include <string>

class SkinItem;

// The skin tab: a cell per skin of the viewed hero, unlocked ones first in database order.
class PanelSkinController final : public AbsController {
public:
    std::string skinItemPrefab;
    engine::Ref<engine::Object> transElementParent;

    void InitFirst() override;
    void SetUpSkill(int idHero);

    const engine::ui::CellList<SkinItem>& cells() const { return skinItems; }

private:
    engine::ui::CellList<SkinItem> skinItems;
    engine::Listening listening_;
};
