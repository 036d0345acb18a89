#pragma once
// The key-and-chest panel, shown by activating its object. Its chests and rewards come with the chest panel's
// own work; the coordinator holds it from the start.

#include "flow/base/singleton_mb.h"

namespace Pelmak::Chest {

class ChestPanelView : public SingletonMB<ChestPanelView> {};

}  // namespace Pelmak::Chest
