#pragma once
// Places the fever coins ahead of a racer in fever. Fever comes with the racer's fever and glider; the coordinator
// only holds this manager so far.

#include "flow/base/singleton_mb.h"

class FeverCoinsManager : public SingletonMB<FeverCoinsManager> {};
