#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

// A piece a skin asks for: its icon in its rarity frame, collected or not, and the way to the
// forge where it is made.
class ItemEquipCollect final : public engine::Component {
public:
    int idEquip = 0;
    engine::Ref<engine::ui::Image> iEquip, iFrame;
    engine::Ref<engine::ui::Button> btnCraft;
    // Shown while the piece is not owned, and once it is.
    engine::Ref<engine::Object> goCollect, goCollected;

    void InitFirst();
    void Init(int id);
    void SetState(bool collected);
    void OnClickCraft();
    void OnCraftClaimCompleted(int id);

private:
    engine::Listening listening_;
};
