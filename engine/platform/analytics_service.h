#pragma once
// The analytics service: initialised at start-up, told of progression.

namespace engine {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
};

}  // namespace engine
