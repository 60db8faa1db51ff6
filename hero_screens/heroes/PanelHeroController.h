#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <any>
#include <string>
#include <vector>

class HeroItem;

// The row of hero cards, one per hero in table order, made once: the viewed card is marked
// on every hero change, the battle hero's on every choice of it.
class PanelHeroController final : public engine::Component {
public:
    std::string heroItemPrefab;
    engine::Ref<engine::Object> transElementParent;
    std::vector<engine::Ref<HeroItem>> listHeroElements;

    void Init();
    void SetChooseHero(const std::any& = {});
    void SetStateHero(int idHeroChoose);

    void onDestroy() override;

private:
    engine::Listening listening_;
};
