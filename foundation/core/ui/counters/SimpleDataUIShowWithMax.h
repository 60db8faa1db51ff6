#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/ui/counters/SimpleDataUIShow.h"

namespace engine::ui {
class Text;
}

// A counter over a maximum ("140/150", energy over its cap); it redraws when either changes and
// counts the value up from the last one shown.
class SimpleDataUIShowWithMax final : public SimpleDataUIShow {
public:
    engine::Ref<engine::ui::Text> txtShowValue;
    int valueLast = 0;
    USER_DATA_SIMPLE typeMax = USER_DATA_SIMPLE::MAX_FUEL;

    void Init(const GameDatabase& gameDatabase) override;
    void UpdateData(USER_DATA_SIMPLE kind) override;
};
