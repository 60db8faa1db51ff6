#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

// What the lobby's two free buttons show: a countdown while the wait runs, the ready look when
// it is over. Shared by the free chest and the free gold.
class FreeRewardViewer : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btnFreeChest;
    engine::Ref<engine::ui::Text> txtTimeCountDown;
    engine::Ref<engine::Object> panelCompleted;
    engine::Ref<engine::Object> panelCountDown;

    virtual void InitFirst() {}
    // remaining = the wait - elapsed, as "mm:ss" (75 minutes read 75:00); at 0 or less the text
    // is left as it was.
    void ShowCountDown(int remaining);
    void SetStateButton(bool ready);

    static std::string FormatCountDown(int seconds);
};

// The free chest's button: its wait grows with each chest opened today.
class FreeChestViewer final : public FreeRewardViewer {
public:
    // Seconds of the current wait.
    int timeMax = 0;

    // timeMax := opened today x 900 + 900.
    void Init();
    void SetTimeCountDown(int elapsed) { ShowCountDown(timeMax - elapsed); }
};

// The free gold button: the shop's free-gold video every 300 s.
class FreeCoinViewer final : public FreeRewardViewer {
public:
    void SetTimeCountDown(int elapsed);
};
