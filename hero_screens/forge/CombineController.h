#pragma once

#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/ui/AbsController.h"
#include "foundation/data/StoneManager.h"

#include <optional>

class CombineViewer;

// A stone list with its colour filters, COMMON first, and the instruction on how combining
// works, shown the first time a stone list ever opens. This one lists the whole catalogue;
// the owned-stone list derives from it.
class CombineController : public AbsController {
public:
    engine::Ref<CombineViewer> combineViewer;
    engine::Ref<engine::Object> panelCombineInstruction;

    void InitFirst() override;
    // Every show: all colours.
    void Init() override;
    void onEnable() override;
    void onDisable() override;
    virtual void OnClickFilterAll();
    // Only the stones of that colour.
    virtual void OnClickFilter(STONE_TYPE type);

    // The colour shown; none for all.
    std::optional<STONE_TYPE> Colour() const { return colour_; }

protected:
    // Whether the list shows a stone of the catalogue.
    virtual bool Lists(const Stone& stone) const;
    // The list again on the colour shown.
    void Fill();

private:
    std::optional<STONE_TYPE> colour_;
};
