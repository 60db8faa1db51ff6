#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

namespace engine::ui {
class Text;
}
class GameDatabase;

// Base of the potion counters: a text that follows one potion's amount and redraws on every
// change of it, through the save layer's UpdateDataItem relay; the level popup, the challenge
// panel and the battle's revive panel place them.
class ItemUIShow : public engine::Component {
public:
    ITEM_TYPE itemType = ITEM_TYPE::HP;
    bool isInit = false;

    virtual void Init(const GameDatabase& gameDatabase);
    // A change of a potion amount; kinds a counter does not show are ignored.
    virtual void UpdateDataItem(ITEM_TYPE kind) = 0;

    // Listens from its first frame; shown again once set up, it redraws.
    void start() override;
    void onEnable() override;

protected:
    const GameDatabase* gameDatabase_ = nullptr;

private:
    engine::Listening listening_;
};

// A potion counter that counts up to the amount held.
class ItemUIShowNormal final : public ItemUIShow {
public:
    engine::Ref<engine::ui::Text> txtShowValue;
    int valueLast = 0;

    void Init(const GameDatabase& gameDatabase) override;
    void UpdateDataItem(ITEM_TYPE kind) override;
};
