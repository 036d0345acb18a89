#pragma once
// The marketing capture build's switch; its settings panel comes with the capture panel's own work.

#include "flow/base/singleton_mb.h"

class MarketingVersionManager : public SingletonMB<MarketingVersionManager> {
public:
    bool isMarketingversion = false;  // designer-set; no code writes it
};
