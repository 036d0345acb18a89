// The long fuzz run of the live-ops readers: liveops_fuzz --cases N --seed S [--chains-every K]. Exits 1 when a
// case failed.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "engine/testing/test_world.h"
#include "fuzz/liveops_fuzz.h"

int main(int argc, char** argv) {
    int cases = 100000;
    std::uint32_t seed = 1;
    int chainsEvery = 20;
    // Options are read as name and value pairs. The bound i + 1 < argc guarantees a value to read,
    // so a last option without one is ignored: "--cases 500 --seed" leaves the seed at 1. An
    // unknown option is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--cases")
            cases = std::atoi(argv[i + 1]);
        else if (option == "--seed")
            seed = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (option == "--chains-every")
            chainsEvery = std::atoi(argv[i + 1]);
    }
    const std::filesystem::path data = KESTRUNE_DATA_DIR;
    // A seed file that cannot be read becomes an empty text, and the run goes on with it.
    const liveops_fuzz::FuzzSeeds seeds{engine::Files::ReadText(data / "Config/config_1.json").value_or(""),
                                        engine::Files::ReadText(data / "ConfigModel/config_model_1.json").value_or("")};
    engine::testing::TestWorld world;
    const auto packaged = world.persistentFolder() / "packaged";
    // Set before the run, so that packaged files are looked up under the test world's own folder.
    engine::AppFolders::SetPackagedPath(packaged);
    const auto outcome = liveops_fuzz::RunLiveopsFuzz(seeds, cases, seed, chainsEvery);
    // The seed is printed with the result so that a failing run can be repeated with the same
    // options.
    std::printf("%d cases from seed %u, %d failed%s%s\n", outcome.cases, seed, outcome.failures,
                outcome.failures ? ": " : "", outcome.firstFailure.c_str());
    return outcome.failures == 0 ? 0 : 1;
}
