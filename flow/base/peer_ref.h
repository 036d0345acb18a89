#pragma once

#include "engine/core/component.h"
#include "engine/core/find.h"
#include "engine/core/ref.h"

// A cached peer found by its interface: the component is kept as a weak handle and looked up again once it is
// gone, so a peer made after the track is still found.
template <typename Interface>
class PeerRef {
public:
    Interface* get() {
        if (!m_Component) m_Component = dynamic_cast<engine::Component*>(engine::FindObjectOfType<Interface>());
        return dynamic_cast<Interface*>(m_Component.get());
    }

private:
    engine::Ref<engine::Component> m_Component;
};
