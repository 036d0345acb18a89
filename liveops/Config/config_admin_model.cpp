/*
 * Turns the settings JSON into a ConfigAdminModel. FromJson reads the top-level members and then
 * the profiles one by one through Read, which leaves a default in place where the document is
 * silent. Profile later picks one of the profiles by index.
 */
#include "liveops/Config/config_admin_model.h"

#include "engine/platform/json_reader.h"

namespace Pelmak::Config {

namespace {

using Json = nlohmann::ordered_json;

// A missing or null member leaves out as it was, so a null ConfigVersion stays 0. A value of the
// wrong kind, such as text for a number, throws, and FromJson catches it.
template <typename T>
void Read(const Json& object, const char* name, T& out) {
    const auto found = object.find(name);
    if (found != object.end() && !found->is_null()) out = found->get<T>();
}

ConfigProfile ProfileFrom(const Json& object) {
    ConfigProfile profile;
    Read(object, "Id", profile.Id);
    Read(object, "ConfigSpreadsheetId", profile.ConfigSpreadsheetId);
    Read(object, "ConfigModelSpreadsheetId", profile.ConfigModelSpreadsheetId);
    Read(object, "GoogleSpreadsheetCredentialFileUri", profile.GoogleSpreadsheetCredentialFileUri);
    Read(object, "S3Bucket", profile.S3Bucket);
    Read(object, "S3BucketRegionEndPoint", profile.S3BucketRegionEndPoint);
    Read(object, "S3CredentialFileUri", profile.S3CredentialFileUri);
    Read(object, "S3RuntimeCredentialFileUri", profile.S3RuntimeCredentialFileUri);
    Read(object, "S3Endpoint", profile.S3Endpoint);
    return profile;
}

}  // namespace

const ConfigProfile* ConfigAdminModel::Profile() const {
    if (ProfileIndex < 0 || static_cast<std::size_t>(ProfileIndex) >= Profiles.size()) return nullptr;
    // The pointer leads into Profiles, so it ends with the model or with a change to that vector.
    return &Profiles[static_cast<std::size_t>(ProfileIndex)];
}

std::optional<ConfigAdminModel> ConfigAdminModel::FromJson(std::string_view text) {
    const auto document = engine::ParseJson(text);
    if (!document || !document->is_object()) return std::nullopt;
    ConfigAdminModel model;
    try {
        Read(*document, "Advanced", model.Advanced);
        Read(*document, "ConfigUri", model.ConfigUri);
        Read(*document, "ConfigFallbackUri", model.ConfigFallbackUri);
        Read(*document, "ConfigMaxVersion", model.ConfigMaxVersion);
        Read(*document, "ConfigVersion", model.ConfigVersion);
        Read(*document, "ConfigModelMaxVersion", model.ConfigModelMaxVersion);
        Read(*document, "UseLocalConfig", model.UseLocalConfig);
        Read(*document, "UseLocalConfigModel", model.UseLocalConfigModel);
        Read(*document, "ProfileIndex", model.ProfileIndex);
        if (const auto profiles = document->find("Profiles"); profiles != document->end() && profiles->is_array()) {
            for (const Json& profile : *profiles) {
                // Entries that are not objects are skipped and take no place: with null first and
                // a profile second, ProfileIndex 0 names that profile.
                if (profile.is_object()) model.Profiles.push_back(ProfileFrom(profile));
            }
        }
    } catch (const Json::exception&) {
        // One member of the wrong kind discards the whole model, so no half-read settings get out.
        return std::nullopt;
    }
    return model;
}

}  // namespace Pelmak::Config
