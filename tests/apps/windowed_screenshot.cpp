// The game executable in a window of a virtual X server, run as a player's machine runs it: the menu it shows
// after a few frames, and a frame of the race that --autoplay starts from that menu. Where the menu's texts lie
// comes from the same game laid out headless on a screen of the window's size.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "tests/flow/race_flow_fixture.h"
#include "tests/pictures/picture.h"

extern char** environ;

namespace {

constexpr int kWidth = 540;  // the game's window
constexpr int kHeight = 960;
constexpr auto kRunLimit = std::chrono::minutes(3);

// The game's window on the headless layout's screen, before the game scene is built on it.
struct WindowSizedScreen {
    WindowSizedScreen() { engine::Screen::SetSize(kWidth, kHeight); }
};

// The caller's environment with the game's own language (the fixed texts are Chinese), as the layout uses it.
std::vector<std::string> GameEnvironment() {
    std::vector<std::string> variables{"LANG=zh_CN.UTF-8"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        const bool locale = entry.starts_with("LANG=") || entry.starts_with("LANGUAGE=") ||
                            entry.starts_with("LC_ALL=") || entry.starts_with("LC_MESSAGES=");
        if (!locale) variables.emplace_back(entry);
    }
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The game's exit status; nothing when it could not start or ran past the limit (then it is killed).
std::optional<int> RunGame(std::vector<std::string> arguments) {
    const char* binary = std::getenv("KESTRUNE_BINARY");
    if (!binary) return std::nullopt;
    arguments.insert(arguments.begin(), binary);
    std::vector<std::string> environment = GameEnvironment();
    pid_t game = 0;
    if (posix_spawn(&game, binary, nullptr, nullptr, Pointers(arguments).data(), Pointers(environment).data()) != 0) {
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    int status = 0;
    while (waitpid(game, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
}

class WindowedScreenshotTest : private WindowSizedScreen, public RaceFlowFixture {
protected:
    // A text as the headless layout places it: what it reads, the colour it is drawn in and where.
    struct PlacedText {
        std::string text;
        engine::Color32 ink;
        engine::Rect rect;
    };

    static PlacedText Placed(const engine::Text& text, const engine::RectTransform& area) {
        return {text.text(), engine::Color32(text.color()), Picture::ScreenRect(area)};
    }

    // A text wholly outside the rectangle of a mask above it is not drawn (the closed settings panel's).
    static bool ClippedAway(const engine::Text& text) {
        const engine::Rect area = Picture::ScreenRect(text.rectTransform());
        for (const engine::Transform* up = text.object().transform().parent(); up; up = up->parent()) {
            if (!up->object().GetComponent<engine::RectMask2D>()) continue;
            const engine::Rect clip = Picture::ScreenRect(engine::RectTransform::On(up->object()));
            if (clip.width <= 0.0f || clip.height <= 0.0f || !clip.Overlaps(area)) return true;
        }
        return false;
    }

    // The menu's texts; the scrolling line of the start control may be anywhere inside its strip.
    std::vector<PlacedText> MenuTexts() {
        std::vector<PlacedText> texts;
        const auto* ticker = Kestrune::UI::View::NewsTicker::Instance();
        for (const engine::Text* text : menu().object().GetComponentsInChildren<engine::Text>()) {
            if (text->text().empty() || ClippedAway(*text)) continue;
            const bool scrolls = text == ticker->newsText.get() || text == ticker->newsText2.get();
            texts.push_back(Placed(*text, scrolls ? engine::RectTransform::On(ticker->object()) : text->rectTransform()));
        }
        return texts;
    }

    // Where the race's display lays out its texts, shown or not yet.
    std::vector<engine::Rect> DisplayTextAreas() {
        std::vector<engine::Rect> areas;
        for (const engine::Text* text : gameView().object().GetComponentsInChildren<engine::Text>(true)) {
            areas.push_back(Picture::ScreenRect(text->rectTransform()));
        }
        return areas;
    }

    // The target mode's instructions, hidden in the layout of a normal race.
    PlacedText Instructions() {
        const engine::Object& box = gameView().m_InstructionBox->object();
        const engine::Text* text = box.GetComponentsInChildren<engine::Text>(true).at(0);
        return Placed(*text, text->rectTransform());
    }

    // Where the camera's intro pose shows the player's racer, as the headless game projects it: a box round the
    // figure, which stands on the racer's visual root.
    engine::Rect RacerArea() {
        const engine::Transform& visual = player().characterController->CharVisualContainer->transform();
        const engine::Vector3 foot = engine::Camera::main()->WorldToScreenPoint(visual.position());
        return {foot.x - 40.0f, foot.y - 15.0f, 80.0f, 90.0f};
    }

    // The menu after a second of frames, and frames of the race that the scripted player starts from it: 5 s and
    // 20 s of game time after the start (screenshot runs step 1/60 s a frame; the first race ends after 24 s).
    static const std::optional<Picture>& MenuShot() {
        static const std::optional<Picture> shot = Screenshot(60);
        return shot;
    }
    static const std::optional<Picture>& RaceShot() {
        static const std::optional<Picture> shot = Screenshot(300, {"--autoplay"});
        return shot;
    }
    static const std::optional<Picture>& LateRaceShot() {
        static const std::optional<Picture> shot = Screenshot(1200, {"--autoplay"});
        return shot;
    }

private:
    // The picture the game leaves after `frames` frames in a window, with `extra` options.
    static std::optional<Picture> Screenshot(int frames, std::vector<std::string> extra = {}) {
        static int runs = 0;
        const auto folder = std::filesystem::temp_directory_path() /
                            ("kestrune-screenshot-" + std::to_string(getpid()) + "-" + std::to_string(++runs));
        const auto shot = folder / "shot.png";
        std::vector<std::string> arguments{"--frames", std::to_string(frames), "--data-dir", folder.string(),
                                           "--screenshot", shot.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const std::optional<int> status = RunGame(arguments);
        EXPECT_EQ(status, 0) << "the game ran and ended by itself";
        std::optional<Picture> picture = Picture::Load(shot);
        std::filesystem::remove_all(folder);
        return picture;
    }
};

// Glyphs are drawn in their text's colour; anti-aliased edges blend into what lies behind.
constexpr int kInkTolerance = 30;

// The player's racer wears orange-red: red well above green and blue, lit or in shade.
// The player's figure: its warm top and skin, or its blue shorts; neither is a colour of the cyan tube or the sky.
bool RacerColoured(engine::Color32 c, int, int) {
    const bool warm = c.r > 120 && c.r > c.b + 60;
    const bool shorts = c.b > 100 && c.g < 110 && c.b > c.g + 60;
    return warm || shorts;
}

TEST_F(WindowedScreenshotTest, TheMenuShowsItsTextsAndTheRacerWhereTheStartPosePutsIt) {
    OpenMenu();
    const std::vector<PlacedText> texts = MenuTexts();
    for (const char* fixed : {"Race: #1", "玩家"}) {
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const PlacedText& t) { return t.text == fixed; }))
            << fixed;
    }
    const std::optional<Picture>& menuShot = MenuShot();
    ASSERT_TRUE(menuShot);
    ASSERT_EQ(menuShot->width(), kWidth);
    ASSERT_EQ(menuShot->height(), kHeight);
    for (const PlacedText& t : texts) {
        const int ink = menuShot->CountNear(t.rect, t.ink, kInkTolerance);
        EXPECT_GT(ink, 10) << "glyph strokes of \"" << t.text << "\"";
        EXPECT_LT(ink, t.rect.width * t.rect.height / 2) << "strokes, not a block of \"" << t.text << "\"";
    }
    EXPECT_GT(menuShot->Count(RacerArea(), RacerColoured), 500) << "the racer where the intro pose shows it";
}

TEST_F(WindowedScreenshotTest, TheRaceFrameHasLeftTheMenuAndShowsNoTargetModeInstructions) {
    OpenMenu();
    const std::optional<Picture>& menuShot = MenuShot();
    const std::optional<Picture>& raceShot = RaceShot();
    ASSERT_TRUE(menuShot && raceShot);
    EXPECT_GT(raceShot->CountDifferingFrom(*menuShot), kWidth * kHeight / 20) << "the race looks unlike the menu";
    // The scenery may hold the ink's colour anywhere; the text's own strokes are the menu's inked pixels. Where
    // the race's display writes a text of its own, a menu text's strokes cannot be told from it.
    const std::vector<engine::Rect> displayTexts = DisplayTextAreas();
    const auto underDisplayText = [&](int x, int y) {
        return std::any_of(displayTexts.begin(), displayTexts.end(), [&](const engine::Rect& r) {
            return r.Contains(engine::Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
        });
    };
    for (const PlacedText& t : MenuTexts()) {
        const int menuInk = menuShot->CountNear(t.rect, t.ink, kInkTolerance);
        const int stillInked = raceShot->Count(t.rect, [&](engine::Color32 c, int x, int y) {
            return Picture::ChannelDistance(c, t.ink) <= kInkTolerance &&
                   Picture::ChannelDistance(menuShot->At(x, y), t.ink) <= kInkTolerance && !underDisplayText(x, y);
        });
        // A text still shown keeps nearly all its strokes; a few pixels of the scenery may share the ink by chance.
        EXPECT_LT(stillInked, std::max(10, menuInk / 4)) << "\"" << t.text << "\" has gone";
    }
    // The screen's texts stand still while the race moves on: racers and scenery may share the ink's colour by
    // chance at 5 s, but not on the same pixels again at 20 s, as a text shown all race long would.
    const std::optional<Picture>& lateShot = LateRaceShot();
    ASSERT_TRUE(lateShot);
    const PlacedText instructions = Instructions();
    const auto inked = [&](engine::Color32 c) { return Picture::ChannelDistance(c, instructions.ink) <= kInkTolerance; };
    const int inkedAllRace = raceShot->Count(
        instructions.rect, [&](engine::Color32 c, int x, int y) { return inked(c) && inked(lateShot->At(x, y)); });
    EXPECT_LT(inkedAllRace, 10) << "a normal race shows no target-mode instructions";
}

// The race camera follows the racer down the slide: early in the race and well into it, the racer stands in the
// lower half of the picture.
TEST_F(WindowedScreenshotTest, TheCameraKeepsTheRacerInTheLowerHalfOfTheRace) {
    const engine::Rect lowerHalf{0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight) / 2.0f};
    for (const std::optional<Picture>* shot : {&RaceShot(), &LateRaceShot()}) {
        ASSERT_TRUE(*shot);
        EXPECT_GT((*shot)->Count(lowerHalf, RacerColoured), 500) << (shot == &RaceShot() ? "after 5 s" : "after 20 s");
    }
}

}  // namespace
