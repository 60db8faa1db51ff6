#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class AbsUIFilter;
class EventInGameManager;
struct Enemy;

// The boss banner: hidden until a boss appears, then its name, avatar and health bar; each
// appearance starts with a full bar.
class PanelBossInfoInGame final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textBossInfo;
    engine::Ref<engine::ui::Image> imageBoss;
    std::vector<engine::Ref<AbsUIFilter>> lsUIFilterBoss;

    void InitFirst();
    void EnemyAppear(const Enemy& enemyData);
    void Init(const Enemy& enemyData);

    void onDestroy() override;

private:
    engine::Ref<EventInGameManager> hub_;
};

// The hero's panel: "Name - LV.n", the avatar, the health bar and the two potion timers.
class PanelPlayerInfoIngame final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textPlayerInfo;
    engine::Ref<engine::ui::Image> imageHero;
    std::vector<engine::Ref<AbsUIFilter>> lsUIFilterPlayer;

    void start() override;
};
