#pragma once
#include <memory>
#include <utility>

class GrassDestroyer;

// A clearing volume as the snow field lists it. The car owns the volume and the list may outlive it (until
// the player clears the list), so the reference reads null once the volume's component is freed.
class GrassDestroyerRef {
public:
    explicit GrassDestroyerRef(std::shared_ptr<GrassDestroyer* const> slot) : slot_(std::move(slot)) {}

    GrassDestroyer* get() const { return *slot_; }
    // The volume while it exists in the scene and is switched on; null otherwise.
    GrassDestroyer* Active() const;

private:
    std::shared_ptr<GrassDestroyer* const> slot_;
};
