// What one committed preference write costs, for an int and for a short string, and what the ticket timer's
// save of every second costs: its tick time and counter set, then a flush.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/platform/preference_store.h"

namespace {

// A store in a folder of its own, removed when the benchmark ends.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-bench-XXXXXX").string();
        m_Folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
        m_Open = !m_Folder.empty() && m_Store.Open(m_Folder / "preferences.db");
    }
    ~ScratchStore() {
        m_Store.Close();
        std::error_code ignored;
        if (!m_Folder.empty()) std::filesystem::remove_all(m_Folder, ignored);
    }
    bool IsOpen() const { return m_Open; }
    engine::PreferenceStore& Store() { return m_Store; }

private:
    std::filesystem::path m_Folder;
    engine::PreferenceStore m_Store;
    bool m_Open = false;
};

void BM_PreferenceSetInt(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.IsOpen()) return state.SkipWithError("cannot open a preference store");
    int value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(scratch.Store().SetInt("coins", ++value));
}
BENCHMARK(BM_PreferenceSetInt);

void BM_PreferenceSetString(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.IsOpen()) return state.SkipWithError("cannot open a preference store");
    const std::string value = "player name 玩家 with \"quotes\"; and more";
    for (auto _ : state) benchmark::DoNotOptimize(scratch.Store().SetString("playerName", value));
}
BENCHMARK(BM_PreferenceSetString);

void BM_PreferenceTimerSave(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.IsOpen()) return state.SkipWithError("cannot open a preference store");
    long long tickTime = 638'000'000'000'000'000LL;
    int counter = 0;
    for (auto _ : state) {
        tickTime += 10'000'000;
        counter = (counter + 1) % 300;
        scratch.Store().SetString("pelmak:ticket:tick:time", std::to_string(tickTime));
        scratch.Store().SetInt("pelmak:ticket:refill:counter", counter);
        benchmark::DoNotOptimize(scratch.Store().Flush());
    }
}
BENCHMARK(BM_PreferenceTimerSave);

}  // namespace
