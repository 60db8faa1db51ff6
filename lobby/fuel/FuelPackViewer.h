/*
 * Declares the view half of the energy shop: setters that take a cell index fill in a pack, and
 * two more drive the countdown. Callers address a pack by its position in the cell list.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"

#include <string>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}
// Forward declarations are enough, since the header names these types only through Ref, pointers
// and references.
class FuelExchangeElement;
class FuelPackController;

// The energy shop's view: one cell per pack in table order and the regeneration countdown.
class FuelPackViewer final : public engine::Component {
public:
    std::vector<engine::Ref<FuelExchangeElement>> listFuelExchangeElements;
    engine::Ref<engine::ui::Text> txtTimeRecover;
    engine::Ref<engine::Object> goRecover;
    engine::Ref<FuelPackController> controller;

    void InitConstant(FuelPackController& shop);
    // The index picks the cell; the id is a separate argument, so the two must not be swapped.
    void Init(int index, int id);
    void SetTitle(int index, const std::string& title);
    void SetAmountReward(int index, int amount);
    void SetAmountGem(int index, int gems);
    void SetFrame(int index, const std::string& sprite);
    engine::Vec3 GetTranformReward(int index) const;
    void SetTimeRecover(engine::TimeSpan span);
    void SetStateRecover(bool shown);

private:
    FuelExchangeElement* Cell(int index) const;
};
