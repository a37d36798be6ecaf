#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "snow/ParticleInstance.h"

class GrassController;

// Snow bursts where tufts are cleared: every removed tuft emits from each effect in `particles`.
class GrassParticleSpawner : public engine::Behaviour<GrassParticleSpawner> {
public:
    std::vector<ParticleInstance> particles;

    void Handle_OnGrassDestroyed(const glm::vec3& position);

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayCopy(const engine::ParticleSystem& effect, const glm::vec3& position);

    GrassController* field_ = nullptr;
    engine::Event<glm::vec3>::Token token_ = 0;
};
