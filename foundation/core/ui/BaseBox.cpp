/*
 * Keeps the open boxes as a stack of references that turn null when a box is destroyed. Opening a
 * box hides the current top but leaves its entry; closing pops the top, hides it, then shows the
 * nearest live entry again, whose onEnable pushes it back. Hide itself leaves the stack alone,
 * which is how a covered box keeps its place.
 */
#include "foundation/core/ui/BaseBox.h"

#include "engine/core/World.h"
#include "foundation/core/ui/BackKey.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace {

struct BoxStack {
    std::vector<engine::Ref<BaseBox>> boxes;
};

} // namespace

std::vector<engine::Ref<BaseBox>>& BaseBox::StackBox() { return engine::World::get<BoxStack>().boxes; }

void BaseBox::PruneTop() {
    auto& stack = StackBox();
    while (!stack.empty() && !stack.back()) stack.pop_back();
}

void BaseBox::RemoveFromStack(const BaseBox& box) {
    auto& stack = StackBox();
    std::erase_if(stack, [&box](const engine::Ref<BaseBox>& entry) { return !entry || entry.get() == &box; });
}

BaseBox* BaseBox::currentBaseBox() {
    PruneTop();
    return StackBox().empty() ? nullptr : StackBox().back().get();
}

std::vector<BaseBox*> BaseBox::OpenBoxes() {
    std::vector<BaseBox*> out;
    for (const auto& entry : StackBox()) {
        if (BaseBox* box = entry.get()) out.push_back(box);
    }
    return out;
}

void BaseBox::onEnable() {
    // An open box takes the back key first.
    BackKey::Owner();
    BaseBox* top = currentBaseBox();
    // Hide also runs the covered box's OnCloseBox, though that box stays on the stack.
    if (top && top != this) top->Hide();
    // A box shown again without having been closed keeps one entry, on top.
    RemoveFromStack(*this);
    StackBox().emplace_back(this);
    OnStart();
    DoAppear();
}

void BaseBox::DoAppear() {
    engine::Object* panel = mainPanel.get();
    if (!panel) return;
    // Ends a scale still running from an earlier opening, which would otherwise compete with this
    // one.
    engine::Tweens::killAll(&panel->transform());
    panel->transform().setLocalScale({0.f, 0.f, 0.f});
    engine::Tweens::scale(*panel, 1.f, kAppearSeconds).setUpdate(engine::TimeBase::Unscaled);
}

void BaseBox::Show() { object().setActive(true); }

void BaseBox::Hide() {
    // The action may set a new one for the box's next use.
    if (auto onClose = OnCloseBox) onClose();
    object().setActive(false);
}

bool BaseBox::CloseCurrentBox() {
    BaseBox* top = currentBaseBox();
    if (!top) return false;
    auto& stack = StackBox();
    // Popped before Hide, so a box opened by the close action does not find this one on top and
    // hide it a second time.
    stack.pop_back();
    top->Hide();
    while (!stack.empty()) {
        engine::Ref<BaseBox> below = stack.back();
        stack.pop_back();
        // A box the close action opened is already active here; it goes back on top and nothing
        // beneath it is shown.
        BaseBox* box = below.get();
        if (!box) continue;
        // Showing it enables it, which puts it back on top.
        if (box->isActiveAndEnabled()) stack.push_back(below);
        else box->Show();
        return true;
    }
    return true;
}

void BaseBox::OnClickCloseButton() { CloseCurrentBox(); }

void BaseBox::DestroyBox() {
    if (auto onClose = OnCloseBox) onClose();
    RemoveFromStack(*this);
    engine::Object::destroy(&object());
}
