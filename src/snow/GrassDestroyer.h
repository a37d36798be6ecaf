#pragma once
#include <memory>

#include "platform/scene/Component.h"
#include "snow/GrassDestroyerRef.h"

// A clearing volume on a car, placed where the plough blade is: a point (this object's position) with a
// radius. The snow field removes the tufts inside it every frame. It joins the scene's snow field when it
// starts and never leaves; the field skips it once it is gone.
class GrassDestroyer : public engine::Behaviour<GrassDestroyer> {
public:
    bool on = true;          // clears snow only while true
    float sqrRadius = 1.0f;  // squared clearing radius in world units

    GrassDestroyer();
    // A copy is a volume of its own, with its own reference.
    GrassDestroyer(const GrassDestroyer& other);
    ~GrassDestroyer() override;

    GrassDestroyerRef Ref() const { return GrassDestroyerRef(self_); }

protected:
    void Start() override;

private:
    // Shared with every reference handed out; emptied when this component is freed.
    std::shared_ptr<GrassDestroyer*> self_;
};
