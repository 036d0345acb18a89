#pragma once
// Watches the racers for bumps. The contact checks come with the racer contacts; so far it only knows whether a
// race has switched them on.

#include "flow/base/singleton_mb.h"

class CharsIteractionManager : public SingletonMB<CharsIteractionManager> {
public:
    // Racer contacts off until the race intro switches them on.
    void Init() { m_IsChecking = false; }
    void StartChecking() { m_IsChecking = true; }
    bool IsChecking() const { return m_IsChecking; }

private:
    bool m_IsChecking = false;
};
