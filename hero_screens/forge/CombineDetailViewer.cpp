/*
 * Draws the combine detail and forwards its button clicks to the controller. It has two looks, an
 * empty one from ResetToDefault and a filled one from Init, which swap the info panels with the
 * default panels. InitFirst wires the buttons and starts with the empty look. The setters are also
 * called singly after n or the stock changes, so a click does not redraw the whole pair. Whether
 * combining is possible is decided by the controller, which sets the combine button's state after
 * Init.
 */
#include "hero_screens/forge/CombineDetailViewer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/Stone.h"
#include "hero_screens/forge/CombineDetailController.h"
#include "hero_screens/forge/StoneCombine.h"
#include "hero_screens/forge/StoneLook.h"

#include <string>

void CombineDetailViewer::InitFirst(CombineDetailController& controller) {
    combineDetailController = &controller;
    // The buttons call this viewer's own handlers, which look the controller up at each click and
    // do nothing if it is gone.
    ScreenParts::Wire(btnCombine, this, &CombineDetailViewer::OnClickCombine);
    ScreenParts::Wire(btnIncreaseStone, this, &CombineDetailViewer::OnClickIncreaseStone);
    ScreenParts::Wire(btnDecreaseStone, this, &CombineDetailViewer::OnClickDecreaseStone);
    ScreenParts::Wire(btnAddStone, this, &CombineDetailViewer::OnClickAddStone);
    ScreenParts::Wire(btnClose, this, &CombineDetailViewer::OnClickClose);
    SetStateClickBtnCombine(false);
    ResetToDefault();
}

void CombineDetailViewer::Init(const Stone& stoneHigh, const Stone& stoneLow, int numberStoneCombine) {
    // This tab has no frame widget for its stones, so an empty reference fills that parameter of
    // StoneLook::Show.
    engine::Ref<engine::ui::Image> noFrame;
    StoneLook::Show(stoneHigh, imageStoneHigh, noFrame, imageStarStoneHigh);
    StoneLook::Show(stoneLow, imageStoneLow, noFrame, imageStarStoneLow);
    SetStoneNeedCombine(numberStoneCombine);
    SetPriceCombine(stoneHigh, numberStoneCombine);
    // The requirement is the total for all n stones: at four each, making 2 shows the held count
    // against 8.
    SetStoneLow(StoneLook::Held(stoneLow.ID), StoneCombine::kStonesPerMade * numberStoneCombine);
    ScreenParts::Show(panelInfoLow, true);
    ScreenParts::Show(panelInfoHigh, true);
    ScreenParts::Show(panelDefaultLow, false);
    ScreenParts::Show(panelDefaultHigh, false);
}

void CombineDetailViewer::ResetToDefault() {
    ScreenParts::Show(panelInfoLow, false);
    ScreenParts::Show(panelInfoHigh, false);
    ScreenParts::Show(panelDefaultLow, true);
    ScreenParts::Show(panelDefaultHigh, true);
    // With no pair on show there is nothing to combine, so the button is switched off along with
    // the panels.
    SetStateClickBtnCombine(false);
}

void CombineDetailViewer::SetStoneNeedCombine(int n) { ScreenParts::SetText(txtNumberStoneCombine, std::to_string(n)); }

void CombineDetailViewer::SetPriceCombine(const Stone& stoneHigh, int n) {
    // The price follows the rarity of the stone made, not of the stones used up.
    ScreenParts::SetText(txtPriceToCombine, std::to_string(StoneCombine::GetPriceCombine(stoneHigh.Rarity, n)));
}

void CombineDetailViewer::SetStoneLow(int stoneCurrent, int stoneRequied) {
    // Exactly enough is not short: 8 of 8 hides the add button, 7 of 8 shows it. The object's
    // visibility and the button's taps are set together, since they are separate references that
    // may be bound to different objects.
    const bool shortOf = stoneCurrent < stoneRequied;
    ScreenParts::Show(go_AddStone, shortOf);
    if (engine::ui::Button* add = btnAddStone.get()) add->setInteractable(shortOf);
    StoneLook::SetCount(txtStoneCurrent, stoneCurrent, stoneRequied);
}

// A themed button greys itself and takes no taps while it cannot be clicked.
void CombineDetailViewer::SetStateClickBtnCombine(bool canClick) {
    if (engine::ui::Button* button = btnCombine.get()) button->setInteractable(canClick);
}

void CombineDetailViewer::ShowEffectCombine() {
    // Goes through the whole list, so one combine can play several effects at once.
    for (const engine::Ref<engine::Object>& effect : effectCombine) ScreenParts::Show(effect, true);
}

void CombineDetailViewer::OnClickCombine() {
    if (CombineDetailController* controller = combineDetailController.get()) controller->OnClickCombine();
}
void CombineDetailViewer::OnClickClose() {
    if (CombineDetailController* controller = combineDetailController.get()) controller->OnClickClose();
}
void CombineDetailViewer::OnClickIncreaseStone() {
    if (CombineDetailController* controller = combineDetailController.get()) controller->OnClickIncreaseStone();
}
void CombineDetailViewer::OnClickDecreaseStone() {
    if (CombineDetailController* controller = combineDetailController.get()) controller->OnClickDecreaseStone();
}
void CombineDetailViewer::OnClickAddStone() {
    if (CombineDetailController* controller = combineDetailController.get()) controller->OnClickAddStone();
}
