#pragma once
// A capture build for promotional videos, chosen before the game scene is built as kestrune --marketing does;
// list it before the fixture that builds the scene.

#include "content/marketing_build.h"

struct CaptureBuildChosen {
    CaptureBuildChosen() { content::UseMarketingBuild(true); }
    ~CaptureBuildChosen() { content::UseMarketingBuild(false); }
};
