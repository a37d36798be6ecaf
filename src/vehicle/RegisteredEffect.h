#pragma once
#include <memory>

#include "platform/scene/Component.h"

// Put on an effect that Effects keeps for clean-up. The effect may go first (its parent, a car part, is
// destroyed with the car), so the holder keeps a reference that reads null once the marker is freed.
class RegisteredEffect : public engine::Behaviour<RegisteredEffect> {
public:
    using Ref = std::shared_ptr<RegisteredEffect* const>;

    RegisteredEffect();
    // A copy marks an object of its own.
    RegisteredEffect(const RegisteredEffect& other);
    ~RegisteredEffect() override;

    Ref ref() const { return self_; }

private:
    std::shared_ptr<RegisteredEffect*> self_;
};
