/*
 * Gives UI tests a ready canvas, helpers to fill it, and components that record pointer events.
 * UIScene sets the screen size, starts a runtime and creates the canvas, in that order. Tests add
 * images and buttons, then either tap, which feeds input and steps one frame, or draw, which
 * returns the current commands without a step. The journals are components that append what they
 * receive to a list owned by the test, so the order of events can be compared as strings.
 */
#pragma once

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

#include <string>
#include <vector>

namespace ui_test {

// Sets the screen size for a test and puts the default back afterwards.
class ScreenSize {
public:
    ScreenSize(int width, int height) { engine::Screen::setSize(width, height); }
    ~ScreenSize() { engine::Screen::setSize(1280, 720); }
    // Not copyable, because the destructor of a copy would put the default size back while the
    // original is still in use.
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;
};

// A runtime with one overlay canvas. At the default 1920x1080 screen a canvas unit is a pixel
// and the canvas centre is (960, 540).
class UIScene {
public:
    // Members are initialised in the order they are declared, not the order written here: the
    // screen size first, then the runtime, then the canvas that needs both.
    explicit UIScene(int width = 1920, int height = 1080)
        : screen_(width, height), canvas(engine::ui::createCanvas("Canvas")) {}

    engine::Object& root() { return canvas.object(); }
    engine::ui::UISystem& ui() { return engine::ui::UISystem::get(); }

    engine::ui::Image& image(const std::string& name, engine::Object& parent, engine::Vec2 size,
                             engine::Vec2 at = {}) {
        engine::ui::RectTransform& rect = engine::ui::createUIObject(name, parent, size);
        rect.setAnchoredPosition(at);
        return rect.object().addComponent<engine::ui::Image>();
    }

    // Each click appends the button's name to the given list. The list is held by reference and
    // must outlive the button, while the name is copied into the listener.
    engine::ui::Button& button(const std::string& name, engine::Object& parent, engine::Vec2 size, engine::Vec2 at,
                               std::vector<std::string>& clicks) {
        engine::ui::Image& img = image(name, parent, size, at);
        auto& button = img.object().addComponent<engine::ui::Button>();
        button.onClick.add(&button, [&clicks, name] { clicks.push_back(name); });
        return button;
    }

    // Takes a position in screen pixels, and the single step lets the click reach its handlers
    // before the call returns.
    void tap(engine::Vec2 at, int pointer = 0) {
        engine::Input::instance().clickAt(at, pointer);
        runtime.step();
    }

    // Rebuilds the layouts first, so changes made since the last frame show up in the commands
    // without advancing any animation.
    engine::DrawList draw() {
        ui().rebuildLayouts();
        engine::DrawList list;
        ui().appendDrawCommands(list);
        return list;
    }

private:
    // Kept above the runtime and canvas so that it is built before them and destroyed after them;
    // moving it down would create the canvas at the previous screen size.
    ScreenSize screen_;

public:
    engine::Runtime runtime;
    engine::ui::Canvas& canvas;
};

// Writes "<name>.<event>#<pointer>" for the press events it receives.
class PressJournal : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler,
                     public engine::ui::IPointerClickHandler {
public:
    // The journal is kept by reference, so several components can share one list and record their
    // relative order; the list must outlive them.
    PressJournal(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void onPointerDown(engine::ui::PointerEventData& e) override { note("down", e); }
    void onPointerUp(engine::ui::PointerEventData& e) override { note("up", e); }
    void onPointerEnter(engine::ui::PointerEventData& e) override { note("enter", e); }
    void onPointerExit(engine::ui::PointerEventData& e) override { note("exit", e); }
    void onPointerClick(engine::ui::PointerEventData& e) override { note("click", e); }

protected:
    void note(const char* what, const engine::ui::PointerEventData& e) {
        journal_.push_back(name_ + "." + what + "#" + std::to_string(e.pointerId));
    }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

// A press journal that also takes drags.
class DragJournal final : public PressJournal,
                          public engine::ui::IBeginDragHandler,
                          public engine::ui::IDragHandler,
                          public engine::ui::IEndDragHandler {
public:
    using PressJournal::PressJournal;
    void onBeginDrag(engine::ui::PointerEventData& e) override { note("begin", e); }
    void onDrag(engine::ui::PointerEventData& e) override {
        note("drag", e);
        lastDelta = e.delta;
    }
    void onEndDrag(engine::ui::PointerEventData& e) override { note("end", e); }
    // Holds the movement of the latest drag event; it is not reset when a drag ends.
    engine::Vec2 lastDelta{};
};

} // namespace ui_test
