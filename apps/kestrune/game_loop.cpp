/*
 * Steps the world once per frame until the --frames limit or a quit request, both checked before
 * each frame. Headless, every step is 1/60 s and nothing is drawn; in a window, the pacer supplies
 * the step and RenderPhase draws within it, so the swap after Step shows that frame.
 */
#include "apps/kestrune/game_loop.h"

#include "engine/core/log.h"
#include "engine/platform/app_folders.h"
#include "engine/render/gl/frame_pacer.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/window.h"
#include "engine/time/time.h"

namespace {

constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

// Frames count from 0: with --frames 3 the frames 0, 1 and 2 run, and without the option there is
// no limit.
bool MoreFrames(const AppOptions& options, long frame) { return !options.frames || frame < *options.frames; }

// Draws inside the frame, after LateUpdate and before the routines that wait for the end of the frame.
class RenderPhase final : public engine::WorldSystem {
public:
    explicit RenderPhase(engine::GLRenderer& renderer) : m_Renderer(renderer) {}
    void OnRender() override { m_Renderer.Render(); }

private:
    engine::GLRenderer& m_Renderer;
};

}  // namespace

int RunHeadless(engine::World& world, const AppOptions& options) {
    if (!options.screenshotPath.empty()) {
        engine::Log::Warning("--screenshot needs a window; a headless run draws nothing");
    }
    for (long frame = 0; MoreFrames(options, frame) && !engine::AppFolders::QuitRequested(); ++frame) {
        world.Step(kHeadlessFrameSeconds);
    }
    return 0;
}

int RunWindowed(engine::World& world, const AppOptions& options) {
    std::unique_ptr<engine::Window> window = engine::Window::Create();
    if (!window) {
        engine::Log::Error("No window could be opened; run with --headless where there is no display");
        return 1;
    }
    engine::GLRenderer renderer(*window);
    // The world now refers to a renderer local to this function, so it must not be stepped after
    // the return.
    world.AddSystem<RenderPhase>(renderer);
    engine::FramePacer pacer;
    for (long frame = 0; MoreFrames(options, frame) && !engine::AppFolders::QuitRequested(); ++frame) {
        if (!window->PumpEvents()) break;
        world.Step(pacer.WaitForNextFrame(engine::Time::targetFrameRate()));
        window->SwapBuffers();
    }
    engine::Log::Info("Frame times: {}", pacer.Summary());
    // Taken after the loop, hence of the last frame; a failure to write it gives status 1.
    if (!options.screenshotPath.empty() && !renderer.Screenshot(options.screenshotPath)) return 1;
    return 0;
}
