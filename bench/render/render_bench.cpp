// CPU time of a frame of a race-sized scene through the GL backend: 21 racer capsules and 100 tube pieces, lit,
// fogged, under the sky. Needs a display (a virtual one will do, e.g. xvfb-run with LIBGL_ALWAYS_SOFTWARE=1);
// without one the benchmark reports itself skipped.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <functional>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/window.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/testing/test_world.h"

namespace {

using namespace engine;

// A surface of revolution about +Y: `radiusAt(t)` for t from 0 (bottom) to 1 (top) of `height`. Seen from
// outside unless `inside`, as for a tube the racers slide in.
MeshPtr Revolve(const std::function<float(float)>& radiusAt, float height, int rings, int sides, bool inside) {
    auto mesh = std::make_shared<Mesh>();
    for (int ring = 0; ring <= rings; ++ring) {
        const float t = static_cast<float>(ring) / rings;
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2.0f * kPi * side / sides;
            mesh->vertices().push_back({std::cos(angle) * radiusAt(t), t * height, std::sin(angle) * radiusAt(t)});
        }
    }
    const int stride = sides + 1;
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const auto a = static_cast<std::uint32_t>(ring * stride + side);
            const auto b = a + 1;
            const auto c = a + stride;
            const auto d = c + 1;
            const std::array<std::uint32_t, 6> outward{a, b, c, b, d, c};
            const std::array<std::uint32_t, 6> inward{a, c, b, b, c, d};
            for (std::uint32_t index : inside ? inward : outward) mesh->triangles().push_back(index);
        }
    }
    mesh->RecalculateNormals();
    mesh->MarkChanged();
    return mesh;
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

    const MeshPtr capsule = Revolve([](float t) { return 0.3f * std::sqrt(std::sin(kPi * t)); }, 1.6f, 12, 16, false);
    for (int i = 0; i < 21; ++i) {
        Object* racer = Object::Create("racer");
        racer->transform().SetPosition({static_cast<float>(i % 3) - 1.0f, 0.0f, 2.0f * (i / 3)});
        AddRenderer(racer, capsule, Color::HSVToRGB(i / 21.0f, 0.7f, 0.9f));
    }
    const MeshPtr tube = Revolve([](float) { return 2.5f; }, 4.0f, 8, 32, true);
    for (int i = 0; i < 100; ++i) {
        Object* piece = Object::Create("tube");
        // Lying along +Z, one after another, gently turning as the slides do.
        piece->transform().SetPosition({std::sin(i * 0.05f) * 10.0f, -1.0f, -4.0f + 4.0f * i});
        piece->transform().SetEulerAngles({90.0f, std::cos(i * 0.05f) * 10.0f, 0.0f});
        AddRenderer(piece, tube, Color(0.2f, 0.6f, 0.9f));
    }
}

void BM_RenderRaceScene(benchmark::State& state) {
    auto window = Window::Create({.width = 540, .height = 960, .vsync = false, .hidden = true});
    if (!window) {
        state.SkipWithError("no display: run under xvfb-run to measure");
        for (auto _ : state) {
        }
        return;
    }
    testing::TestWorld world;
    GLRenderer renderer(*window);
    BuildRaceScene();
    for (auto _ : state) {
        renderer.Render();
        window->SwapBuffers();
    }
    RenderSettings::Reset();
}
BENCHMARK(BM_RenderRaceScene)->Unit(benchmark::kMillisecond);

}  // namespace
