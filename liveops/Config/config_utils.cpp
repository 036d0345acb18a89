/*
 * Builds the locations of the versioned configuration documents, lists the record types and
 * converts values to and from text. Locations are made in two steps: the methods without a version
 * join folders and file patterns, and the Get methods pass the result through WithVersion to fill
 * in the number. The type lists are static arrays, so the spans handed out stay valid while the
 * program runs. The two conversions answer a mismatch with a logged warning and a fallback value.
 */
#include "liveops/Config/config_utils.h"

#include <array>
#include <charconv>

#include "engine/core/log.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/culture.h"
#include "engine/platform/resources.h"
#include "liveops/Config/cm_abt_group.h"
#include "liveops/Config/cm_abt_override.h"
#include "liveops/Config/cm_abt_value.h"
#include "liveops/Config/cm_achievement.h"
#include "liveops/Config/cm_chest_reward.h"
#include "liveops/Config/cm_config_value.h"
#include "liveops/Config/cm_daily_reward.h"
#include "liveops/Config/cm_entity.h"
#include "liveops/Config/cm_environments.h"
#include "liveops/Config/cm_reward.h"
#include "liveops/Config/cm_shop_item.h"
#include "liveops/Config/cm_shop_item_incremental_cost.h"
#include "liveops/Config/cm_wheel_reward.h"
#include "liveops/support/value_conversion.h"

namespace Pelmak::Config {

namespace {

using engine::AppFolders;
using std::filesystem::path;

// The same number goes to {0} and {1}, so a pattern may use either or both. With version 7,
// "ConfigModel/{0}/config_model_{1}.json" becomes "ConfigModel/7/config_model_7.json".
std::string WithVersion(std::string_view pattern, int version) {
    const std::string number = std::to_string(version);
    return ConfigUtils::ReplacePlaceholders(pattern, number, number);
}

path DataFolder() { return AppFolders::PackagedPath(); }

constexpr std::string_view kEditorConfigFile = "Config/Editor/Data/Config/config_{0}.json";
constexpr std::string_view kEditorConfigModelPath = "Config/Editor/Data/ConfigModel/{0}/";
constexpr std::string_view kConfigModelFile = "config_model_{0}.json";
// This name is joined below a folder that already uses {0}, and its own number is {1}. Filling it
// needs two texts; with one, {1} would stay in the path.
constexpr std::string_view kEditorConfigModelFile = "config_model_{1}.json";
constexpr std::string_view kConfigFile = "config_{0}.json";

}  // namespace

// The file locations below, and the editor's model folder, are still patterns with a placeholder
// in them. Open a file only through the matching Get method.
path ConfigUtils::EditorConfigFileUri() { return DataFolder() / kEditorConfigFile; }
path ConfigUtils::EditorConfigModelPath() { return DataFolder() / kEditorConfigModelPath; }
path ConfigUtils::EditorConfigModelFileUri() { return EditorConfigModelPath() / kEditorConfigModelFile; }
path ConfigUtils::StreamingAssetConfigPath() { return AppFolders::PackagedPath() / "Config/"; }
path ConfigUtils::StreamingAssetConfigModePath() { return AppFolders::PackagedPath() / "ConfigModel/"; }
path ConfigUtils::StreamingAssetConfigFileUri() { return StreamingAssetConfigPath() / kConfigFile; }
path ConfigUtils::StreamingAssetConfigModeFileUri() { return StreamingAssetConfigModePath() / kConfigModelFile; }
path ConfigUtils::ConfigModelClassPath() { return DataFolder() / "Pelmak/Config/Model/User/"; }
path ConfigUtils::ConfigModelClassTemplateFileUri() {
    return DataFolder() / "Config/Editor/Data/modelClassTemplate.txt";
}
path ConfigUtils::ConfigCachePath() { return AppFolders::PersistentPath() / "ConfigCache"; }
path ConfigUtils::ConfigModelCachePath() { return AppFolders::PersistentPath() / "ConfigModelCache"; }
path ConfigUtils::CachedConfigFileUri() { return ConfigCachePath() / kConfigFile; }
// The model's cache lies in the configuration's cache folder too.
path ConfigUtils::CachedConfigModelFileUri() { return ConfigCachePath() / kConfigModelFile; }

// Replacement works on text, so the path is turned into a string and back.
path ConfigUtils::GetEditorConfigFileUri(int v) { return WithVersion(EditorConfigFileUri().string(), v); }
path ConfigUtils::GetEditorConfigModelPath(int v) { return WithVersion(EditorConfigModelPath().string(), v); }
path ConfigUtils::GetEditorConfigModelFileUri(int v) { return WithVersion(EditorConfigModelFileUri().string(), v); }
path ConfigUtils::GetStreamingAssetConfigFileUri(int v) {
    return WithVersion(StreamingAssetConfigFileUri().string(), v);
}
path ConfigUtils::GetStreamingAssetConfigModelFileUri(int v) {
    return WithVersion(StreamingAssetConfigModeFileUri().string(), v);
}
// The result is a relative address such as "config/config_7.dat"; no host is added here.
std::string ConfigUtils::GetS3ConfigFileUri(int v) { return WithVersion(S3ConfigFileUri, v); }
std::string ConfigUtils::GetS3ConfigModelFileUri(int v) { return WithVersion(S3ConfigModelFileUri, v); }
// The name is appended as it stands, without a version or an extension, so it must already be the
// complete file name.
std::string ConfigUtils::GetS3ConfigModelVariantFileUri(std::string_view name) {
    return std::string(S3ConfigModelVariantPath) + std::string(name);
}
path ConfigUtils::GetCachedConfigFileUri(int v) { return WithVersion(CachedConfigFileUri().string(), v); }
path ConfigUtils::GetCachedConfigModelFileUri(int v) { return WithVersion(CachedConfigModelFileUri().string(), v); }

std::string ConfigUtils::ReplacePlaceholders(std::string_view pattern, std::string_view zero, std::string_view one) {
    return ReplacePlaceholders(pattern, {zero, one});
}

// Copies the pattern from left to right and swaps in a text wherever a valid placeholder starts.
// Only the pattern is scanned, never the output, so a "{1}" inside an inserted text is not
// replaced. An unknown placeholder stays: "{b}{0}" with "7" gives "{b}7".
std::string ConfigUtils::ReplacePlaceholders(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
        const std::string_view inside = close == std::string_view::npos ? "" : pattern.substr(at + 1, close - at - 1);
        std::size_t index = 0;
        // The inside must be one or two characters, be read to its end as a number, and be below
        // the count of texts. So "{1x}" and "{}" stay, as does "{2}" when two texts are given. The
        // length limit also keeps the number far from overflow.
        const bool placeholder = !inside.empty() && inside.size() < 3 &&
                                 std::from_chars(inside.data(), inside.data() + inside.size(), index).ptr ==
                                     inside.data() + inside.size() &&
                                 index < values.size();
        if (placeholder) {
            text += values.begin()[index];
            at = close + 1;
        } else {
            // Only one character is copied, not the whole brace group, so a placeholder that
            // starts further in is still found: "{{0}" with "7" gives "{7".
            text += pattern[at++];
        }
    }
    return text;
}

// The settings are parsed again on each call; no result is kept here.
std::optional<ConfigAdminModel> ConfigUtils::LoadRuntimeConfigModel() {
    const auto text = engine::Resources::LoadText(ResourceName);
    if (!text) return std::nullopt;
    return ConfigAdminModel::FromJson(*text);
}

std::span<const Records::RecordType* const> ConfigUtils::RecordTypes() {
    using namespace Model;
    // The size must match the entries. Too many do not compile, but too few leave null pointers at
    // the end, which FindRecordType would dereference.
    static const std::array<const Records::RecordType*, 13> types = {
        &CMConfigValue::StaticType(),  &CMShopItem::StaticType(),    &CMShopItemIncrementalCost::StaticType(),
        &CMAchievement::StaticType(),  &CMChestReward::StaticType(), &CMDailyReward::StaticType(),
        &CMEnvironments::StaticType(), &CMReward::StaticType(),      &CMWheelReward::StaticType(),
        &CMABTGroup::StaticType(),     &CMABTValue::StaticType(),    &CMABTOverride::StaticType(),
        &CMEntity::StaticType()};
    return types;
}

// Walks the list and compares the whole name exactly, letter case included; an unknown name gives
// null, which the caller must test.
const Records::RecordType* ConfigUtils::FindRecordType(std::string_view fullName) {
    for (const Records::RecordType* type : RecordTypes()) {
        if (type->fullName() == fullName) return type;
    }
    return nullptr;
}

std::span<const Records::RecordType* const> ConfigUtils::ABTTypes() {
    using namespace Model;
    // These three are also in RecordTypes, and a new A/B type has to be entered in both lists.
    static const std::array<const Records::RecordType*, 3> types = {
        &CMABTGroup::StaticType(), &CMABTValue::StaticType(), &CMABTOverride::StaticType()};
    return types;
}

bool ConfigUtils::IsIConfigModelAssignableFromType(Records::FieldKind kind) { return Records::IsReference(kind); }

Records::Value ConfigUtils::GetConfigTypedValue(std::string_view type, const std::string& stringValue,
                                                bool& validParse) {
    validParse = true;
    // Kept apart from `zero` so that a parsed 0 or false differs from a failure: "0" as "int"
    // gives 0 with validParse true, while "abc" gives 0 with validParse false.
    std::optional<Records::Value> typed;
    // Set to the alternative of the requested type, so a failed parse still returns a bool, int or
    // float and not an empty value.
    Records::Value zero;
    if (type == "bool") {
        zero = false;
        if (auto parsed = Records::ParseBool(stringValue)) typed = *parsed;
    } else if (type == "int") {
        zero = 0;
        if (auto parsed = engine::Culture::Current()->ParseInt(stringValue)) typed = *parsed;
    } else if (type == "float") {
        zero = 0.0f;
        if (auto parsed = engine::Culture::Current()->ParseFloat(stringValue)) typed = *parsed;
    } else {
        // The type text is compared exactly, so "Int" or "int[]" also ends here and the text is
        // returned unparsed, with validParse true.
        return stringValue;
    }
    if (typed) return *typed;
    validParse = false;
    engine::Log::Warning("[ConfigUtils.GetConfigTypedValue] stringValue " + stringValue + " is not of type " +
                         std::string(type));
    return zero;
}

// The flags choose the route and the value is then checked against them; only a plain scalar is
// converted without a check.
std::string ConfigUtils::FieldToStringValue(const Records::Value& value, bool isArray, bool isIConfigModelReference) {
    constexpr const char* kNotArray = "[ConfigUtils.ToStringValue] value marked as array was not array";
    if (!isIConfigModelReference) {
        if (!isArray) return Records::ToText(value);
        const auto kind = Records::KindOf(value);
        // An array of references is refused here, since it needs the reference flag to be written.
        if (kind && Records::IsArray(*kind) && !Records::IsReference(*kind)) return Records::ToText(value);
        engine::Log::Warning(kNotArray);
        return {};
    }
    // A value holding the variant's first alternative returns "" before the checks below, so it
    // logs no warning.
    if (value.index() == 0) return {};
    if (isArray) {
        const auto* records = std::get_if<std::vector<Records::RecordPtr>>(&value);
        if (!records) {
            engine::Log::Warning(kNotArray);
            return {};
        }
        std::string ids;
        for (const auto& record : *records) {
            // Null records are skipped and the comma is added only once there is text, so the ids
            // a, null, b give "a,b".
            if (record) ids += (ids.empty() ? "" : ",") + Records::ToText(Records::Value(record));
        }
        return ids;
    }
    if (!std::holds_alternative<Records::RecordPtr>(value)) {
        engine::Log::Warning(
            "[ConfigUtils.ToStringValue] value marked as config model reference was not config model reference");
        return {};
    }
    return Records::ToText(value);
}

}  // namespace Pelmak::Config
