/*
 * Wraps file reads, atomic replacement, deletion and path confinement so that failures come back
 * as results. Both WriteAtomic overloads end in WriteAtomicBytes, which fills a temporary file
 * beside the target, syncs it, renames it over the target and then syncs the folder. ConfineTo
 * works on the path text and the current folder alone, so the file it names need not exist.
 */
#include "engine/platform/files.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {

namespace {

// Closes a descriptor however the write ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_Fd(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_Fd; }
    bool IsValid() const { return m_Fd >= 0; }
    // close can report a failed delayed write, so its result matters before the file is renamed into place.
    bool Close() {
        if (m_Fd < 0) return true;
        const bool closed = ::close(m_Fd) == 0;
        // Cleared even when close failed, so the destructor does not close the number again after
        // it may have been given to another file.
        m_Fd = -1;
        return closed;
    }

private:
    int m_Fd;
};

// A missing file gives nullopt, whereas an empty file gives an empty container.
template <typename Container>
std::optional<Container> ReadWhole(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    Container content{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) return std::nullopt;
    return content;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // write may accept fewer bytes than asked: if it takes 4 of 10, the next round sends the
        // remaining 6. A call interrupted by a signal is simply repeated.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Names differ per process and per write, so concurrent writers never share a temporary file; O_EXCL keeps a
// stale one from an earlier crash from being reused.
int CreateTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temporary) {
    static std::atomic<unsigned> counter{0};
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temporary = path;
        // The file stays in the target's folder because rename cannot cross file systems. For
        // "save.json" in process 4242 the first name is ".save.json.tmp.4242.0"; a retry draws a
        // new counter value.
        temporary.replace_filename("." + path.filename().string() + ".tmp." + std::to_string(::getpid()) + "." +
                                   std::to_string(counter++));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try. Other errors return at once, with errno
        // left for the caller's log line.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The rename is only durable once the folder that holds the new entry is synced too.
void SyncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsValid()) ::fsync(fd.Get());
}

bool WriteAtomicBytes(const std::filesystem::path& path, const char* data, std::size_t size) {
    const std::filesystem::path folder = path.parent_path();
    // A bare file name has an empty parent, meaning the current folder, and there is nothing to
    // create. CreateFolders logs its own failure.
    if (!folder.empty() && !Files::CreateFolders(folder)) return false;
    std::filesystem::path temporary;
    Descriptor fd(CreateTemporaryBeside(path, temporary));
    if (!fd.IsValid()) {
        Log::Error("Files: cannot create a temporary file beside '{}': {}", path.string(), std::strerror(errno));
        return false;
    }
    // The order carries the guarantee. The data must be on disk and the descriptor closed without
    // error before the rename; otherwise a crash could leave the target's name on incomplete
    // content. The first failing step stops the chain, so the old file stays.
    const bool written = WriteAll(fd.Get(), data, size) && ::fsync(fd.Get()) == 0 && fd.Close() &&
                         ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        // Logged before the temporary file is removed, since unlink may overwrite errno.
        Log::Error("Files: cannot write '{}': {}", path.string(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool HasDotDotPart(const std::filesystem::path& path) {
    for (const auto& part : path) {
        // Compares whole parts, so a name such as "a..b" passes.
        if (part == "..") return true;
    }
    return false;
}

// Whether `inner` lies strictly below `folder`, both lexically normal and without a trailing separator.
bool IsStrictlyBelow(const std::filesystem::path& inner, const std::filesystem::path& folder) {
    auto innerPart = inner.begin();
    for (const auto& folderPart : folder) {
        if (innerPart == inner.end() || *innerPart != folderPart) return false;
        ++innerPart;
    }
    return innerPart != inner.end();
}

// A path ending in a separator iterates with an empty last part, which would upset the comparison
// above. "/srv/data/" becomes "/srv/data"; a root stays as it is.
std::filesystem::path WithoutTrailingSeparator(const std::filesystem::path& path) {
    return path.has_filename() || !path.has_parent_path() || path == path.root_path() ? path : path.parent_path();
}

}  // namespace

std::optional<std::string> Files::ReadText(const std::filesystem::path& path) {
    return ReadWhole<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::filesystem::path& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view content) {
    return WriteAtomicBytes(path, content.data(), content.size());
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> content) {
    return WriteAtomicBytes(path, reinterpret_cast<const char*>(content.data()), content.size());
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // An error while looking, such as a folder that may not be searched, reads as false.
    return std::filesystem::exists(path, error);
}

bool Files::Delete(const std::filesystem::path& path) {
    std::error_code error;
    // The return value is ignored because it is also false when there was nothing to delete; only
    // the error code tells failure.
    std::filesystem::remove(path, error);
    if (error) Log::Error("Files: cannot delete '{}': {}", path.string(), error.message());
    return !error;
}

bool Files::DeleteFolder(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) Log::Error("Files: cannot delete the folder '{}': {}", path.string(), error.message());
    return !error;
}

bool Files::CreateFolders(const std::filesystem::path& path) {
    std::error_code error;
    // Folders that already exist are no error, so repeated calls succeed.
    std::filesystem::create_directories(path, error);
    if (error) Log::Error("Files: cannot create the folder '{}': {}", path.string(), error.message());
    return !error;
}

std::optional<std::filesystem::path> Files::ConfineTo(const std::filesystem::path& folder,
                                                      std::string_view outsideName) {
    if (outsideName.empty() || outsideName.find('\0') != std::string_view::npos ||
        outsideName.find('\\') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::filesystem::path name(outsideName);
    // Any ".." part is refused, even in "a/../b", which would stay inside.
    if (name.is_absolute() || name.has_root_path() || HasDotDotPart(name)) return std::nullopt;
    // Made absolute first: a relative folder such as "." would otherwise normalise away and fail the prefix test.
    std::error_code error;
    const std::filesystem::path absoluteFolder = std::filesystem::absolute(folder, error);
    if (error) return std::nullopt;
    const std::filesystem::path base = WithoutTrailingSeparator(absoluteFolder.lexically_normal());
    const std::filesystem::path confined = WithoutTrailingSeparator((base / name).lexically_normal());
    // With the base "/srv/data", "a/./b.txt" gives "/srv/data/a/b.txt", while "." normalises to
    // the base itself and is refused.
    if (!IsStrictlyBelow(confined, base)) return std::nullopt;
    return confined;
}

}  // namespace engine
