#pragma once
// The coins popup's reward. The popup's video and its closing come with the coins popup's own work.

#include "flow/base/singleton_mb.h"

class BuyCoinsManager : public SingletonMB<BuyCoinsManager> {
public:
    int m_CoinsForRewardedVideo = 200;  // designer value: coins the popup's video grants
};
