#pragma once
// The map of the environments, shown when a new environment is unlocked.

#include "screens/view.h"

class NewLevelMapView : public View<NewLevelMapView> {};
