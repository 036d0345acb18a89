/*
 * Turns S3 operations into URLs and signed send options, and reads the store's XML answers; it
 * sends nothing itself. Get, delete and put options all pass through Signed, which needs the
 * payload hash up front. A caller asks RefusalOf first, sends the options with a URL, and then
 * gives the answer to AnswerError and, for a listing, to ReadListPage.
 */
#include "liveops/Config/AWS/s3_client.h"

#include <regex>

#include <fmt/format.h>

#include "engine/platform/digest.h"
#include "engine/platform/xml_reader.h"

namespace Pelmak::Config::AWS {

namespace {

// 2^31 - 1, so an answer body may hold 2147483647 bytes, one short of 2 GiB.
constexpr std::size_t kLargestObjectBytes = 0x7fffffff;

engine::HttpSendOptions Signed(const S3Client& client, std::string method, std::string payloadHash) {
    engine::HttpSendOptions options;
    options.method = std::move(method);
    // libcurl signs this header's value as the payload's hash; the store refuses a request without it.
    options.headers.emplace_back("x-amz-content-sha256", std::move(payloadHash));
    // Region "eu-west-1" gives "aws:amz:eu-west-1:s3": provider, signature scheme, region and
    // service.
    options.awsSigV4 = fmt::format("aws:amz:{}:s3", client.address.region());
    options.credentials = fmt::format("{}:{}", client.accessKey, client.secretKey);
    options.limits.maxBodyBytes = kLargestObjectBytes;
    return options;
}

bool HasDotSegment(const std::string& key) {
    std::size_t start = 0;
    while (true) {
        const auto slash = key.find('/', start);
        const std::string_view segment = std::string_view(key).substr(start, slash - start);
        // Only a whole segment counts: "a/../b" is refused, while "a/..b" and "a/b..c" pass.
        if (segment == "." || segment == "..") return true;
        if (slash == std::string::npos) return false;
        start = slash + 1;
    }
}

}  // namespace


std::string S3Client::ListUrl(const std::string& bucket, const std::string& prefix, const std::string& token) const {
    QueryParameters query = {{"list-type", "2"}, {"prefix", prefix}};
    // A size of zero or less leaves max-keys out, and the store then picks the page size.
    if (listPageSize > 0) query.emplace_back("max-keys", std::to_string(listPageSize));
    if (!token.empty()) query.emplace_back("continuation-token", token);
    return address.BucketUrl(bucket, std::move(query));
}

// A get carries no body, so the signed hash is that of empty content; the same goes for a delete.
engine::HttpSendOptions S3Client::GetOptions() const { return Signed(*this, "GET", engine::Sha256Hex("")); }

engine::HttpSendOptions S3Client::DeleteOptions() const { return Signed(*this, "DELETE", engine::Sha256Hex("")); }

std::optional<engine::HttpSendOptions> S3Client::PutFileOptions(const std::filesystem::path& file) const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    // The hash is taken now, but the options carry only the path, so the file must stay unchanged
    // until it has been sent.
    auto hash = engine::Sha256HexOfFile(file);
    if (!hash) return std::nullopt;
    auto options = Signed(*this, "PUT", std::move(*hash));
    options.headers.emplace_back("Content-Type", "application/octet-stream");
    options.headers.emplace_back("x-amz-acl", "public-read");
    options.bodyFile = file;
    return options;
}

std::string S3Client::RefusalOf(const std::string& bucket, const std::string& key) {
    // One character at each end and 1 to 61 between them make a name of 3 to 63 characters.
    static const std::regex bucketName("^[a-z0-9][a-z0-9.-]{1,61}[a-z0-9]$");
    if (!std::regex_match(bucket, bucketName)) return fmt::format("invalid bucket name {}", bucket);
    // libcurl resolves "." and ".." in a path, so such a key would name another object.
    if (HasDotSegment(key)) return fmt::format("invalid key {}", key);
    return {};
}

std::string AnswerError(const engine::HttpRequest& answer) {
    if (answer.error().empty()) return {};
    std::string code;
    // A message is returned at once, while a code is only kept, since a message may still follow
    // it. A body that is not XML or has neither leaves the transfer's own error.
    if (const auto leaves = engine::ReadXmlLeaves(answer.BodyText())) {
        for (const auto& leaf : *leaves) {
            if (leaf.path == "Error/Message" && !leaf.text.empty()) return leaf.text;
            if (leaf.path == "Error/Code") code = leaf.text;
        }
    }
    return code.empty() ? answer.error() : code;
}

std::optional<ListPage> ReadListPage(const std::string& xml) {
    const auto leaves = engine::ReadXmlLeaves(xml);
    if (!leaves) return std::nullopt;
    ListPage page;
    bool truncated = false;
    for (const auto& leaf : *leaves) {
        if (leaf.path == "ListBucketResult/Contents/Key") page.keys.push_back(leaf.text);
        if (leaf.path == "ListBucketResult/IsTruncated") truncated = leaf.text == "true";
        if (leaf.path == "ListBucketResult/NextContinuationToken") page.nextToken = leaf.text;
    }
    // Done after the loop because the flag and the token may come in either order. An empty token
    // is what ends the caller's paging.
    if (!truncated) page.nextToken.clear();
    return page;
}

}  // namespace Pelmak::Config::AWS
