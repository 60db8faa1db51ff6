/*
 * Passes the controller's values on to the pack cells by index and shows the recovery time.
 * InitConstant gives each cell its index and the shop before the cells are filled. An index
 * without a cell is ignored by the setters, so the pack list may be longer than the row of cells.
 */
#include "lobby/fuel/FuelPackViewer.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "lobby/fuel/FuelExchangeElement.h"
#include "lobby/fuel/FuelPackController.h"
#include "lobby/widgets/ClockText.h"

void FuelPackViewer::InitConstant(FuelPackController& shop) {
    controller = &shop;
    for (std::size_t i = 0; i < listFuelExchangeElements.size(); ++i) {
        if (FuelExchangeElement* cell = listFuelExchangeElements[i].get()) cell->InitConstant(static_cast<int>(i), shop);
    }
}

// The sign is tested as well as the size, so a negative index gives null instead of reaching the
// list.
FuelExchangeElement* FuelPackViewer::Cell(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return index >= 0 && i < listFuelExchangeElements.size() ? listFuelExchangeElements[i].get() : nullptr;
}

void FuelPackViewer::Init(int index, int id) {
    if (FuelExchangeElement* cell = Cell(index)) cell->Init(id);
}

void FuelPackViewer::SetTitle(int index, const std::string& title) {
    if (FuelExchangeElement* cell = Cell(index)) cell->SetTitle(title);
}

void FuelPackViewer::SetAmountReward(int index, int amount) {
    if (FuelExchangeElement* cell = Cell(index)) cell->SetAmountReward(amount);
}

void FuelPackViewer::SetAmountGem(int index, int gems) {
    if (FuelExchangeElement* cell = Cell(index)) cell->SetAmountGemBuy(gems);
}

void FuelPackViewer::SetFrame(int index, const std::string& sprite) {
    if (FuelExchangeElement* cell = Cell(index)) cell->SetFrame(sprite);
}

engine::Vec3 FuelPackViewer::GetTranformReward(int index) const {
    if (FuelExchangeElement* cell = Cell(index)) return cell->GetTranReward();
    // Without a cell the effect still needs a starting point, so the viewer itself is passed as
    // the fallback.
    return RewardFlyIn::PointOf(nullptr, *this);
}

void FuelPackViewer::SetTimeRecover(engine::TimeSpan span) {
    if (engine::ui::Text* text = txtTimeRecover.get()) text->setText("In " + ClockText(span.minutes(), span.seconds()));
}

// Switches the whole group, so the time's background disappears along with the text.
void FuelPackViewer::SetStateRecover(bool shown) {
    if (engine::Object* group = goRecover.get()) group->setActive(shown);
}
