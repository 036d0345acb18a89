#pragma once
// A headless world for tests: frames and fixed steps of chosen lengths, a fake clock, seeded random numbers, a
// temporary persistent folder with a real preference store in use, the source tree's packaged Data folder
// (wherever the build folder is), and a capture of everything logged. What it installs is put back when it ends.

#include <filesystem>
#include <functional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/fake_clock.h"
#include "engine/platform/preference_store.h"

namespace engine::testing {

struct TestWorldOptions {
    double frameSeconds = 1.0 / 60.0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    std::uint32_t randomSeed = 12345;
};

class TestWorld {
public:
    explicit TestWorld(TestWorldOptions options = {});
    // The source tree's packaged Data folder, as CMake gives it: a test without a world reads the data here too.
    static std::filesystem::path PackagedFolder();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    World& world() { return m_World; }
    LogCapture& log() { return m_Log; }
    const std::filesystem::path& persistentFolder() const { return m_PersistentFolder; }
    FakeClock& clock() { return *m_Clock; }
    PreferenceStore& preferences() { return *m_Preferences; }
    // A new store object on the same file, as a restarted game would open it.
    void ReopenPreferences();

    void Step(int frames = 1);
    void Step(int frames, double frameSeconds);
    // Frames of the default length until at least `seconds` of real time have passed.
    void StepSeconds(double seconds);
    // Steps until the condition holds; false when `maxFrames` ran out first.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 10000);
    // Steps while a peer works in real time: a frame, then a short real pause, until the condition holds; false
    // when `realSeconds` ran out first.
    bool StepUntilReal(const std::function<bool()>& condition, double realSeconds);
    // Loads a registered scene at once, outside the frame loop.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

private:
    LogCapture m_Log;
    World m_World;
    TestWorldOptions m_Options;
    std::filesystem::path m_PersistentFolder;
    std::shared_ptr<FakeClock> m_Clock = std::make_shared<FakeClock>();
    std::shared_ptr<PreferenceStore> m_Preferences;
};

}  // namespace engine::testing
