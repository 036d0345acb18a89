#include "apps/kestrune/app_options.h"

#include <charconv>

namespace {

bool ParseCount(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

}  // namespace

ParsedOptions ParseAppOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    AppOptions& o = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                parsed.error = arg + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else if (arg == "--frames") {
            const std::string* v = value();
            long frames = 0;
            if (!v) return parsed;
            if (!ParseCount(*v, frames)) {
                parsed.error = "--frames needs a whole number of frames, not \"" + *v + "\"";
                return parsed;
            }
            o.frames = frames;
        } else if (arg == "--screenshot" || arg == "--data-dir" || arg == "--channel") {
            const std::string* v = value();
            if (!v) return parsed;
            (arg == "--screenshot" ? o.screenshotPath : arg == "--data-dir" ? o.dataDir : o.channel) = *v;
        } else {
            parsed.error = "unknown option \"" + arg + "\"";
            return parsed;
        }
    }
    return parsed;
}

std::string AppUsage() {
    return "usage: kestrune [--headless] [--frames N] [--autoplay] [--screenshot FILE] [--data-dir DIR] "
           "[--channel NAME]\n";
}
