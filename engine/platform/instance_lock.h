#pragma once
// One game per data folder. A second game on the same folder would overwrite the first one's progress with its
// own and make each of its writes wait on the other's; so the game takes this lock before it opens anything in
// the folder. It is an advisory lock on a file in the folder, held while the object lives and released by the
// system when the process ends, however it ends.

#include <filesystem>
#include <string>

namespace engine {

class InstanceLock {
public:
    enum class Result { Held, InUse, Failed };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock of `folder`, creating the folder when needed. InUse when another holder has it; Failed,
    // with the reason in FailureReason, when it could not be taken at all.
    Result Lock(const std::filesystem::path& folder);
    const std::string& FailureReason() const { return m_FailureReason; }

private:
    void Release();

    int m_Descriptor = -1;
    std::string m_FailureReason;
};

}  // namespace engine
