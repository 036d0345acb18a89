// Every environment behind the menu, drawn through the GL backend in a virtual X server and written as a PNG into
// the build folder ("environment-00.png" to "environment-14.png", then the three bonus modes'): the saved race
// number is set into each environment in turn and the track's environment is dressed again.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/environment_scenes.h"
#include "flow/environment_manager.h"
#include "tests/content/screenshot/screen_window.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

// Two environments whose pictures differ by less than this, on average per channel, look alike to a player.
constexpr double kAlikeMeanDifference = 12.0;

class EnvironmentScreenshot : public ScreenWindow, public RaceFlowFixture {
protected:
    void SetUp() override {
        ASSERT_NE(window, nullptr) << "no OpenGL ES 3.0 context";
        OpenMenu();
    }

    Picture Dress(int raceNum, GameMode mode, const std::string& name) {
        EnvironmentManager& environments = *EnvironmentManager::Instance();
        DataManager::GetRaceSettings().RaceNum = raceNum;
        coordinator().SetGameMode(mode);
        environments.InitEnvironemnt();
        EXPECT_TRUE(world.StepUntil([&] { return !environments.IsLoading(); }, 120)) << name;
        world.Step(5);
        return Draw(name);
    }

    static double MeanDifference(const Picture& a, const Picture& b) {
        double sum = 0.0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const engine::Color32 p = a.At(x, y), q = b.At(x, y);
                sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            }
        }
        return sum / (3.0 * a.width() * a.height());
    }
};

TEST_F(EnvironmentScreenshot, EveryEnvironmentLooksItsOwn) {
    std::vector<Picture> pictures;
    for (int index = 0; index < content::kEnvironmentCount; ++index) {
        const std::string name = "environment-" + std::string(index < 10 ? "0" : "") + std::to_string(index);
        pictures.push_back(Dress(index * 5, GameMode::Normal, name));
    }
    const std::array<std::pair<GameMode, const char*>, 3> bonusModes{
        {{GameMode::TargetMode, "environment-target"},
         {GameMode::BowlingMode, "environment-bowling"},
         {GameMode::Endless, "environment-endless"}}};
    for (const auto& [mode, name] : bonusModes) {
        const Picture picture = Dress(0, mode, name);
        EXPECT_GT(picture.CountStrokes(picture.Bounds()), picture.width() * picture.height() / 100) << name;
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            EXPECT_GE(MeanDifference(pictures[i], pictures[j]), kAlikeMeanDifference)
                << "environments " << i << " and " << j << " look alike";
        }
    }
}

}  // namespace
