/*
 * Judges an A/B group row against the present state of the game and device. CheckActive tests the
 * switch, then the dates through WithinDates, then the configuration version and last the UTC
 * offset; CheckUser tests language and then platform. The first failed test ends the check with
 * false, and the reason is logged if verbose is set. Nothing is stored between calls, so an answer
 * can change with the clock or the version. ConfigManager must have its version before CheckActive
 * is called.
 */
#include "liveops/Config/cm_abt_group.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/date_time.h"
#include "engine/platform/device.h"
#include "liveops/Config/config_manager.h"

namespace Pelmak::Config::Model {

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values, which would be undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Only the entries are lowered here, so name must come in lower case already: an entry "EN"
// matches "en", but a name "EN" would match nothing.
bool ListAdmits(const std::vector<std::string>& entries, const std::string& name) {
    return std::any_of(entries.begin(), entries.end(),
                       [&name](const std::string& entry) { return Lower(entry) == name; });
}

void Say(bool verbose, const std::string& line) {
    if (verbose) engine::Log::Info(line);
}

}  // namespace

bool CMABTGroup::CheckActive(bool verbose) const {
    if (!active) {
        Say(verbose, "[CMABTGroup.CheckActive] group " + id + " is not active");
        return false;
    }
    if (!WithinDates(verbose)) return false;
    const int version = ConfigManager::Version();
    // Both ends are inside the range: with 3 and 5, versions 3, 4 and 5 pass. A maximum of 0 is a
    // real limit and shuts out version 1 and up.
    if (version < minConfigVersion || version > maxConfigVersion) {
        Say(verbose, fmt::format("[CMABTGroup.CheckActive] config version {0} is not within group {1} version range",
                                 version, id));
        return false;
    }
    if (!filterTimeZone) return true;
    // Kept as a fraction because some zones are not on the full hour: 19800 seconds give 5.5,
    // which passes a range of 5 to 6 but fails 5 to 5.
    const double offsetHours = static_cast<double>(engine::Clock::UtcOffset().count()) / 3600.0;
    if (offsetHours < minTimeZone || offsetHours > maxTimeZone) {
        Say(verbose, fmt::format("[CMABTGroup.CheckActive] user time zone {0} is not within group {1} time zone range",
                                 offsetHours, id));
        return false;
    }
    return true;
}

bool CMABTGroup::WithinDates(bool verbose) const {
    const auto now = engine::Clock::UtcNow();
    for (const bool start : {true, false}) {
        const std::string& text = start ? startDate : endDate;
        // An empty date leaves that side of the range open.
        if (text.empty()) continue;
        const auto bound = engine::DateTime::Parse(text);
        if (!bound) {
            engine::Log::Warning("[CMABTGroup.CheckActive] group " + id + " date " + text +
                                 " does not read as a date, group inactive");
            return false;
        }
        // The bound's clock reading against the UTC clock reading, as the dates are written in UTC.
        if (start && now.Ticks() < bound->Ticks()) {
            Say(verbose, "[CMABTGroup.CheckActive] group " + id + " start date " + text + " is in the future");
            return false;
        }
        // A moment equal to either date still counts as inside.
        if (!start && now.Ticks() > bound->Ticks()) {
            Say(verbose, "[CMABTGroup.CheckActive] group " + id + " end date " + text + " is in the past");
            return false;
        }
    }
    return true;
}

bool CMABTGroup::CheckUser(bool verbose) const {
    if (!languages.empty()) {
        const std::string language = Lower(engine::Device::SystemLanguageName());
        if (!ListAdmits(languages, language)) {
            Say(verbose,
                "[CMABTGroup.CheckUser] user language " + language + " is not in group " + id + " language list");
            return false;
        }
    }
    if (!platforms.empty()) {
        const std::string platform = Lower(engine::Device::Platform());
        if (!ListAdmits(platforms, platform)) {
            Say(verbose,
                "[CMABTGroup.CheckUser] user platform " + platform + " is not in group " + id + " platform list");
            return false;
        }
    }
    return true;
}

std::vector<Records::MethodInfo> CMABTGroup::RecordMethods() {
    using Records::FieldKind;
    using Records::Value;
    auto method = [](std::string name, bool (CMABTGroup::*test)(bool) const) {
        return Records::MethodInfo{
            std::move(name),
            {{FieldKind::Bool, Value(false)}},
            [test](Records::Record& record, const std::vector<Value>& arguments) {
                // Neither the cast nor the index is checked: the record must be a CMABTGroup and
                // the first argument a bool.
                return Value((static_cast<CMABTGroup&>(record).*test)(std::get<bool>(arguments[0])));
            }};
    };
    return {method("CheckActive", &CMABTGroup::CheckActive), method("CheckUser", &CMABTGroup::CheckUser)};
}

}  // namespace Pelmak::Config::Model
