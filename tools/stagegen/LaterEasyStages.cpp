// Easy stages that join the easy pool from level 16: a little ice and a pair of cones.
#include "OpenArena.h"
#include "StageCatalogue.h"

namespace stagegen {

std::vector<StageLayout> StageCatalogue::LaterEasy() {
    return {
        OpenArena::Make("LaterEasy2000_Pinewood", 2000, 1, 0),
        OpenArena::Make("LaterEasy2001_Bell", 2001, 1, 1),
        OpenArena::Make("LaterEasy2002_WideCross", 2002, 1, 2),
        OpenArena::Make("LaterEasy2003_Lagoon", 2003, 1, 3),
        OpenArena::Make("LaterEasy2004_Ribbons", 2004, 1, 4),
    };
}

}  // namespace stagegen
