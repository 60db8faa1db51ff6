#pragma once

#include "engine/core/Ref.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace engine {
class Object;
}
class AbsController;
struct ScreenDef;

// Adding a screen
// ---------------
// A lobby screen is its controller, its viewer and its template, plus one line in its layer's
// screen table:
//   1. In lobby/<family>/ (or hero_screens/<family>/): XController (derives from
//      AbsExtraScreenController; the logic, the saved state it reads and writes), XViewer (a
//      component holding the screen's parts and drawing what the controller gives it) and
//      XTemplate.cpp (builds the hierarchy with engine/ui/UIBuilder.h and puts both components
//      on its root). The family's Register function adds the template.
//   2. One ScreenDef line in the layer's table: index, template path, title, popup, hides lobby.
//   3. Open it from anywhere with
//      EventMainMenuManager::instance()->OnClickOpenExtraPanel(index, isHighPreority, isParallel).
// The stack makes the panel on its first request, then calls InitFirst once (set-up: find the
// viewer, wire buttons, hook listeners with engine::Listening) and Init on every show, the
// first included (once: a set-up that ends with Init has shown it): Init refreshes what it
// shows and must not assume a fresh panel. A panel
// closes by hiding itself (SetActivePanel(false), or a PnTop or BackObj on its root).
// UpdateState and UpdateEachSecond run while it is on top. An index without a template is
// logged and ignored, so a screen can be asked for before it is built.
//
// The stack of open extra panels over the lobby and its two queues of waiting requests:
// - a request waits behind an open panel unless it is parallel; high priority waits ahead of
//   normal; a request already waiting in the normal queue is dropped;
// - a request for a panel that is open moves it to the top and refreshes it (Init), without a
//   second entry: for the panel on top that is the same whether or not the request is parallel;
// - a panel that hides leaves the stack wherever it stands; when it was the top one, the next
//   waiting request opens (high priority first);
// - a panel hidden with its parent (the scene closing) is not a close, and opens nothing.
class PanelStack final {
public:
    struct Hooks {
        // The lobby's main screen shown or hidden.
        std::function<void(bool)> setMainVisible;
        // After every close (the back bar follows the new top).
        std::function<void()> afterClose;
    };

    void Init(engine::Object& parent, Hooks hooks);

    // AddUIExtra.
    void Request(int index, bool isHighPreority, bool isParallel);
    // OpenExtraPanel: opens now, whatever is open.
    void Open(int index);
    // OnExtraScreenClose: takes the panels that hid off the stack.
    void OnClosed();

    // The panel in front, or null.
    AbsController* Top() const;
    int OpenCount() const;
    // A made panel by index, open or not; null before its first request.
    AbsController* Panel(int index) const;
    // Open panels, top first (tests, the test player).
    std::vector<int> OpenIndices() const;
    std::vector<int> WaitingHigh() const { return {high_.begin(), high_.end()}; }
    std::vector<int> WaitingNormal() const { return {normal_.begin(), normal_.end()}; }

private:
    AbsController* Make(const ScreenDef& def);
    void OpenQueued();
    void MoveToTop(int index);
    bool IsOpen(int index) const;

    engine::Ref<engine::Object> parent_;
    Hooks hooks_;
    std::map<int, engine::Ref<AbsController>> made_;
    // Bottom first.
    std::vector<int> open_;
    std::deque<int> high_;
    std::deque<int> normal_;
};
