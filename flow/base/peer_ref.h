#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/find.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

// A cached peer found by its interface: the component is kept as a weak handle and looked up again once it is
// gone, so a peer made after the track is still found. A search that found nothing is repeated only once the
// hierarchy has changed, since only a change can bring the peer.
template <typename Interface>
class PeerRef {
public:
    Interface* get() {
        if (!m_Component) {
            const engine::World* world = engine::World::TryCurrent();
            if (!world) return nullptr;
            const std::uint64_t version = world->hierarchyVersion();
            if (m_MissedAt == version) return nullptr;
            m_Component = dynamic_cast<engine::Component*>(engine::FindObjectOfType<Interface>());
            if (!m_Component) m_MissedAt = version;
        }
        return dynamic_cast<Interface*>(m_Component.get());
    }

private:
    engine::Ref<engine::Component> m_Component;
    std::optional<std::uint64_t> m_MissedAt;  // the hierarchy version of the latest search that found nothing
};
