#pragma once
// GPU copies of CPU objects (meshes, textures, render textures), keyed by the object's identity. The cache holds
// only weak references: a copy is made on first use, made again after the object's version changes, and freed
// once the object is gone, so the GPU never keeps what the game dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace engine::gl {

template <typename Source, typename Resource>
class GpuResourceCache {
public:
    using Upload = std::function<void(const Source&, Resource&)>;
    using Release = std::function<void(Resource&)>;

    GpuResourceCache(Upload upload, Release release) : m_Upload(std::move(upload)), m_Release(std::move(release)) {}
    ~GpuResourceCache() {
        for (auto& [key, entry] : m_Entries) m_Release(entry.resource);
    }
    GpuResourceCache(const GpuResourceCache&) = delete;
    GpuResourceCache& operator=(const GpuResourceCache&) = delete;

    // The up-to-date GPU copy of `source`.
    Resource& Get(const std::shared_ptr<Source>& source) {
        Entry& entry = m_Entries[source.get()];
        // Same address, different object: the old one died and its memory was reused.
        if (entry.uploaded && !SameObject(entry.owner, source)) {
            m_Release(entry.resource);
            entry = Entry{};
        }
        if (!entry.uploaded || entry.version != source->version()) {
            m_Upload(*source, entry.resource);
            entry.owner = source;
            entry.version = source->version();
            entry.uploaded = true;
        }
        return entry.resource;
    }

    // Frees the copies of objects that no longer exist.
    void Sweep() {
        for (auto it = m_Entries.begin(); it != m_Entries.end();) {
            if (it->second.owner.expired()) {
                m_Release(it->second.resource);
                it = m_Entries.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::size_t size() const { return m_Entries.size(); }

private:
    struct Entry {
        std::weak_ptr<Source> owner;
        std::uint64_t version = 0;
        Resource resource{};
        bool uploaded = false;
    };

    static bool SameObject(const std::weak_ptr<Source>& held, const std::shared_ptr<Source>& given) {
        return !held.owner_before(given) && !given.owner_before(held);
    }

    Upload m_Upload;
    Release m_Release;
    std::unordered_map<const Source*, Entry> m_Entries;
};

}  // namespace engine::gl
