#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

class PanelSwapSkillController;

// Which list of the swap panel a cell (or the marked skill) belongs to.
enum class TypeSkillSwap : int { NONE = -1, READY = 0, SELECTED = 1 };

// A cell of the swap panel: a skill's icon and the mark. Tapping marks it, tapping it again
// unmarks it, tapping another cell while one is marked swaps the two.
class SkillSwapItem : public engine::Component {
public:
    engine::Ref<engine::ui::Image> imageIcon;
    engine::Ref<engine::Object> go_SelectItem;
    engine::Ref<engine::ui::Button> btnSkill;
    TypeSkillSwap typeSkillSwap = TypeSkillSwap::NONE;
    // -1: an empty slot.
    int idSkill = -1;
    int idHero = 0;
    engine::Ref<PanelSwapSkillController> swapSkillController;

    virtual void InitFirst(PanelSwapSkillController& controller);
    virtual void Init(int id);
    void SetIcon(const std::string& sprite);
    void SetStateIcon(bool shown);
    void SetStateSelectItem(bool marked);
    virtual void OnClickSkill();
};

// A skill of the hero outside its battle slots.
class SkillSwapReady final : public SkillSwapItem {
public:
    void InitFirst(PanelSwapSkillController& controller) override;
};

// A battle slot. Slots 1 and 2 are always open; the level slots override LevelOpen. A locked
// or empty slot takes no taps, not even a sound: nothing can be swapped into an empty entry.
class SkillSwapSelected : public SkillSwapItem {
public:
    engine::Ref<engine::ui::Text> txtLevelUnlockSlot;
    engine::Ref<engine::Object> go_LockPanel;

    void InitFirst(PanelSwapSkillController& controller) override;
    void Init(int id) override;
    void OnClickSkill() override;
    void SetLevelUnlock(int level);
    void SetStateLockPanel(bool locked);
    // The hero level from which the slot opens.
    virtual int LevelOpen() const { return 0; }

private:
    bool IsOpen() const;
};

class SkillSwapSlot3Item final : public SkillSwapSelected {
public:
    int LevelOpen() const override;
};

class SkillSwapSlot4Item final : public SkillSwapSelected {
public:
    int LevelOpen() const override;
};
