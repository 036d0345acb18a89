#pragma once
// What the kit reads of the game coordinator: whether haptics are on. The coordinator implements it; while none is
// loaded the kit plays haptics, as the coordinator does by default.

#include "flow/base/peer_ref.h"

namespace Pelmak::UI {

class HapticsSwitch {
public:
    virtual ~HapticsSwitch() = default;
    virtual bool IsTapticEnabled() const = 0;
};

// The loaded switch, found when first asked.
class HapticsSwitchView {
public:
    bool IsTapticEnabled() {
        const HapticsSwitch* haptics = m_Switch.get();
        return !haptics || haptics->IsTapticEnabled();
    }

private:
    PeerRef<HapticsSwitch> m_Switch;
};

}  // namespace Pelmak::UI
