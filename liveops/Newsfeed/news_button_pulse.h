#pragma once
// What the newsfeed reaches of the main menu: the idle pulse of the menu's newsfeed button. The menu implements
// it; while no menu is loaded nothing pulses.

#include "flow/base/peer_ref.h"

namespace Pelmak::Newsfeed::UI {

class NewsButtonPulse {
public:
    virtual ~NewsButtonPulse() = default;
    virtual void SetNewsButtonPulse(bool running) = 0;
};

}  // namespace Pelmak::Newsfeed::UI
