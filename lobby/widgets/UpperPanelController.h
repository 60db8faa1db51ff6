#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <string>
#include <vector>

namespace engine {
class Object;
class Transform;
} // namespace engine
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class SimpleDataUIShow;

// The upper bar of a battle-scene screen (the battle's energy shop): it sets up its counters
// and names where the reward fly-ins land, as the lobby root does in the menu.
class UpperPanelController final : public engine::Component {
public:
    std::vector<engine::Ref<SimpleDataUIShow>> listUIShow;
    engine::Ref<engine::Object> transCoin, transGem, transFuel;

    void Init();
    // The counter of GOLD, GEM or FUEL; none for other kinds.
    engine::Transform* GetRewardTransf(REWARD reward);
};

// A plain reward line: an icon and its amount as given.
class RewardShower final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Text> txtAmount;

    void InitState(const std::string& icon, const std::string& amount);
};
