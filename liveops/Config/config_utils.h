#pragma once
// The configuration package's file names and addresses by version, the record types of the model, and the
// conversion of a value's text by its type text.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "liveops/Config/config_admin_model.h"
#include "liveops/support/record_type.h"

namespace Pelmak::Config {

class ConfigUtils {
public:
    // Where the editing tools keep the settings asset.
    static constexpr std::string_view ConfigModelUri = "Assets/Config/Resources/ConfigAdminModel.asset";
    static constexpr std::string_view S3ConfigFileUri = "config/config_{0}.dat";
    static constexpr std::string_view S3ConfigModelFileUri = "config_model/config_model_{0}.dat";
    static constexpr std::string_view S3ConfigModelVariantPath = "config_model/variants/";
    static constexpr std::string_view ResourceName = "ConfigAdminModel";

    // The data folder is the tools' (the packaged Data folder here); the packaged folder is read-only; the
    // persistent folder is the writable per-user one.
    static std::filesystem::path EditorConfigFileUri();
    static std::filesystem::path EditorConfigModelPath();
    static std::filesystem::path EditorConfigModelFileUri();
    static std::filesystem::path StreamingAssetConfigPath();
    static std::filesystem::path StreamingAssetConfigModePath();
    static std::filesystem::path StreamingAssetConfigFileUri();
    static std::filesystem::path StreamingAssetConfigModeFileUri();
    static std::filesystem::path ConfigModelClassPath();
    static std::filesystem::path ConfigModelClassTemplateFileUri();
    static std::filesystem::path ConfigCachePath();
    static std::filesystem::path ConfigModelCachePath();
    static std::filesystem::path CachedConfigFileUri();
    static std::filesystem::path CachedConfigModelFileUri();

    static std::filesystem::path GetEditorConfigFileUri(int version);
    static std::filesystem::path GetEditorConfigModelPath(int version);
    static std::filesystem::path GetEditorConfigModelFileUri(int version);
    static std::filesystem::path GetStreamingAssetConfigFileUri(int version);
    static std::filesystem::path GetStreamingAssetConfigModelFileUri(int version);
    static std::string GetS3ConfigFileUri(int version);
    static std::string GetS3ConfigModelFileUri(int version);
    static std::string GetS3ConfigModelVariantFileUri(std::string_view name);
    static std::filesystem::path GetCachedConfigFileUri(int version);
    static std::filesystem::path GetCachedConfigModelFileUri(int version);

    // {0} and {1} replaced by the texts. Not a format call: a user's folder may hold braces of its own.
    static std::string ReplacePlaceholders(std::string_view pattern, std::string_view zero, std::string_view one);
    // {0}, {1}, ... replaced by the texts in one pass, so a text's own braces stay as they are.
    static std::string ReplacePlaceholders(std::string_view pattern, std::initializer_list<std::string_view> values);

    // The packaged settings asset; nothing when it is absent or not such a document.
    static std::optional<ConfigAdminModel> LoadRuntimeConfigModel();

    // Every record type of the model, and one by its full name ("Pelmak.Config.Model.CMShopItem").
    static std::span<const Records::RecordType* const> RecordTypes();
    static const Records::RecordType* FindRecordType(std::string_view fullName);
    // The A/B tables' record types: groups, values, overrides.
    static std::span<const Records::RecordType* const> ABTTypes();
    // Whether a field of this kind refers to records.
    static bool IsIConfigModelAssignableFromType(Records::FieldKind kind);

    // "bool" (any letter case of true or false), "int" and "float" (in the device's culture) parse the text;
    // any other type text keeps it. A text that does not parse gives the kind's zero with `validParse` false
    // and a warning.
    static Records::Value GetConfigTypedValue(std::string_view type, const std::string& stringValue, bool& validParse);

    // The spreadsheet cell text of a record field's value: arrays comma-joined, references as their ids. A value
    // that is not what the flags say gives "" with a warning.
    static std::string FieldToStringValue(const Records::Value& value, bool isArray, bool isIConfigModelReference);
};

}  // namespace Pelmak::Config
