/*
 * Times four parts of UI work on a grid of buttons: the layout rebuild, the building of draw
 * commands, a raycast, and a whole frame with a tap. Each benchmark builds a GridScreen before its
 * loop, then works on the UI system or the runtime behind that screen. Running with 60 and with
 * 300 cells shows how the cost grows.
 */
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A lobby-like screen: a grid of cells, each an image button with an icon and a label.
struct GridScreen {
    // As a member it exists before the constructor body creates objects, and it outlives the
    // destructor body.
    engine::Runtime runtime;
    engine::ui::GridLayoutGroup* grid = nullptr;

    explicit GridScreen(int cells) {
        // Set before the canvas exists, so the first layout already works with this size.
        engine::Screen::setSize(1920, 1080);
        engine::ui::Canvas& canvas = engine::ui::createCanvas("Canvas");
        engine::ui::RectTransform& panel = engine::ui::createUIObject("Grid", canvas.object(), {1800.f, 1000.f});
        grid = &panel.object().addComponent<engine::ui::GridLayoutGroup>();
        grid->setCellSize({160.f, 180.f});
        grid->setSpacing({12.f, 12.f});
        for (int i = 0; i < cells; ++i) {
            engine::ui::RectTransform& cell = engine::ui::createUIObject("Cell" + std::to_string(i), panel.object());
            cell.object().addComponent<engine::ui::Image>();
            cell.object().addComponent<engine::ui::Button>();
            engine::ui::RectTransform& icon = engine::ui::createUIObject("Icon", cell.object(), {96.f, 96.f});
            // Neither the icon nor the label takes raycasts, so a hit on them goes to the cell's
            // own image, which shares its object with the Button.
            icon.object().addComponent<engine::ui::Image>().setRaycastTarget(false);
            engine::ui::RectTransform& label = engine::ui::createUIObject("Label", cell.object(), {150.f, 40.f});
            auto& text = label.object().addComponent<engine::ui::Text>();
            text.setText("<color=#ffcc00>Lv " + std::to_string(i) + "</color> Hero");
            text.setRaycastTarget(false);
        }
        // Runs one frame here so that first-frame work stays out of the timed loops.
        runtime.step();
    }
    // The screen size is static state that outlives this struct, so it must be put back for
    // whatever runs next.
    ~GridScreen() { engine::Screen::setSize(1280, 720); }
};

void BM_UILayoutRebuild(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    GridScreen screen(static_cast<int>(state.range(0)));
    auto& ui = engine::ui::UISystem::get();
    for (auto _ : state) {
        // Marked on each pass so that the rebuild has work to do every time.
        ui.markLayoutDirty();
        ui.rebuildLayouts();
    }
    // Counts cells, not widgets: 60 cells hold 180 graphics but add 60 items per iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UILayoutRebuild)->Arg(60)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_UIDrawCommands(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    GridScreen screen(static_cast<int>(state.range(0)));
    auto& ui = engine::ui::UISystem::get();
    engine::DrawList list;
    for (auto _ : state) {
        // Without this the list would grow by a whole screen's commands on each iteration.
        list.clear();
        ui.appendDrawCommands(list);
        benchmark::DoNotOptimize(list.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UIDrawCommands)->Arg(60)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_UIRaycast(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    GridScreen screen(static_cast<int>(state.range(0)));
    auto& ui = engine::ui::UISystem::get();
    for (auto _ : state) benchmark::DoNotOptimize(engine::ui::raycastUI(ui, {900.f, 500.f}).graphic);
}
BENCHMARK(BM_UIRaycast)->Arg(60)->Arg(300)->Unit(benchmark::kMicrosecond);

// A frame with a tap routed to a button in the grid.
void BM_UITapFrame(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    GridScreen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The click is given again before each step, so no timed frame goes without a tap.
        engine::Input::instance().clickAt({900.f, 500.f});
        screen.runtime.step();
    }
}
BENCHMARK(BM_UITapFrame)->Arg(60)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
