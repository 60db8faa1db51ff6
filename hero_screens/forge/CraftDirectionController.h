#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

class CraftController;
struct Stone;

// The where-to-get popup of one stone: combining it (not for a tier-I stone), the chest shop,
// the level selection on each difficulty and, from highest normal level 6, the daily shop.
class CraftDirectionController final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> i_Stone, imageRarity, imageFrame, imageStar;
    engine::Ref<engine::ui::Text> txtNameStone, txtTypeStone;
    engine::Ref<engine::ui::Button> btnCombineStones, btnOpenChests, btnCollectNormal, btnCollectHard, btnCollectHell,
        btnCollectEpic, buttonDailyShop;
    engine::Ref<engine::Object> goCombineStone, goDailyShop;
    int idStone = 0;
    int stoneNeed = 0;
    engine::Ref<CraftController> craftController;

    void InitFirst(CraftController& hub);
    void Init(const Stone& stone, int need);
    void Init(int id, int need);
    void InitInfoStone(int id);
    void CheckCanGoDailyShop();

    void OnClickCombineStone();
    void OnClickOpenChest();
    void OnClickCollectNormal();
    void OnClickCollectHard();
    void OnClickCollectHell();
    void OnClickCollectEpic();
    void OnClickDailyShop();
};
