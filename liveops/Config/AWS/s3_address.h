#pragma once
// Where an object-store request goes and how its path and query are written. libcurl signs the path and the
// query exactly as they stand, so both are written here in the signature's canonical form: every key segment
// and query part percent-encoded but for the unreserved characters, and the query sorted by name.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Pelmak::Config::AWS {

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

class S3Address {
public:
    // An empty endpoint is the region's public address; otherwise a path-style base such as a local store.
    S3Address(std::string region, std::string endpoint);

    const std::string& region() const { return m_Region; }
    std::string ObjectUrl(std::string_view bucket, std::string_view key) const;
    std::string BucketUrl(std::string_view bucket, QueryParameters query) const;

    // Each "/"-separated segment encoded on its own, so the slashes stay.
    static std::string EncodeKey(std::string_view key);
    static std::string CanonicalQuery(QueryParameters query);

private:
    std::string m_Region;
    std::string m_Base;
};

// The region names the object store publishes.
bool IsKnownS3Region(std::string_view region);

}  // namespace Pelmak::Config::AWS
