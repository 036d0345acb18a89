#pragma once
// A timeline of tweens and callbacks placed at times. The sequence drives its tweens itself: each one is moved to
// the sequence's time as the playhead crosses it, so a tween that has not been reached yet has not read its
// start value. Callbacks fire in the order the playhead meets them, once each time it passes, even when one
// update jumps over several.

#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Each returns false (and changes nothing) once the sequence has started or when the tween cannot join.
    bool Insert(double time, const std::shared_ptr<TweenCore>& tween);
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Prepend(const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool InsertCallback(double time, TweenCallback callback);
    bool AppendCallback(TweenCallback callback);

protected:
    void Render(int loop, double cyclePosition) override;
    void RewindContent() override;

private:
    struct Item {
        double time;                        // where it starts on the timeline
        double length;                      // 0 for a callback
        std::shared_ptr<TweenCore> tween;   // empty for a callback
        std::shared_ptr<const TweenCallback> callback;
    };

    bool CanChange() const;
    bool CanJoin(const std::shared_ptr<TweenCore>& tween) const;
    void Place(Item item);
    void ShiftAll(double seconds);
    void SweepForward(double from, double to, bool includeFrom);
    void SweepBackward(double from, double to);

    std::vector<Item> m_Items;  // by start time, ties in the order they were added
    double m_LastInsertTime = 0.0;
    double m_Length = 0.0;
    double m_Playhead = 0.0;  // timeline time shown last
    int m_PassLoop = -1;      // the loop the playhead moves in; -1 before the first
};

}  // namespace engine
