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
        // The handle resolves only while the very component it was made from lives, so the interface taken from
        // it then still holds; peers are read per contact and per frame, too often to repeat the cross cast.
        if (m_Component) return m_Peer;
        const engine::World* world = engine::World::TryCurrent();
        if (!world) return nullptr;
        const std::uint64_t version = world->hierarchyVersion();
        if (m_MissedAt == version) return nullptr;
        Interface* found = engine::FindObjectOfType<Interface>();
        m_Component = dynamic_cast<engine::Component*>(found);
        m_Peer = m_Component ? found : nullptr;
        if (!m_Peer) m_MissedAt = version;
        return m_Peer;
    }

private:
    engine::Ref<engine::Component> m_Component;
    Interface* m_Peer = nullptr;  // m_Component as the interface, read only while m_Component resolves
    std::optional<std::uint64_t> m_MissedAt;  // the hierarchy version of the latest search that found nothing
};
