/*
 * Keeps the choice in one process-wide variable; readers get the last value set.
 */
#include "content/marketing_build.h"

namespace content {

namespace {

bool s_MarketingBuild = false;

}  // namespace

void UseMarketingBuild(bool on) { s_MarketingBuild = on; }

bool MarketingBuildChosen() { return s_MarketingBuild; }

}  // namespace content
