#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"

#include <array>
#include <span>
#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class SelectLevelManager;

namespace Quillor::SelectLevel {

// One level button of the map: its "zone-level" text and won stars while unlocked, the lock
// while not.
class LevelItem final : public engine::Component {
public:
    int idButton = 1; // 1 to 10, the level within the zone
    bool stateLevel = false;
    engine::Ref<engine::Object> canvasStateOpen, canvasStateClose;
    engine::Ref<engine::ui::Text> txtLevel;
    std::array<engine::Ref<engine::Object>, 3> imageStar;
    engine::Ref<engine::ui::Button> btnLevel;
    engine::Ref<engine::ui::Image> face;
    engine::Ref<SelectLevelManager> selectLevelManager;

    void Init(int id, SelectLevelManager& manager);
    void OnClickLevel();
    void SetLevel(const std::string& text);
    void SetStar(std::span<const int> stars);
    void SetStateLevel(bool state);
    void SetButtonColor(engine::Color color);
};

} // namespace Quillor::SelectLevel
