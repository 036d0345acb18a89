/*
 * Runs S3 listings, downloads, uploads and deletes for S3Manager, whose methods are thin wrappers
 * around the routines and helpers above them. Asynchronous calls start a coroutine that checks the
 * names, sends, waits, logs an error and then reports through its callback. Blocking uploads share
 * StartUpload with them but report by throwing. An error is a text throughout, and an empty one
 * means success. The one S3Client is shared by the manager and its running routines.
 */
#include "liveops/Config/AWS/s3_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json_reader.h"
#include "liveops/Config/AWS/s3_client.h"
#include "liveops/support/coroutine_manager.h"

namespace Pelmak::Config::AWS {

namespace Log = engine::Log;
namespace fs = std::filesystem;

namespace {

constexpr const char* kListTag = "[S3Manager.ListFilesAsync] ";
constexpr const char* kGetTag = "[S3Manager.GetFile] ";
constexpr const char* kUploadFileTag = "[S3Manager.UploadFile] ";
constexpr const char* kUploadDirectoryTag = "[S3Manager.UploadDirectory] ";
constexpr const char* kDeleteTag = "[S3Manager.DeleteFile] ";
constexpr const char* kMalformedCredentials = "malformed S3 credential file content";

// Hands the region back so that the check can sit inside the constructor's initialiser, before any
// client is made.
std::string CheckedRegion(std::string region) {
    if (!IsKnownS3Region(region)) {
        throw std::runtime_error(
            "unknown S3 bucket region endpoint, please check:\n\n"
            "https://docs.aws.amazon.com/general/latest/gr/s3.html");
    }
    return region;
}

// The two keys of a credential file. The parser's own message would quote the secret it read, so a fault is
// only ever the fixed text.
std::pair<std::string, std::string> ReadCredentialFile(const fs::path& file) {
    const auto text = engine::Files::ReadText(file);
    // An unreadable file gives no document, so it ends in the same fixed error as bad JSON or a
    // top level that is not an object.
    const auto document = text ? engine::ParseJson(*text) : std::nullopt;
    if (!document || !document->is_object()) throw std::runtime_error(kMalformedCredentials);
    const auto accessKey = document->find("accessKeyId");
    const auto secretKey = document->find("secretAccessKey");
    if (accessKey == document->end() || secretKey == document->end() || !accessKey->is_string() ||
        !secretKey->is_string()) {
        throw std::runtime_error(kMalformedCredentials);
    }
    return {accessKey->get<std::string>(), secretKey->get<std::string>()};
}

// A callback that throws is its caller's fault, not the operation's: it is logged and not called again.
template <class Call>
void CallBack(const char* tag, Call&& call) {
    // The routines call this as their last step, so an exception from the callback ends here and
    // does not travel into the code that runs the coroutine.
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(std::string(tag) + error.what());
    }
}

void Start(engine::Routine routine) {
    Coroutines::CoroutineManager::Instance().StartExternalCoroutine(std::move(routine));
}

// The strings and the callback are taken by value because the coroutine outlives the call that
// started it; references to the caller's arguments would dangle after the first wait. The shared
// pointer likewise keeps the client alive if the manager is destroyed during the listing.
engine::Routine ListRoutine(std::shared_ptr<const S3Client> client, std::string bucket, std::string prefix,
                            S3Manager::ListCallback callback) {
    std::vector<std::string> files;
    std::string token;
    // The prefix passes the same check as a key. A refusal skips the loop, so nothing is sent, but
    // the callback still hears the reason.
    std::string error = S3Client::RefusalOf(bucket, prefix);
    while (error.empty()) {
        // The token is empty for the first page, and ListUrl then leaves it out; later rounds
        // continue where the previous page ended.
        auto answer = engine::HttpClient::Send(client->ListUrl(bucket, prefix, token), client->GetOptions());
        co_await answer;
        error = AnswerError(*answer);
        if (!error.empty()) break;
        const auto page = ReadListPage(answer->BodyText());
        if (!page) {
            error = "the listing is not XML";
            break;
        }
        for (const auto& key : page->keys) {
            // Names are reported relative to the prefix: with "cfg/", the key "cfg/a.json" becomes
            // "a.json". The key "cfg/" itself, a folder marker, would become an empty name and is
            // skipped.
            if (key == prefix) continue;
            files.push_back(key.starts_with(prefix) ? key.substr(prefix.size()) : key);
        }
        if (page->nextToken.empty()) break;
        token = page->nextToken;
    }
    if (!error.empty()) {
        Log::Error(kListTag + error);
        // A listing is all or nothing: if the third page fails, the names of the first two are
        // dropped, so the callback never takes a partial list for a full one.
        files.clear();
    }
    CallBack(kListTag, [&] { callback(error, files); });
}

engine::Routine GetRoutine(std::shared_ptr<const S3Client> client, std::string bucket, std::string key,
                           S3Manager::BytesCallback callback) {
    std::string error = S3Client::RefusalOf(bucket, key);
    // Declared outside the branch because the callback below reads the body from it; it stays null
    // when the names were refused.
    std::shared_ptr<engine::HttpRequest> answer;
    if (error.empty()) {
        answer = engine::HttpClient::Send(client->address.ObjectUrl(bucket, key), client->GetOptions());
        co_await answer;
        error = AnswerError(*answer);
    }
    if (!error.empty()) Log::Error(kGetTag + error);
    static const std::vector<std::uint8_t> none;
    // The error is tested first, so a null answer is never read, and the body of a failed request,
    // which may be the store's error XML, is not passed on as file content.
    CallBack(kGetTag, [&] { callback(error, error.empty() ? answer->body() : none); });
}

// A started upload, or none with the reason when it cannot start.
std::shared_ptr<engine::HttpRequest> StartUpload(const S3Client& client, const fs::path& file,
                                                 const std::string& bucket, const std::string& key, bool blocking,
                                                 std::string& error) {
    // Also clears what an earlier file left in `error`, since a successful check returns an empty
    // text.
    error = S3Client::RefusalOf(bucket, key);
    if (!error.empty()) return nullptr;
    auto options = client.PutFileOptions(file);
    if (!options) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    const std::string url = client.address.ObjectUrl(bucket, key);
    // SendBlocking returns a finished answer that can be read at once, whereas the one from Send
    // must be awaited before its error means anything.
    return blocking ? engine::HttpClient::SendBlocking(url, std::move(*options))
                    : engine::HttpClient::Send(url, std::move(*options));
}

std::string UploadBlocking(const S3Client& client, const fs::path& file, const std::string& bucket,
                           const std::string& key) {
    std::string error;
    const auto answer = StartUpload(client, file, bucket, key, true, error);
    // Without an answer the reason is in `error`; with one, the outcome of the transfer is in the
    // answer.
    return answer ? AnswerError(*answer) : error;
}

// `error` refers to a variable in the calling coroutine, so the caller must await this routine and
// keep that variable alive until it ends. Both callers do.
engine::Routine UploadRoutine(std::shared_ptr<const S3Client> client, fs::path file, std::string bucket,
                              std::string key, std::string& error) {
    const auto answer = StartUpload(*client, file, bucket, key, false, error);
    if (!answer) co_return;
    co_await answer;
    error = AnswerError(*answer);
}

// The relative paths of every regular file below the folder, in a stable order.
std::vector<std::string> FilesBelow(const fs::path& folder, std::string& error) {
    std::vector<std::string> files;
    std::error_code failure;
    // The error-code forms report a failure through `failure` rather than throwing, and the loop
    // stops at the first one. What was found so far is still returned, so callers must look at
    // `error` before they use the list.
    for (fs::recursive_directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure)) {
        // generic_string writes forward slashes on every platform, so the relative path can be
        // used directly as the tail of a key.
        if (it->is_regular_file(failure)) files.push_back(fs::relative(it->path(), folder).generic_string());
    }
    if (failure) error = failure.message();
    std::sort(files.begin(), files.end());
    return files;
}

// "cfg" and "cfg/" both give "cfg/". An empty prefix stays empty, as a key starting with "/" would
// name a different object.
std::string KeyPrefix(std::string prefix) {
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    return prefix;
}

engine::Routine UploadFileRoutine(std::shared_ptr<const S3Client> client, fs::path file, std::string bucket,
                                  std::string key, S3Manager::ErrorCallback callback) {
    std::string error;
    co_await UploadRoutine(client, file, bucket, key, error);
    if (!error.empty()) Log::Error(kUploadFileTag + error);
    CallBack(kUploadFileTag, [&] { callback(error); });
}

engine::Routine UploadDirectoryRoutine(std::shared_ptr<const S3Client> client, fs::path folder, std::string bucket,
                                       std::string prefix, S3Manager::ErrorCallback callback) {
    std::string error;
    // FilesBelow runs once, before the first pass, so a failed walk is caught by the check below
    // and nothing is uploaded. If the list is empty, the loop is skipped and the walk's error is
    // still reported.
    for (const auto& relative : FilesBelow(folder, error)) {
        if (!error.empty()) break;
        // Files go up one after another, and each upload sets `error` anew. The first failure
        // stops the rest, but files already uploaded stay in the store.
        co_await UploadRoutine(client, folder / relative, bucket, KeyPrefix(prefix) + relative, error);
    }
    if (!error.empty()) Log::Error(kUploadDirectoryTag + error);
    CallBack(kUploadDirectoryTag, [&] { callback(error); });
}

engine::Routine DeleteRoutine(std::shared_ptr<const S3Client> client, std::string bucket, std::string key,
                              S3Manager::ErrorCallback callback) {
    std::string error = S3Client::RefusalOf(bucket, key);
    // A refused name sends no request and goes straight to the log and the callback.
    if (error.empty()) {
        auto answer = engine::HttpClient::Send(client->address.ObjectUrl(bucket, key), client->DeleteOptions());
        co_await answer;
        error = AnswerError(*answer);
    }
    if (!error.empty()) Log::Error(kDeleteTag + error);
    CallBack(kDeleteTag, [&] { callback(error); });
}

}  // namespace

// An unknown region throws before the client exists, so construction fails as a whole.
S3Manager::S3Manager(std::string accessKey, std::string secretKey, std::string region, std::string endpoint)
    : s3Client(std::make_shared<S3Client>(S3Client{std::move(accessKey), std::move(secretKey),
                                                   S3Address(CheckedRegion(std::move(region)), std::move(endpoint))})) {}

S3Manager::S3Manager(const fs::path& credentialFileUri, std::string region, std::string endpoint) {
    // Checked apart from the parsing so that a wrong path gets a message naming it. The region
    // comes next, and the secrets are read only once both have passed.
    if (!engine::Files::Exists(credentialFileUri)) {
        throw std::runtime_error("missing S3 credential file uri " + credentialFileUri.string());
    }
    region = CheckedRegion(std::move(region));
    auto [accessKey, secretKey] = ReadCredentialFile(credentialFileUri);
    s3Client = std::make_shared<S3Client>(
        S3Client{std::move(accessKey), std::move(secretKey), S3Address(std::move(region), std::move(endpoint))});
}

// Routines still running hold their own share of the client, so destroying the manager neither
// cancels them nor stops their callbacks.
S3Manager::~S3Manager() = default;
// A moved-from manager has given its client away and must not be used until another is assigned to
// it.
S3Manager::S3Manager(S3Manager&&) noexcept = default;
S3Manager& S3Manager::operator=(S3Manager&&) noexcept = default;

// Running listings share this client and build each page's URL anew, so a change takes effect from
// their next page on.
void S3Manager::SetListPageSize(int keys) { s3Client->listPageSize = keys; }

void S3Manager::ListFiles(const std::string& bucketName, const std::string& remotePath, ListCallback callback) {
    Start(ListRoutine(s3Client, bucketName, remotePath, std::move(callback)));
}

void S3Manager::GetFile(const std::string& bucketName, const std::string& remotePath, BytesCallback callback) {
    Start(GetRoutine(s3Client, bucketName, remotePath, std::move(callback)));
}

// Holds the calling thread until the transfer is over. Failure is logged and then thrown, as there
// is no callback to take it.
void S3Manager::UploadFile(const fs::path& localFilePath, const std::string& bucketName, const std::string& remoteKey) {
    if (const std::string error = UploadBlocking(*s3Client, localFilePath, bucketName, remoteKey); !error.empty()) {
        Log::Error(kUploadFileTag + error);
        throw std::runtime_error(error);
    }
}

void S3Manager::UploadFileAsync(const fs::path& localFilePath, const std::string& bucketName,
                                const std::string& remoteKey, ErrorCallback callback) {
    // Returns without the outcome; even a missing file is reported through the callback and not
    // thrown here.
    Start(UploadFileRoutine(s3Client, localFilePath, bucketName, remoteKey, std::move(callback)));
}

void S3Manager::UploadDirectory(const fs::path& localDirectoryPath, const std::string& bucketName,
                                const std::string& remoteDirectoryPath) {
    std::string error;
    // Follows the same rules as the coroutine form: sorted order, a stop at the first failure and
    // no removal of files already sent.
    for (const auto& relative : FilesBelow(localDirectoryPath, error)) {
        if (!error.empty()) break;
        error = UploadBlocking(*s3Client, localDirectoryPath / relative, bucketName,
                               KeyPrefix(remoteDirectoryPath) + relative);
    }
    if (!error.empty()) {
        Log::Error(kUploadDirectoryTag + error);
        throw std::runtime_error(error);
    }
}

void S3Manager::UploadDirectoryAsync(const fs::path& localDirectoryPath, const std::string& bucketName,
                                     const std::string& remoteDirectoryPath, ErrorCallback callback) {
    Start(UploadDirectoryRoutine(s3Client, localDirectoryPath, bucketName, remoteDirectoryPath, std::move(callback)));
}

// The outcome, a refused name included, arrives only through the callback.
void S3Manager::DeleteFile(const std::string& bucketName, const std::string& remotePath, ErrorCallback callback) {
    Start(DeleteRoutine(s3Client, bucketName, remotePath, std::move(callback)));
}

}  // namespace Pelmak::Config::AWS
