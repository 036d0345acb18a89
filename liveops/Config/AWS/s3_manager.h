#pragma once
// The configuration tools' object-store client: listing, download, upload (public-read, so the game downloads
// without credentials) and deletion, signed with an access key. Errors come back as texts, never as exceptions,
// except from the constructors and the blocking uploads. The callback forms return at once and call back
// exactly once on the main thread. Credentials are never logged or shown.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Pelmak::Config::AWS {

struct S3Client;

class S3Manager {
public:
    using ErrorCallback = std::function<void(const std::string& error)>;
    using ListCallback = std::function<void(const std::string& error, const std::vector<std::string>& files)>;
    using BytesCallback = std::function<void(const std::string& error, const std::vector<std::uint8_t>& bytes)>;

    // Both throw std::runtime_error with the message the console logs. An empty endpoint is the region's public
    // address.
    S3Manager(std::string accessKey, std::string secretKey, std::string region, std::string endpoint = {});
    S3Manager(const std::filesystem::path& credentialFileUri, std::string region, std::string endpoint = {});
    ~S3Manager();
    S3Manager(S3Manager&&) noexcept;
    S3Manager& operator=(S3Manager&&) noexcept;

    // Every key below the prefix, the prefix taken off; the folder's own placeholder is left out. Follows the
    // listing's pages.
    void ListFiles(const std::string& bucketName, const std::string& remotePath, ListCallback callback);
    void GetFile(const std::string& bucketName, const std::string& remotePath, BytesCallback callback);
    // Blocking on the caller's thread; a failure throws std::runtime_error with its message.
    void UploadFile(const std::filesystem::path& localFilePath, const std::string& bucketName,
                    const std::string& remoteKey);
    void UploadFileAsync(const std::filesystem::path& localFilePath, const std::string& bucketName,
                         const std::string& remoteKey, ErrorCallback callback);
    // Every regular file below the folder, under the prefix joined with its relative path; blocking, and a
    // failure throws as UploadFile's does.
    void UploadDirectory(const std::filesystem::path& localDirectoryPath, const std::string& bucketName,
                         const std::string& remoteDirectoryPath);
    void UploadDirectoryAsync(const std::filesystem::path& localDirectoryPath, const std::string& bucketName,
                              const std::string& remoteDirectoryPath, ErrorCallback callback);
    void DeleteFile(const std::string& bucketName, const std::string& remotePath, ErrorCallback callback);

    // Keys per listing page; the store's own default (1000) unless set.
    void SetListPageSize(int keys);

private:
    std::shared_ptr<S3Client> s3Client;
};

}  // namespace Pelmak::Config::AWS
