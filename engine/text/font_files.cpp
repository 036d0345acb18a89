/*
 * Settles three font requests one by one against a single fontconfig configuration. For each, Find
 * takes the answer from Match if it names a file, and otherwise tests the fixed path in the
 * request. A request that fails both ways gives an empty entry and does not affect the others. If
 * no configuration could be loaded, only the fixed paths are tried.
 */
#include "engine/text/font_files.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

struct FamilyRequest {
    const char* family;
    bool bold;
    const char* wellKnownPath;
};

constexpr FamilyRequest kRegular{"DejaVu Sans", false, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
constexpr FamilyRequest kBold{"DejaVu Sans", true, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
constexpr FamilyRequest kFallback{"WenQuanYi Micro Hei", false, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
// Match owns both the pattern it builds and the one fontconfig returns, so this frees them on each
// early return.
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// FcStrCmpIgnoreCase reads up to a terminating zero, which a string_view need not have, hence the
// temporary strings.
bool SameFamily(std::string_view a, std::string_view b) {
    return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(std::string(a).c_str()),
                              reinterpret_cast<const FcChar8*>(std::string(b).c_str())) == 0;
}

// fontconfig always answers with its closest font, so the answer only counts when it is the family (and
// weight) asked for: a substitute would hide the missing package and break the bold and CJK fallbacks.
FontFile Match(FcConfig* config, const FamilyRequest& request) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // FcFontMatch expects a pattern that has been through both substitutions: the configuration's
    // rules first, then defaults for whatever is still unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch) return {};

    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int weight = FC_WEIGHT_REGULAR;
    int index = 0;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return {};
    }
    // A match that states no weight keeps the regular default, so it can satisfy kRegular or
    // kFallback but not kBold.
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    if (!SameFamily(reinterpret_cast<const char*>(family), request.family)) return {};
    if ((weight >= FC_WEIGHT_BOLD) != request.bold) return {};
    // The file string belongs to the match pattern, which is freed on return; the path built here
    // holds its own copy.
    return {reinterpret_cast<const char*>(file), index};
}

FontFile Find(FcConfig* config, const FamilyRequest& request) {
    if (config) {
        FontFile found = Match(config, request);
        if (!found.path.empty()) return found;
    }
    std::error_code error;
    // With the error_code overload an unreadable or absent path yields false instead of throwing.
    if (std::filesystem::is_regular_file(request.wellKnownPath, error)) return {request.wellKnownPath, 0};
    return {};
}

}  // namespace

FontFiles FindDefaultFontFiles() {
    // A configuration of our own, destroyed after the look-up, keeps fontconfig's global state out of the
    // process.
    ConfigPtr config(FcInitLoadConfigAndFonts());
    return {Find(config.get(), kRegular), Find(config.get(), kBold), Find(config.get(), kFallback)};
}

}  // namespace engine
