#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/ui/AbsController.h"

#include <vector>

class ToggleItem;

// A bar of tabs in one exclusive toggle group; SetTapDefault puts it back on its default tab.
class ToggleManager : public AbsController {
public:
    int indexTapDefault = 0;
    // In bar order.
    std::vector<engine::Ref<ToggleItem>> toggleController;

    void InitFirst() override;
    // Every tab off in order, then the default one on.
    virtual void SetTapDefault();
    // The tab at `index`, or null.
    ToggleItem* Tab(int index) const;
};
