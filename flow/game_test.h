#pragma once
// Test-mode switches set at start-up from the channel name: a test channel owns every skin and is granted every
// rewarded video at once. They are an access right, so anything but a test channel name turns them off.

#include <string_view>

class GameTest {
public:
    static inline bool isEnabled = true;
    static inline bool isTestAd = true;

    // "test" anywhere in the name enables the test mode, "testad" the test ads; an empty name is no test channel.
    static void ApplyChannelName(std::string_view channelName) {
        isEnabled = channelName.find("test") != std::string_view::npos;
        isTestAd = channelName.find("testad") != std::string_view::npos;
    }
};
