#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

// One stat row of a detail popup: the value in white, then its growth per level.
class InfoUpgradeItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtParameter;

    virtual void Init(int parameter, int parameterAdd);
    virtual void Init(float parameter, float parameterAdd);
    // A fraction shown as percent: 0.05 and 0.01 read "5% +1".
    virtual void InitPercent(float parameter, float parameterAdd);
};
