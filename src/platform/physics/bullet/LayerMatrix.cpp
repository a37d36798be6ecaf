/*
 * Keeps one bit mask per layer, where a set bit means that pair collides, and answers both
 * single-pair and set-against-set questions with bit tests.
 */
#include "platform/physics/bullet/LayerMatrix.h"

#include <bit>

namespace engine {

LayerMatrix::LayerMatrix() {
    collidesWith_.fill(~0u);
    for (int marker : {Layers::kGrass, Layers::kNoGrass}) {
        for (int other = 0; other < Layers::kCount; ++other) {
            SetIgnored(marker, other, true);
        }
    }
}

// Writes both rows, because Collide reads only the rows of its first set and relies on this
// symmetry.
void LayerMatrix::SetIgnored(int a, int b, bool ignored) {
    if (ignored) {
        collidesWith_[a] &= ~Layers::Mask(b);
        collidesWith_[b] &= ~Layers::Mask(a);
    } else {
        collidesWith_[a] |= Layers::Mask(b);
        collidesWith_[b] |= Layers::Mask(a);
    }
}

bool LayerMatrix::Ignored(int a, int b) const { return (collidesWith_[a] & Layers::Mask(b)) == 0; }

bool LayerMatrix::Collide(unsigned layersA, unsigned layersB) const {
    // Clearing the lowest set bit visits 0b1010 as layers 1 and 3; an empty set yields false.
    for (unsigned rest = layersA; rest != 0; rest &= rest - 1) {
        if (collidesWith_[std::countr_zero(rest)] & layersB) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
