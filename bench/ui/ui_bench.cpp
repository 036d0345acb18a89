// Layout and draw-list building for a screen of 500 widgets: rows of an image and a label in a vertical list; and
// a frame of that screen while a finger drags over it, whose hit test runs every frame the pointer moves.

#include <string>

#include <benchmark/benchmark.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

constexpr int kRows = 250;  // an image and a label each: 500 widgets

// world is declared first, so it exists before the constructor body creates objects and is
// destroyed last. list and labels are plain pointers into what the body builds, not to be kept
// beyond the Screen500.
struct Screen500 {
    engine::testing::TestWorld world;
    engine::RectTransform* list = nullptr;
    std::vector<engine::Text*> labels;

    Screen500() {
        engine::Screen::SetSize(1080, 1920);
        engine::Canvas& canvas = engine::DefaultControls::CreateCanvas("Canvas");
        list = &engine::DefaultControls::CreateUIObject("List", &canvas.object());
        list->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        list->SetSizeDelta(engine::Vector2(0.0f));
        list->object().AddComponent<engine::VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
        for (int i = 0; i < kRows; ++i) {
            engine::Image& row = engine::DefaultControls::CreateImage(list->object());
            // At 7 units each, 250 rows add up to 1750 before any spacing, under the screen height
            // of 1920.
            row.object().AddComponent<engine::LayoutElement>()->SetPreferredHeight(7.0f);
            engine::Text& label = engine::DefaultControls::CreateText(row.object(), "Row " + std::to_string(i));
            label.SetFontSize(6);
            labels.push_back(&label);
        }
        // Laying out here keeps the first layout of a freshly built screen out of the timed loops.
        engine::Canvas::ForceUpdateCanvases();
    }
};

void BM_LayoutRebuild(benchmark::State& state) {
    Screen500 screen;
    for (auto _ : state) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*screen.list);
}
BENCHMARK(BM_LayoutRebuild)->Unit(benchmark::kMicrosecond);

void BM_DrawListCached(benchmark::State& state) {
    Screen500 screen;
    engine::UIDrawList list;
    // One build ahead of the loop takes the first-time work; the iterations then rebuild from
    // widgets that have not changed.
    engine::BuildUIDrawList(list);
    for (auto _ : state) {
        engine::BuildUIDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_DrawListCached)->Unit(benchmark::kMicrosecond);

void BM_DrawListAllTextChanged(benchmark::State& state) {
    Screen500 screen;
    engine::UIDrawList list;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The number rises before each round, so a label's text differs from its last one, except
        // that label 1 already reads "Row 1" in round one. Making the strings is timed too, and
        // they lengthen with the count: "Row 9" has five characters, "Row 10" six.
        for (engine::Text* label : screen.labels) label->SetText("Row " + std::to_string(frame));
        engine::BuildUIDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
}
BENCHMARK(BM_DrawListAllTextChanged)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileDragging(benchmark::State& state) {
    Screen500 screen;
    engine::DefaultControls::CreateEventSystem();
    const engine::Vector2 middle(540.0f, 960.0f);
    // The press is stepped before the loop and no release follows, so the moves below belong to a
    // held finger.
    engine::Input::QueuePointerDown(middle);
    screen.world.Step();
    int frame = 0;
    for (auto _ : state) {
        // frame is raised first, so y runs 961, 960, 961: the first move already differs from the
        // press at 960, and no frame repeats the position before it.
        engine::Input::QueuePointerMove(middle + engine::Vector2(0.0f, static_cast<float>(++frame % 2)));
        screen.world.Step();
    }
    benchmark::DoNotOptimize(engine::EventSystem::current()->pointer().pointerCurrentRaycast.isValid());
}
BENCHMARK(BM_FrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
