#pragma once
// Work that completes later (a download, a scene load); a routine can wait for it.

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return m_Done; }
    float progress() const { return m_Done ? 1.0f : m_Progress; }
    void SetProgress(float progress) { m_Progress = progress; }
    void Complete() { m_Done = true; }

private:
    bool m_Done = false;
    float m_Progress = 0.0f;
};

}  // namespace engine
