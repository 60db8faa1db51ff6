/*
 * Decides whether a requested panel opens now or waits, and keeps the open ones in order. Request
 * either queues an index or passes it to Open, which reuses the panel held in made_ or has Make
 * build it. Once a panel has hidden, OnClosed drops it and, if it was on top, OpenQueued passes
 * one waiting request back to Open. Init comes first, because Make instantiates under parent_.
 */
#include "foundation/core/ui/PanelStack.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "foundation/core/ui/AbsController.h"
#include "foundation/core/ui/AbsExtraScreenController.h"
#include "foundation/core/ui/ScreenTable.h"

#include <algorithm>

void PanelStack::Init(engine::Object& parent, Hooks hooks) {
    parent_ = &parent;
    hooks_ = std::move(hooks);
}

void PanelStack::Request(int index, bool isHighPreority, bool isParallel) {
    if (std::find(normal_.begin(), normal_.end(), index) != normal_.end()) return;
    // With 3 and 7 open and 7 in front, a non-parallel request for 7 goes straight to Open and
    // refreshes it, while one for 3 waits although 3 is already open.
    const bool onTop = !open_.empty() && open_.back() == index;
    if (!isParallel && !open_.empty() && !onTop) {
        (isHighPreority ? high_ : normal_).push_back(index);
        return;
    }
    Open(index);
}

void PanelStack::Open(int index) {
    AbsController* panel = Panel(index);
    if (panel && IsOpen(index)) {
        MoveToTop(index);
        panel->Init();
    } else if (panel) {
        // Entered before the panel is shown, so an OnClosed call made during the show finds the
        // index and can remove it.
        open_.push_back(index);
        panel->SetActivePanel(true);
    } else {
        const ScreenDef* def = ScreenTable::Find(index);
        if (!def || !engine::Templates::has(def->templatePath)) {
            engine::Log::warning("screens: panel ", index, def ? " (" + def->templatePath + ")" : std::string(),
                                 " is not built; the request is ignored");
            return;
        }
        panel = Make(*def);
        if (!panel) return;
        open_.push_back(index);
        panel->InitFirst();
        // Most set-ups end with their first show; that one is not shown twice.
        const auto* extra = dynamic_cast<const AbsExtraScreenController*>(panel);
        if (panel->object().activeSelf() && !(extra && extra->announcedOpen())) panel->Init();
    }
    // A panel that closed itself while opening (nothing to show) has already left the stack.
    if (!panel->object().activeSelf()) return;
    panel->object().transform().setAsLastSibling();
    if (hooks_.setMainVisible) hooks_.setMainVisible(!panel->isHideUnderPanel);
}

AbsController* PanelStack::Make(const ScreenDef& def) {
    engine::Object* made = engine::Templates::instantiate(def.templatePath, parent_.get());
    AbsController* panel = made ? made->getComponent<AbsController>() : nullptr;
    if (!panel) {
        engine::Log::error("screens: the template \"", def.templatePath, "\" of panel ", def.index,
                           " has no screen controller on its root");
        engine::Object::destroy(made);
        return nullptr;
    }
    // Filled in before Open calls InitFirst, so the panel's set-up can already read them.
    panel->indexExtraUI = def.index;
    panel->isHideUnderPanel = def.hidesLobby;
    panel->NameController = def.title;
    if (auto* extra = dynamic_cast<AbsExtraScreenController*>(panel)) extra->isPopUp = def.isPopUp;
    // The entry stays after a close, so the next Open reuses the panel. If the reference has gone
    // empty, Panel returns null and Open makes a new one.
    made_[def.index] = panel;
    return panel;
}

void PanelStack::OnClosed() {
    // Worked out before the erase, which would lose the old top. With 3 below 7, hiding 7 lets a
    // waiting request open; hiding 3 only shortens the stack.
    const bool topClosed = !open_.empty() && [&] {
        AbsController* top = Panel(open_.back());
        return !top || !top->object().activeSelf();
    }();
    // A panel closes by hiding its own object; one hidden with its parent (the scene going) stays.
    const auto before = open_.size();
    std::erase_if(open_, [this](int index) {
        AbsController* panel = Panel(index);
        return !panel || !panel->object().activeSelf();
    });
    if (open_.size() == before) return;
    // The main screen returns before the queue is served, so a panel opened next can still hide
    // it; afterClose runs last and sees the new top.
    if (open_.empty() && hooks_.setMainVisible) hooks_.setMainVisible(true);
    if (topClosed) OpenQueued();
    if (hooks_.afterClose) hooks_.afterClose();
}

void PanelStack::OpenQueued() {
    for (std::deque<int>* queue : {&high_, &normal_}) {
        if (queue->empty()) continue;
        const int next = queue->front();
        // Taken off before Open runs, so a nested OnClosed cannot open the same request again.
        queue->pop_front();
        Open(next);
        return;
    }
}

void PanelStack::MoveToTop(int index) {
    std::erase(open_, index);
    open_.push_back(index);
}

bool PanelStack::IsOpen(int index) const { return std::find(open_.begin(), open_.end(), index) != open_.end(); }

AbsController* PanelStack::Top() const { return open_.empty() ? nullptr : Panel(open_.back()); }

int PanelStack::OpenCount() const { return static_cast<int>(open_.size()); }

AbsController* PanelStack::Panel(int index) const {
    const auto it = made_.find(index);
    return it == made_.end() ? nullptr : it->second.get();
}

std::vector<int> PanelStack::OpenIndices() const { return {open_.rbegin(), open_.rend()}; }
