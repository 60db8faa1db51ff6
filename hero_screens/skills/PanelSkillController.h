#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/CellList.h"
#include "foundation/core/ui/AbsController.h"

#include <any>
#include <string>

namespace engine::ui {
class Button;
}

class PanelSwapSkillController;
class SkillItem;

// The skill tab: a cell per skill of the viewed hero in database order, the swap button, and
// the upkeep of the hero's battle skill list when the hero gains slots or unlocks skills.
class PanelSkillController final : public AbsController {
public:
    // The hero the list shows: the last one set up.
    int idHero = 0;
    std::string skillItemPrefab;
    engine::Ref<engine::Object> transElementParent;
    engine::Ref<engine::ui::Button> btnSwap;
    engine::Ref<PanelSwapSkillController> swapSkillController;

    void InitFirst() override;
    // Hides the swap panel.
    void Refresh() override;
    void SetUpSkill(int hero);
    // A hero level-up: at exactly 10 and 20 the new slot takes the hero's unlocked skills.
    void OnUpgradeHero(int hero);
    // An unlock: the skill joins the list of the hero shown while there is room.
    void OnUnlockSkill(int idSkill);
    void OnClickSwapSkill();

    const engine::ui::CellList<SkillItem>& cells() const { return skillItems; }

    void onDestroy() override;

private:
    void OnChangeSkill(const std::any&);
    engine::ui::CellList<SkillItem> skillItems;
    engine::Listening listening_;
};
