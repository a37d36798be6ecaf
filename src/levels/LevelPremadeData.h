#pragma once
#include "levels/LevelLoaderData.h"

// A level made by hand, played instead of the normal choice while development needs it.
struct LevelPremadeData {
    LevelLoaderData::Templates stages;
};
