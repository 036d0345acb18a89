#pragma once
// The configuration package's settings asset: which configuration version the game loads, where from, and the
// object-store and spreadsheet profiles of the tools. Packaged as the JSON resource "ConfigAdminModel".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmak::Config {

// Credential fields are paths of files the tools read, never the credentials themselves.
struct ConfigProfile {
    std::string Id;
    std::string ConfigSpreadsheetId;
    std::string ConfigModelSpreadsheetId;
    std::string GoogleSpreadsheetCredentialFileUri;
    std::string S3Bucket;
    std::string S3BucketRegionEndPoint;
    std::string S3CredentialFileUri;
    std::string S3RuntimeCredentialFileUri;
    // A path-style object-store address in place of the region's public one (a local store); empty for the public.
    std::string S3Endpoint;
};

struct ConfigAdminModel {
    bool Advanced = false;
    // {0} = bucket, {1} = version. A deployment sets its own hosts here.
    std::string ConfigUri;
    std::string ConfigFallbackUri;
    int ConfigMaxVersion = 0;
    int ConfigVersion = 0;
    int ConfigModelMaxVersion = 0;
    bool UseLocalConfig = false;
    bool UseLocalConfigModel = false;
    std::vector<ConfigProfile> Profiles;
    int ProfileIndex = 0;

    // The profile at ProfileIndex, or none when the index names no profile.
    const ConfigProfile* Profile() const;

    // Nothing when the text is not such a document.
    static std::optional<ConfigAdminModel> FromJson(std::string_view text);
};

}  // namespace Pelmak::Config
