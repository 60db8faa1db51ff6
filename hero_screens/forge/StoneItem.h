#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

struct Stone;

// Base of the stone cells: the stone's icon in the common frame, its tier's star and the
// player's count of it on a plate of the tier's colour. A tap is the kind's own.
class StoneItem : public engine::Component {
public:
    // Set with the template; not read.
    STONE_TYPE StoneType = STONE_TYPE::RED;
    int idStone = 0;
    const Stone* stone = nullptr;
    int level = 0;
    engine::Ref<engine::ui::Text> txtLevel;
    engine::Ref<engine::ui::Image> imageFrame, panelLevel, imageStone, imageStar;
    engine::Ref<engine::ui::Button> btnStone;

    virtual void InitFirst();
    virtual void InitStone(const Stone& record);
    // An id the table lacks shows the empty look.
    virtual void InitStone(int id);
    virtual void SetLevel(int count);
    virtual void SetEquip(const Stone& record);
    virtual void OnClickEquip() = 0;
    virtual void OnUpgradeStone(int id);
    virtual void ResetEquiment();

    int GetLevel() const { return level; }
    const Stone* GetStone() const { return stone; }

protected:
    engine::Listening listening_;
};
