// CPU time of a frame through the GL backend: a race-sized scene (21 racer capsules and 100 tube pieces, lit,
// fogged, under the sky) and a screen of 500 UI widgets, whose draw list is also measured alone, without GL. The GL
// ones need a display (a virtual one will do, e.g. xvfb-run with LIBGL_ALWAYS_SOFTWARE=1); without one they
// report themselves skipped. The GL ones count the CPU of every thread: the software rasteriser shades on threads of
// its own, and a frame's wall time on a busy machine says more about the machine than about the frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/window.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_mesh.h"
#include "engine/render/render_settings.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"

namespace {

using namespace engine;

constexpr float kTubeLength = 4.0f;
constexpr float kTubeRadius = 2.5f;
constexpr int kTubeSides = 32;
// Past this depth a side of the coarse tube strays from the fine one by less than a pixel of the window.
constexpr float kFarTubeDistance = 30.0f;

// A straight tube piece lying along +Z, seen from inside as the racers see it, in `rings` lengths.
MeshPtr TubePiece(int rings, int sides) {
    std::vector<TubeFrame> frames;
    for (int ring = 0; ring <= rings; ++ring) frames.push_back({Vector3(0.0f, 0.0f, kTubeLength * ring / rings)});
    return ProceduralMesh::Tube(frames, kTubeRadius, sides);
}

void AddRenderer(Object* object, MeshPtr mesh, Color color) {
    object->AddComponent<MeshFilter>(std::move(mesh));
    auto material = std::make_shared<Material>();
    material->SetColor(color);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
}

void BuildRaceScene() {
    RenderSettings& settings = RenderSettings::current();
    settings.fog = true;
    settings.fogStartDistance = 20.0f;
    settings.fogEndDistance = 150.0f;

    Object* eye = Object::Create("camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0.0f, 3.0f, -6.0f});
    eye->transform().SetEulerAngles({20.0f, 0.0f, 0.0f});
    eye->AddComponent<Camera>();
    Object::Create("sun")->AddComponent<Light>()->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});

    const MeshPtr capsule = ProceduralMesh::Capsule(0.3f, 1.6f, 16);
    for (int i = 0; i < 21; ++i) {
        Object* racer = Object::Create("racer");
        racer->transform().SetPosition({static_cast<float>(i % 3) - 1.0f, 0.0f, 2.0f * (i / 3)});
        AddRenderer(racer, capsule, Color::HSVToRGB(i / 21.0f, 0.7f, 0.9f));
    }
    // The game's pieces bend, so they keep their rings from afar; these are straight and need only their ends.
    const MeshPtr tube = TubePiece(8, kTubeSides);
    const MeshPtr farTube = TubePiece(1, kTubeSides / 2);
    for (int i = 0; i < 100; ++i) {
        Object* piece = Object::Create("tube");
        // Lying along +Z, one after another, gently turning as the slides do.
        piece->transform().SetPosition({std::sin(i * 0.05f) * 10.0f, -1.0f, -4.0f + 4.0f * i});
        piece->transform().SetEulerAngles({0.0f, std::cos(i * 0.05f) * 10.0f, 0.0f});
        AddRenderer(piece, tube, Color(0.2f, 0.6f, 0.9f));
        piece->GetComponent<MeshFilter>()->SetFarMesh(farTube, kFarTubeDistance);
    }
}

constexpr int kWidgets = 500;

// A portrait screen of kWidgets widgets in rows: coloured panels and the labels of a results table (half of them
// CJK), as busy as any menu of the game.
std::vector<Text*> BuildWidgetScreen() {
    Object* root = Object::Create("canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    std::vector<Text*> labels;
    for (int i = 0; i < kWidgets; ++i) {
        Object* widget = Object::Create("widget", root);
        RectTransform& rect = RectTransform::On(*widget);
        rect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
        rect.SetPivot(Vector2(0.0f, 1.0f));
        rect.SetAnchoredPosition({static_cast<float>(i % 5) * 216.0f, -static_cast<float>(i / 5) * 19.2f});
        rect.SetSizeDelta({210.0f, 18.0f});
        if (i % 2 == 0) {
            widget->AddComponent<Image>()->SetColor(Color::HSVToRGB(i / static_cast<float>(kWidgets), 0.6f, 0.9f));
        } else {
            Text* label = widget->AddComponent<Text>();
            label->SetFontSize(16);
            label->SetText(i % 4 == 1 ? "玩家 第" + std::to_string(i) + "名" : "Player " + std::to_string(i));
            labels.push_back(label);
        }
    }
    return labels;
}

// Every frame one label changes, as a running score would.
void ChangeOneLabel(std::vector<Text*>& labels, std::int64_t frame) {
    labels[static_cast<std::size_t>(frame) % labels.size()]->SetText("得分 " + std::to_string(frame % 1000));
}

std::unique_ptr<Window> BenchWindow(benchmark::State& state) {
    auto window = Window::Create({.width = 540, .height = 960, .vsync = false, .hidden = true});
    if (!window) {
        state.SkipWithError("no display: run under xvfb-run to measure");
        for (auto _ : state) {
        }
    }
    return window;
}

void BM_RenderRaceScene(benchmark::State& state) {
    auto window = BenchWindow(state);
    if (!window) return;
    testing::TestWorld world;
    GLRenderer renderer(*window);
    BuildRaceScene();
    for (auto _ : state) {
        renderer.Render();
        window->SwapBuffers();
    }
    RenderSettings::Reset();
}
BENCHMARK(BM_RenderRaceScene)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// The UI pass's share of a frame without GL: layout, meshes and the draw list.
void BM_BuildUIDrawList500Widgets(benchmark::State& state) {
    testing::TestWorld world;
    Screen::SetSize(540, 960);
    std::vector<Text*> labels = BuildWidgetScreen();
    UIDrawList list;
    std::int64_t frame = 0;
    for (auto _ : state) {
        ChangeOneLabel(labels, frame++);
        BuildUIDrawList(list);
        benchmark::DoNotOptimize(list.indices.data());
    }
    state.counters["indices"] = static_cast<double>(list.indices.size());
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_BuildUIDrawList500Widgets)->Unit(benchmark::kMicrosecond);

// The whole UI pass: the draw list, its upload and the draw calls (no camera, so nothing else is drawn).
void BM_RenderUI500Widgets(benchmark::State& state) {
    auto window = BenchWindow(state);
    if (!window) return;
    testing::TestWorld world;
    GLRenderer renderer(*window);
    std::vector<Text*> labels = BuildWidgetScreen();
    std::int64_t frame = 0;
    for (auto _ : state) {
        ChangeOneLabel(labels, frame++);
        renderer.Render();
        window->SwapBuffers();
    }
}
BENCHMARK(BM_RenderUI500Widgets)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
