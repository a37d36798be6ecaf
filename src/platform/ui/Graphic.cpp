/*
 * Keeps a set of the addresses of living graphics: constructors add, the destructor removes, and
 * Exists looks up without dereferencing.
 */
#include "platform/ui/Graphic.h"

#include <unordered_set>

namespace engine {
namespace {

std::unordered_set<const Graphic*>& Existing() {
    static std::unordered_set<const Graphic*> graphics;
    return graphics;
}

}  // namespace

Graphic::Graphic() { Existing().insert(this); }

Graphic::Graphic(const Graphic& other) : Component(other), color(other.color), raycastTarget(other.raycastTarget) {
    // A copy has its own address and must register it.
    Existing().insert(this);
}

Graphic::~Graphic() { Existing().erase(this); }

bool Graphic::Exists(const Graphic* graphic) { return graphic && Existing().contains(graphic); }

}  // namespace engine
