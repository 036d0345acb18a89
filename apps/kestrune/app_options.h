#pragma once
// The command line of the game executable.

#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    std::optional<long> frames;       // stop after this many frames
    bool autoplay = false;            // scripted touch plays whole races
    std::string screenshotPath;       // written after the last frame
    std::string dataDir;              // persistent folder; empty: the per-user default
    std::string channel = "desktop";  // what the channel service reports
    bool marketing = false;           // a capture build for promotional videos
    std::string bonusMode;            // "endless", "target" or "bowling": launched whenever the menu is ready
    // The development app's own.
    bool console = false;             // open the model console once the menu is up
    std::string scene;                // start this scene in place of the game; empty: the game
    bool captureIcons = false;        // photograph the racer models into the data folder, then quit
};

// The game itself, or the development app with the tools and their options.
enum class AppFlavour { Game, Development };

// Options from argv; an error text naming the option for anything it does not understand: an unknown option, or
// a value that is missing, empty, itself an option or out of range.
struct ParsedOptions {
    AppOptions options;
    std::string error;
    bool help = false;
};

ParsedOptions ParseAppOptions(const std::vector<std::string>& arguments, AppFlavour flavour = AppFlavour::Game);
// The one-line synopsis, printed with every command-line error.
std::string AppUsage(AppFlavour flavour = AppFlavour::Game);
// The synopsis and a line for each option (--help).
std::string AppHelp(AppFlavour flavour = AppFlavour::Game);
// "kestrune" or "kestrune-dev".
const char* ProgramName(AppFlavour flavour);
