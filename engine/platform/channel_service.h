#pragma once
// The distribution channel the game is published through: its name and app name, and (with the edition layer)
// its ads, analytics, pages and exit dialog.

#include <string>

namespace engine {

class ChannelService {
public:
    virtual ~ChannelService() = default;
    // Empty when the channel does not say.
    virtual std::string ChannelName() const = 0;
};

}  // namespace engine
