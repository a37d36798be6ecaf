#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/EmitParams.h"
#include "platform/render/FreshOnCopy.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MinMaxCurve.h"
#include "platform/render/MinMaxGradient.h"
#include "platform/render/Particle.h"
#include "platform/render/ParticleEmission.h"
#include "platform/render/ParticleShape.h"
#include "platform/scene/Component.h"

namespace engine {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopAction { None, Disable, Destroy };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// Particles simulated on the CPU and drawn as instanced camera-facing quads (or a mesh).
//
// Play starts a cycle of `duration` seconds (repeating while looping) during which the emission makes
// particles; Stop ends the emission at once and lets live particles finish. A system that was played and
// has stopped (by Stop or at the end of a non-looping cycle) runs its stop action once its last particle
// has died. Emit works whether or not the system plays; its particles are simulated all the same.
// Deactivating the object clears it; reactivating plays it again when playOnAwake is set.
class ParticleSystem : public Behaviour<ParticleSystem> {
public:
    static constexpr float kGravity = 9.81f;
    static constexpr int kMostParticles = 100000;  // a bad maxParticles never reserves more

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{5.0f};
    MinMaxCurve startSize{1.0f};
    MinMaxGradient startColor;
    float gravityModifier = 0.0f;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    ParticleStopAction stopAction = ParticleStopAction::None;
    ParticleEmission emission;
    ParticleShape shape;
    // Reached at the end of a particle's life, from 1 at its birth.
    float endSizeMultiplier = 1.0f;
    glm::vec4 endColorMultiplier{1.0f};
    // Drawing: null mesh draws a quad facing the camera; null material an unlit white transparent one.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    bool faceCamera = true;  // false: every particle keeps the system's world rotation

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);
    void Emit(const EmitParams& params, int count);
    // One step of `deltaTime` seconds; every frame runs one with the frame's game time.
    void Simulate(float deltaTime);

    bool isPlaying() const { return state_->playing; }
    bool isEmitting() const { return state_->emitting; }
    int particleCount() const { return static_cast<int>(state_->particles.size()); }
    float time() const { return state_->time; }

    const std::vector<Particle>& particles() const { return state_->particles; }
    // Copies up to `capacity` live particles; returns how many.
    int GetParticles(Particle* out, int capacity) const;
    // Replaces the live particles (at most maxParticles of them).
    void SetParticles(const Particle* particles, int count);

    // For the renderer: one world matrix and colour per live particle, appended.
    void WriteInstances(const glm::quat& cameraRotation, std::vector<glm::mat4>& matrices,
                        std::vector<glm::vec4>& colors) const;
    const Mesh& drawMesh() const;
    const Material& drawMaterial() const;

    static const std::vector<ParticleSystem*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct State {
        std::vector<Particle> particles;
        float time = 0.0f;
        bool playing = false;
        bool emitting = false;
        bool stopActionArmed = false;
        float rateRemainder = 0.0f;
        float distanceRemainder = 0.0f;
        glm::vec3 lastPosition{0.0f};
    };

    template <typename Action>
    void ForSelfAndChildren(bool withChildren, Action action);
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void RunEmission(float deltaTime);
    void EmitOverTime(float from, float step);
    void EmitOverDistance();
    void FireBursts(float from, float to);
    void EmitMany(int count, const EmitParams* params);
    Particle MakeParticle(const EmitParams* params) const;
    void Age(float deltaTime);
    void FinishWhenDone();

    FreshOnCopy<State> state_;
};

}  // namespace engine
