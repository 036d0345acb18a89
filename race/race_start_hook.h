#pragma once
// The coordinator's single race-start callback, which a scene decoration installs: the coordinator implements it.

#include <functional>

class RaceStartHook {
public:
    virtual ~RaceStartHook() = default;
    // Replaces any callback installed before.
    virtual void SetGameStartCallBack(std::function<void()> callBack) = 0;
};
