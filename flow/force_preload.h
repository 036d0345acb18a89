#pragma once

#include "engine/core/component.h"

// Marks an object for the start scene; it does nothing itself.
class ForcePreload : public engine::Component {};
