#pragma once
// The signed requests under S3Manager: what one listing page, get, put or delete sends, and the error text of
// an answer. Shared by the blocking and the asynchronous forms.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/http_client.h"
#include "liveops/Config/AWS/s3_address.h"

namespace Pelmak::Config::AWS {

struct ListPage {
    std::vector<std::string> keys;
    // Empty on the last page.
    std::string nextToken;
};

struct S3Client {
    std::string accessKey;
    std::string secretKey;
    S3Address address;
    int listPageSize = 0;

    std::string ListUrl(const std::string& bucket, const std::string& prefix, const std::string& token) const;
    engine::HttpSendOptions GetOptions() const;
    engine::HttpSendOptions DeleteOptions() const;
    // Nothing when the file cannot be read.
    std::optional<engine::HttpSendOptions> PutFileOptions(const std::filesystem::path& file) const;

    // Why a bucket or key is not sent, or empty.
    static std::string RefusalOf(const std::string& bucket, const std::string& key);
};

// The store's message for a refused request, else the transfer's error; empty for a success.
std::string AnswerError(const engine::HttpRequest& answer);
// Nothing when the answer is not a listing.
std::optional<ListPage> ReadListPage(const std::string& xml);

}  // namespace Pelmak::Config::AWS
