/*
 * Declares the component that switches between two list objects and remembers the config of the
 * hero last selected.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

struct Character;
class UpgradeController;

// The short and the long hero list, and the viewed hero's portrait.
class PanelListHeroController final : public engine::Component {
public:
    engine::Ref<engine::Object> panelShort, panelLong;
    engine::Ref<engine::ui::Image> iconHero;
    // Points into the game database's config; null until the first hero change arrives.
    const Character* character = nullptr;

    void InitFirst(UpgradeController& hub);
    void OnChangeHeroSelect(int idHero);
    void OnClickPanelLong();
    void OnClickPanelShort();

private:
    engine::Listening listening_;
};
