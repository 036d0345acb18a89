#pragma once

// The coordinator's environment map, as the map's close control reaches it through the environment manager: the
// coordinator lives above the flow and implements it.
class EnvironmentMapCoordinator {
public:
    virtual ~EnvironmentMapCoordinator() = default;
    virtual void CloseMap() = 0;
};
