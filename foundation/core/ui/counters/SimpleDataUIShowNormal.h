#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/ui/counters/SimpleDataUIShow.h"

namespace engine::ui {
class Text;
}

// A currency counter showing the stored value alone ("1250"), counting up from the last value
// it showed; the first showing counts up from 0.
class SimpleDataUIShowNormal final : public SimpleDataUIShow {
public:
    // The text on the counter's own object, taken by Init.
    engine::Ref<engine::ui::Text> txtShowValue;
    int valueLast = 0;

    void Init(const GameDatabase& gameDatabase) override;
    void UpdateData(USER_DATA_SIMPLE kind) override;
};
