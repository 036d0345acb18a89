/*
 * Holds an exclusive flock on a file in the data folder for as long as the descriptor stays open.
 * Lock opens and locks the file, and Release, also run by the destructor, drops the lock by
 * closing it; the file itself stays behind.
 */
#include "engine/platform/instance_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kLockFileName = "kestrune.lock";

}  // namespace

InstanceLock::~InstanceLock() { Release(); }

// Close-on-exec, so a browser the game opened does not keep the folder locked after the game has ended.
InstanceLock::Result InstanceLock::Lock(const std::filesystem::path& folder) {
    Release();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        m_FailureReason = error.message();
        return Result::Failed;
    }
    const std::filesystem::path path = folder / kLockFileName;
    // Opening succeeds even while another holder has the lock; only the flock below tells the two
    // apart.
    m_Descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_Descriptor < 0) {
        m_FailureReason = std::generic_category().message(errno);
        return Result::Failed;
    }
    if (::flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0) return Result::Held;
    // Saved first, since the close in Release may overwrite errno.
    const int cause = errno;
    Release();
    if (cause == EWOULDBLOCK) return Result::InUse;
    m_FailureReason = std::generic_category().message(cause);
    return Result::Failed;
}

void InstanceLock::Release() {
    if (m_Descriptor >= 0) ::close(m_Descriptor);
    m_Descriptor = -1;
}

}  // namespace engine
