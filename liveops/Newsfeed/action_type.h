#pragma once

namespace Pelmak::Newsfeed {

// The kind of a call to action the coordinator is asked to run.
enum class ActionType { CTA = 0, DLS = 1 };

}  // namespace Pelmak::Newsfeed
