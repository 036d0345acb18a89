/*
 * Finds the pool by searching for an object of its type.
 */
#include "race/pool_controller.h"

#include "engine/core/find.h"

PoolController* PoolController::Find() { return engine::FindObjectOfType<PoolController>(); }
