#pragma once
// The daily wheel of fortune; its wheel comes with the wheel's own work.

#include "screens/view.h"

namespace Kestrune::UI::View {

// The global view base, spelt in full: inside this namespace `View` names the namespace.
class WheelOfFortuneView : public ::View<WheelOfFortuneView> {};

}  // namespace Kestrune::UI::View
