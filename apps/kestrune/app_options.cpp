/*
 * Parses the game's command line and builds its help, both from the kOptions table.
 * ParseAppOptions looks each word up there, sets flags itself, passes options with a value through
 * TakeValue and ApplyValue, and stops at the first error. The flavour decides which rows count, so
 * a development option given to the game reads as unknown. The table sets no fields: a new option
 * also needs a branch in ParseAppOptions if it is a flag, or in ApplyValue if it takes a value.
 */
#include "apps/kestrune/app_options.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

struct OptionHelp {
    const char* name;
    const char* value;  // "" for a flag
    const char* meaning;
    AppFlavour flavour = AppFlavour::Game;  // the development app takes every option, the game only its own
};

constexpr OptionHelp kOptions[] = {
    {"--headless", "", "run without a window, at a fixed 60 frames per second of game time"},
    {"--frames", "N", "stop after N frames"},
    {"--autoplay", "", "play whole races by scripted touch"},
    {"--screenshot", "FILE", "write the window's last frame to FILE as a PNG"},
    {"--data-dir", "DIR", "keep the saved progress in DIR (default: $XDG_DATA_HOME/kestrune)"},
    {"--channel", "NAME", "report NAME as the distribution channel (default: desktop)"},
    {"--marketing", "", "a capture build for promotional videos: the menu's marketing button stages the races"},
    {"--bonus-mode", "MODE", "launch the bonus mode MODE (endless, target, bowling) whenever the menu is ready"},
    {"--console", "", "open the model console once the menu is up, or at once in a --scene (F9 opens and closes it)",
     AppFlavour::Development},
    {"--scene", "NAME", "start the scene NAME (TestApp, ConfigDemoApp) in place of the game", AppFlavour::Development},
    {"--capture-icons", "DIR", "write one PNG icon per skin into DIR/Img/CharacterIcons/, then quit (needs a window)",
     AppFlavour::Development},
    {"--help", "", "print this help and exit"},
};

// Must match the name the scene is registered under, as RunGame refuses a scene the registry
// lacks.
constexpr const char* kIconCaptureScene = "IconCapture";

bool Offered(const OptionHelp& option, AppFlavour flavour) {
    return option.flavour == AppFlavour::Game || flavour == AppFlavour::Development;
}

const OptionHelp* FindOption(const std::string& name, AppFlavour flavour) {
    for (const OptionHelp& option : kOptions) {
        if (name == option.name && Offered(option, flavour)) return &option;
    }
    return nullptr;
}

// "-h" is the one short option; any other text starting with "--" was meant as an option too.
bool LooksLikeOption(const std::string& text) { return text == "-h" || text.rfind("--", 0) == 0; }

// The value after arguments[i], which it consumes; nullptr, with the error set, when there is no usable one.
const std::string* TakeValue(const std::vector<std::string>& arguments, std::size_t& i, const OptionHelp& option,
                             std::string& error) {
    const std::string needs = std::string(option.name) + " needs a value (" + option.value + ")";
    if (i + 1 >= arguments.size()) {
        error = needs;
        return nullptr;
    }
    const std::string& value = arguments[++i];
    if (value.empty()) {
        error = needs + ", not an empty text";
    } else if (LooksLikeOption(value)) {
        // "-5" does not look like an option, so "--frames -5" gets past this test and is refused
        // by ParseCount instead.
        error = needs + ", not the option \"" + value + "\"";
    }
    // The error must be empty on entry, or a good value would be turned down; the loop in
    // ParseAppOptions sees to that by stopping at the first error. The pointer refers into
    // arguments.
    return error.empty() ? &value : nullptr;
}

bool ParseCount(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The text must be used up to its end, so "12x" fails on ptr, "-1" on the sign test, and a
    // number too large for a long on ec. 0 passes and means no frames at all.
    return ec == std::errc() && ptr == end && out >= 0;
}

// An error text, or "" once the value is in the options.
std::string ApplyValue(const std::string& name, const std::string& value, AppOptions& options) {
    if (name == "--frames") {
        long frames = 0;
        if (!ParseCount(value, frames)) {
            return "--frames needs a whole number of frames from 0 to " +
                   std::to_string(std::numeric_limits<long>::max()) + ", not \"" + value + "\"";
        }
        options.frames = frames;
    } else if (name == "--screenshot") {
        options.screenshotPath = value;
    } else if (name == "--data-dir") {
        options.dataDir = value;
    } else if (name == "--bonus-mode") {
        if (value != "endless" && value != "target" && value != "bowling") {
            return "--bonus-mode needs endless, target or bowling, not \"" + value + "\"";
        }
        options.bonusMode = value;
    } else if (name == "--scene") {
        options.scene = value;
    } else if (name == "--capture-icons") {
        // One option sets three fields: the capture switch, the folder that receives the icons,
        // and the scene to start.
        options.captureIcons = true;
        options.dataDir = value;
        options.scene = kIconCaptureScene;
    } else {
        // The remaining name is --channel; a value option without its own branch above would
        // overwrite the channel.
        options.channel = value;
    }
    return {};
}

// "--frames N", "--headless".
std::string Synopsis(const OptionHelp& option) {
    return *option.value ? std::string(option.name) + " " + option.value : std::string(option.name);
}

}  // namespace

const char* ProgramName(AppFlavour flavour) { return flavour == AppFlavour::Development ? "kestrune-dev" : "kestrune"; }

ParsedOptions ParseAppOptions(const std::vector<std::string>& arguments, AppFlavour flavour) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
        const std::string name = arguments[i] == "-h" ? "--help" : arguments[i];
        const OptionHelp* option = FindOption(name, flavour);
        if (!option) {
            parsed.error = "unknown option \"" + arguments[i] + "\"";
        } else if (name == "--help") {
            // Parsing goes on after --help, and RunGame tests help before the error, so "--help
            // --bogus" prints the help. In "--bogus --help" the loop ends before help is set, and
            // the error is shown.
            parsed.help = true;
        } else if (name == "--headless") {
            parsed.options.headless = true;
        } else if (name == "--autoplay") {
            parsed.options.autoplay = true;
        } else if (name == "--marketing") {
            parsed.options.marketing = true;
        } else if (name == "--console") {
            parsed.options.console = true;
        } else if (const std::string* value = TakeValue(arguments, i, *option, parsed.error)) {
            // An empty result keeps the loop going. When TakeValue returns nullptr it has set the
            // error itself, and this line is skipped.
            parsed.error = ApplyValue(name, *value, parsed.options);
        }
    }
    // Checked after the loop because the two options may come in either order.
    if (parsed.error.empty() && parsed.options.captureIcons && parsed.options.headless) {
        parsed.error = "--capture-icons photographs what the window draws; it cannot run with --headless";
    }
    return parsed;
}

std::string AppUsage(AppFlavour flavour) {
    std::string usage = std::string("usage: ") + ProgramName(flavour);
    for (const OptionHelp& option : kOptions) {
        if (Offered(option, flavour)) usage += " [" + Synopsis(option) + "]";
    }
    return usage + "\n";
}

std::string AppHelp(AppFlavour flavour) {
    std::size_t width = 0;
    // The width is taken over every row, offered or not, so both flavours align alike: the
    // longest, "--capture-icons DIR", has 19 characters, and each synopsis is padded to 21.
    for (const OptionHelp& option : kOptions) width = std::max(width, Synopsis(option).size());
    std::string help = AppUsage(flavour);
    for (const OptionHelp& option : kOptions) {
        if (!Offered(option, flavour)) continue;
        std::string synopsis = Synopsis(option);
        synopsis.resize(width + 2, ' ');
        help += "  " + synopsis + option.meaning + "\n";
    }
    return help;
}
