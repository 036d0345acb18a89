#pragma once

#include "engine/platform/channel_service.h"

namespace engine {

// The channel as a desktop run knows it: the name given with --channel.
class DesktopChannelService : public ChannelService {
public:
    explicit DesktopChannelService(std::string channelName = "desktop") : m_ChannelName(std::move(channelName)) {}
    std::string ChannelName() const override { return m_ChannelName; }

private:
    std::string m_ChannelName;
};

}  // namespace engine
