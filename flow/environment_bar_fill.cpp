/*
 * Runs the fill as one coroutine that touches the bar only through the two callbacks.
 */
#include "flow/environment_bar_fill.h"

#include "engine/math/mathf.h"
#include "engine/time/time.h"

namespace {

constexpr double kDelaySeconds = 1.0;
constexpr float kFillSeconds = 0.5f;

}  // namespace

engine::Routine FillEnvironmentBar(EnvironmentBarAccess bar, float target) {
    co_await engine::WaitSeconds(kDelaySeconds);
    const std::optional<float> from = bar.value();
    if (!from) co_return;
    const float start = engine::Time::time();
    for (float t = 0.0f; t < 1.0f;) {
        co_await engine::EndOfFrame();
        // A quarter second in, t is 0.25 / 0.5 = 0.5; the last step can land past 1, which ends
        // the loop.
        t = (engine::Time::time() - start) / kFillSeconds;
        bar.setValue(engine::Mathf::SmoothStep(*from, target, t));
    }
    bar.setValue(target);
}
