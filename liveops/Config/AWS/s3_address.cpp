/*
 * Builds the request URLs of the object store. The constructor settles one base, and ObjectUrl and
 * BucketUrl append the bucket and then an encoded key or a sorted query to it. The region list
 * serves a separate name check, which the constructor does not make itself.
 */
#include "liveops/Config/AWS/s3_address.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/platform/percent_encoding.h"

namespace Pelmak::Config::AWS {

namespace {

constexpr std::array<std::string_view, 33> kRegions = {
    "af-south-1",     "ap-east-1",      "ap-northeast-1", "ap-northeast-2", "ap-northeast-3", "ap-south-1",
    "ap-south-2",     "ap-southeast-1", "ap-southeast-2", "ap-southeast-3", "ap-southeast-4", "ca-central-1",
    "cn-north-1",     "cn-northwest-1", "eu-central-1",   "eu-central-2",   "eu-north-1",     "eu-south-1",
    "eu-south-2",     "eu-west-1",      "eu-west-2",      "eu-west-3",      "il-central-1",   "me-central-1",
    "me-south-1",     "sa-east-1",      "us-east-1",      "us-east-2",      "us-gov-east-1",  "us-gov-west-1",
    "us-west-1",      "us-west-2",      "ca-west-1"};

// The URL formats add their own slash after the base, so one left here would be doubled.
std::string TrimmedSlash(std::string text) {
    while (!text.empty() && text.back() == '/') text.pop_back();
    return text;
}

}  // namespace

// The default base reads m_Region, not the parameter, which has been moved from by then; this
// needs m_Region to stay declared before m_Base.
S3Address::S3Address(std::string region, std::string endpoint)
    : m_Region(std::move(region)),
      m_Base(endpoint.empty() ? fmt::format("https://s3.{}.amazonaws.com", m_Region) : TrimmedSlash(std::move(endpoint))) {}

std::string S3Address::ObjectUrl(std::string_view bucket, std::string_view key) const {
    return fmt::format("{}/{}/{}", m_Base, engine::PercentEncode(bucket), EncodeKey(key));
}

std::string S3Address::BucketUrl(std::string_view bucket, QueryParameters query) const {
    return fmt::format("{}/{}?{}", m_Base, engine::PercentEncode(bucket), CanonicalQuery(std::move(query)));
}

std::string S3Address::EncodeKey(std::string_view key) {
    std::string encoded;
    std::size_t start = 0;
    while (true) {
        const auto slash = key.find('/', start);
        // In the last segment `slash` is npos, and substr cuts the oversized length to what
        // remains. "a b/c" becomes "a%20b/c", and an empty key gives an empty text.
        encoded += engine::PercentEncode(key.substr(start, slash - start));
        if (slash == std::string_view::npos) return encoded;
        encoded += '/';
        start = slash + 1;
    }
}

std::string S3Address::CanonicalQuery(QueryParameters query) {
    for (auto& [name, value] : query) {
        name = engine::PercentEncode(name);
        value = engine::PercentEncode(value);
    }
    // Sorted after encoding, because the order must hold for the encoded names; equal names are
    // ordered by value.
    std::sort(query.begin(), query.end());
    std::string text;
    for (const auto& [name, value] : query) text += fmt::format("{}{}={}", text.empty() ? "" : "&", name, value);
    return text;
}

bool IsKnownS3Region(std::string_view region) {
    return std::find(kRegions.begin(), kRegions.end(), region) != kRegions.end();
}

}  // namespace Pelmak::Config::AWS
