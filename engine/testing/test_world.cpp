/*
 * Builds a world for one test and drives its frames by hand. The constructor installs shared state
 * (clock, folders, random seed, preferences); the destructor takes the clock, folders and
 * preferences out again and deletes the temporary folder. The stepping helpers advance the same
 * world and differ in what ends them: a frame count, world time, a condition or real time. Because
 * the state is shared, keep one TestWorld alive at a time.
 */
#include "engine/testing/test_world.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/math/random.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"

namespace engine::testing {

namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-test-XXXXXX").string();
    // mkdtemp fills in the X's inside the string itself, so afterwards `pattern` names the new
    // folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

}  // namespace

TestWorld::TestWorld(TestWorldOptions options) : m_Options(options), m_PersistentFolder(MakeTemporaryFolder()) {
    m_World.time().fixedDeltaTime = options.fixedDeltaTime;
    m_World.time().timeScale = options.timeScale;
    Random::InitState(options.randomSeed);
    Clock::Use(m_Clock);
    AppFolders::SetPersistentPath(m_PersistentFolder);
    AppFolders::SetPackagedPath(PackagedFolder());
    // Keys a test needs go here; the user's own folder is never read.
    AppFolders::SetUserConfigPath(m_PersistentFolder / "user-config");
    ReopenPreferences();
}

TestWorld::~TestWorld() {
    Preferences::Use(nullptr);
    m_Preferences.reset();
    Clock::Use(nullptr);
    AppFolders::ResetForTests();
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, which in a destructor
    // would end the program.
    std::filesystem::remove_all(m_PersistentFolder, ignored);
}

std::filesystem::path TestWorld::PackagedFolder() { return KESTRUNE_PACKAGED_DATA; }

void TestWorld::ReopenPreferences() {
    m_Preferences = std::make_shared<PreferenceStore>();
    m_Preferences->Open(m_PersistentFolder / "preferences.db");
    Preferences::Use(m_Preferences);
}

void TestWorld::Step(int frames) { Step(frames, m_Options.frameSeconds); }

void TestWorld::Step(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) m_World.Step(frameSeconds);
}

void TestWorld::StepSeconds(double seconds) {
    // Adding up frames can land a rounding error short of the target; the 1e-9 slack keeps that
    // from costing an extra frame. Zero seconds steps nothing.
    const double end = m_World.time().unscaledTime + seconds - 1e-9;
    while (m_World.time().unscaledTime < end) m_World.Step(m_Options.frameSeconds);
}

bool TestWorld::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        m_World.Step(m_Options.frameSeconds);
    }
    // The last step may have met the condition, so it is checked once more.
    return condition();
}

bool TestWorld::StepUntilReal(const std::function<bool()>& condition, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        m_World.Step(m_Options.frameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

void TestWorld::LoadScene(const std::string& name, LoadSceneMode mode) {
    m_World.LoadScene(name, mode);
    m_World.ProcessSceneRequests();
}

}  // namespace engine::testing
