#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/ui/counters/SimpleDataUIShow.h"

namespace engine::ui {
class Text;
}

// A counter's text that its screen writes itself; the counter only takes it and listens.
class SimpleDataShowString final : public SimpleDataUIShow {
public:
    engine::Ref<engine::ui::Text> txtShow;

    void Init(const GameDatabase& gameDatabase) override;
};
