#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

// One hero's card in the row of cards: portrait, level, lock, the marker of the viewed card
// and that of the battle hero. The viewed card is larger and writes its level "Lv.{0}".
class HeroItem final : public engine::Component {
public:
    bool unlock = false;
    int idHero = 0;
    engine::Ref<engine::ui::RectTransform> panelDetail;
    engine::Ref<engine::Object> panelLevelHero;
    engine::Ref<engine::ui::Text> txtLevelHero;
    engine::Ref<engine::ui::Image> imageIconHero, imageLock;
    engine::Ref<engine::ui::Button> btnChooseHero;
    engine::Ref<engine::Object> iconSelectHero, iconCurrentHero;
    engine::Vec3 scaleNormal{1.f, 1.f, 1.f}, scaleSelected{1.1f, 1.1f, 1.f};
    engine::Vec3 posIconNormale{}, posIconSelected{};
    int level = 0;

    void InitFirst(int id);
    void OnClickChooseHero();
    void OnUpgradeHero(int id);
    // The bare number, whatever the card's state.
    void SetLevel(int newLevel);
    void SetStateLock(bool unlocked);
    void SetIconHero(const std::string& sprite);
    void SetStateChoose(bool isChoose);
    void SetCurrentHero(bool isCurrent);

private:
    engine::Listening listening_;
};
