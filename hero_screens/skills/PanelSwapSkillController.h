#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hero_screens/skills/SkillSwapItem.h"

#include <vector>

class PanelSwapSkillViewer;

// The swap panel's rules: working copies of the hero's four battle slots and of its other
// unlocked skills (the ready ones), the marked skill and the swaps. Nothing is stored before
// confirm; cancel drops the changes.
class PanelSwapSkillController final : public engine::Component {
public:
    static constexpr int ID_SKILL_UN_SELECT = -1;

    std::vector<int> lsSkillSelected;
    std::vector<int> lsSkillReady;
    int idHero = 0;
    engine::Ref<PanelSwapSkillViewer> swapSkillViewer;
    int IdSkillChoose = ID_SKILL_UN_SELECT;
    TypeSkillSwap TypeSkillChoose = TypeSkillSwap::NONE;

    void InitFist();
    void Init(int hero);
    // The hero's unlocked skills in database order that are not in `selected`.
    static std::vector<int> GetSkillReady(int hero, const std::vector<int>& selected);
    void OnClickSkillChoose(int id, TypeSkillSwap type);
    void OnClickSkillSwap(int id, TypeSkillSwap type);
    void ResetItemSelect();
    void OnClickConfirm();
    void OnClickCancel();

private:
    void Fill();
};
