#pragma once
// The environment map, opened from the menu; the environment manager fills its nodes before it is shown.

#include "screens/view.h"

class MapView : public View<MapView> {};
