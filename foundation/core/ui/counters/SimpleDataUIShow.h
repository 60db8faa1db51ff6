#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <optional>

namespace engine::ui {
class Text;
}
class GameDatabase;

// Base of the currency counters: a text that follows one simple value of the profile (gold,
// gems, energy) and redraws on every change of it, through the save layer's UpdateData relay.
// The lobby's screens and the battle's panels both place them, so they live below the battle.
class SimpleDataUIShow : public engine::Component {
public:
    // The value shown.
    USER_DATA_SIMPLE typeShow = USER_DATA_SIMPLE::COIN;
    bool isInit = false;

    // Listens to the value's changes (once, however often it is called), draws it, and marks
    // the counter set up so that showing it again redraws it.
    virtual void Init(const GameDatabase& gameDatabase);
    // A change of a simple value; kinds a counter does not show are ignored.
    virtual void UpdateData(USER_DATA_SIMPLE kind);

    const GameDatabase* gameDatabase() const { return gameDatabase_; }

    ~SimpleDataUIShow() override;
    void onEnable() override;
    void onDestroy() override;

    // Counts the text from one value to another on real time, in clamp(|to - from| x 0.05, 0, 1)
    // seconds, as "{0}/{1}" when a maximum is given. It replaces a run still going on the text.
    static void CountUp(const engine::Ref<engine::ui::Text>& text, int from, int to, std::optional<int> max = {});

private:
    const GameDatabase* gameDatabase_ = nullptr;
};
