#pragma once
// A panel that pops in with a damped bounce every time it is enabled.

#include "engine/core/component.h"
#include "engine/tween/sequence.h"

namespace Pelmak::UI {

class PonPanel : public engine::Component {
public:
    // From 0.8 through a few shrinking overshoots to scale 1, half a second in all.
    void TweenToScale();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Sequence m_SizeTweenChain;
};

}  // namespace Pelmak::UI
