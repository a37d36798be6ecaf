#pragma once
#include <string>
#include <vector>

#include "snow/MaterialSwap.h"

namespace engine {
class GameObject;
}  // namespace engine

// A set of material replacements that changes a stage's look without new geometry.
class MaterialSwapData {
public:
    std::string name;  // for logs and the driver's state
    std::vector<MaterialSwap> swaps;

    // For every renderer on `root` and below, each record in order replaces the renderer's shared
    // material when it is the record's original; a later record can therefore replace an earlier swap.
    void Apply(engine::GameObject& root) const;
};
