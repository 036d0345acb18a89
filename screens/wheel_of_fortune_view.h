#pragma once
// The daily wheel of fortune; its wheel comes with the wheel's own work.

#include "screens/view.h"

class WheelOfFortuneView : public View<WheelOfFortuneView> {};
