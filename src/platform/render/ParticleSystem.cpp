/*
 * Runs the particle life cycle: each frame LateUpdate calls Simulate, which emits, moves and ages
 * particles, then checks whether the system has finished. Timed, distance, burst and manual
 * emission all end in EmitMany, which enforces the particle limit and has MakeParticle fill in
 * each newcomer. The shared State carries the cycle clock, the fractions of particles still owed
 * and the flags that decide when the stop action runs. WriteInstances turns the survivors into
 * matrices and colours for drawing.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/EnabledRegistry.h"
#include "platform/render/MeshFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

// A cycle shorter than this would make the emission loop spin.
constexpr float kShortestCycle = 1e-3f;

// Averages the axes so that particles keep their proportions under uneven scale: (1, 1, 4) gives
// 2. abs() keeps a mirrored axis from cancelling the others.
float UniformScale(const glm::vec3& scale) { return (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3.0f; }

}  // namespace

template <typename Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.state_->particles.clear(); });
}

// Does nothing while already playing, so a repeated Play does not restart the cycle. After a Stop
// it starts the clock from 0 but leaves particles that are still alive alone.
void ParticleSystem::PlaySelf() {
    State& s = *state_;
    if (s.playing) {
        return;
    }
    s.playing = true;
    s.emitting = true;
    s.stopActionArmed = true;
    s.time = 0.0f;
    s.rateRemainder = 0.0f;
    s.distanceRemainder = 0.0f;
    // Distance is measured from here, so movement made before playing yields no particles.
    s.lastPosition = transform().position();
}

// The stop action stays armed, and FinishWhenDone runs it once no particles are left, even if they
// are cleared right here.
void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    state_->playing = false;
    state_->emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        state_->particles.clear();
    }
}

void ParticleSystem::Emit(int count) { EmitMany(count, nullptr); }

void ParticleSystem::Emit(const EmitParams& params, int count) { EmitMany(count, &params); }

// Emission must come before lastPosition is updated, since EmitOverDistance measures the movement
// between the two. Particles born in this step are also aged by the full step.
void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime < 0.0f) {
        return;
    }
    if (state_->emitting) {
        RunEmission(deltaTime);
    }
    state_->lastPosition = transform().position();
    Age(deltaTime);
    FinishWhenDone();
}

void ParticleSystem::RunEmission(float deltaTime) {
    // The cycle clock runs even while the emission module is off, so a non-looping system ends on time.
    State& s = *state_;
    const float cycle = std::max(duration, kShortestCycle);
    float left = deltaTime;
    while (left > 0.0f && s.emitting) {
        // A step is cut at the cycle's end so bursts and rate see each cycle separately. With
        // duration 5, time 4.9 and a step of 0.3, it runs 0.1 to finish the cycle, then 0.2 in the
        // next.
        const float step = std::min(left, cycle - s.time);
        if (emission.enabled) {
            EmitOverTime(s.time, step);
        }
        s.time += step;
        left -= step;
        if (s.time >= cycle) {
            if (looping) {
                s.time -= cycle;
            } else {
                s.time = cycle;
                s.emitting = false;
            }
        }
    }
    if (emission.enabled) {
        EmitOverDistance();
    }
}

// The fraction of a particle left over is carried to later steps, otherwise low rates would never
// emit. At 10 per second and steps of 0.016 s, each adds 0.16; the seventh reaches 1.12, emits one
// and keeps 0.12.
void ParticleSystem::EmitOverTime(float from, float step) {
    FireBursts(from, from + step);
    State& s = *state_;
    s.rateRemainder += std::max(0.0f, emission.rateOverTime.Evaluate()) * step;
    const int due = static_cast<int>(s.rateRemainder);
    s.rateRemainder -= static_cast<float>(due);
    EmitMany(due, nullptr);
}

// Uses the same carry as EmitOverTime, but per unit of world distance since the last step. It runs
// once per Simulate, however many cycles that step spans.
void ParticleSystem::EmitOverDistance() {
    State& s = *state_;
    const glm::vec3 now = transform().position();
    s.distanceRemainder += glm::distance(now, s.lastPosition) * std::max(0.0f, emission.rateOverDistance.Evaluate());
    const int due = static_cast<int>(s.distanceRemainder);
    s.distanceRemainder -= static_cast<float>(due);
    EmitMany(due, nullptr);
}

void ParticleSystem::FireBursts(float from, float to) {
    for (const ParticleEmission::Burst& burst : emission.bursts) {
        for (int k = 0; k < std::max(1, burst.cycles); ++k) {
            const float at = burst.time + static_cast<float>(k) * burst.interval;
            // The window includes its start and excludes its end, so a burst on the border between
            // two steps fires once, in the later one. A burst timed at or past the cycle's end
            // does not fire.
            if (at >= from && at < to) {
                EmitMany(burst.count, nullptr);
            }
        }
    }
}

// Particles over the limit are dropped, not postponed, because callers have already deducted them
// from their remainders. A negative count emits nothing. Reserving the whole limit up front avoids
// regrowing the vector as particles are added.
void ParticleSystem::EmitMany(int count, const EmitParams* params) {
    auto& particles = state_->particles;
    const int limit = std::clamp(maxParticles, 0, kMostParticles);
    if (particles.capacity() < static_cast<std::size_t>(limit)) {
        particles.reserve(static_cast<std::size_t>(limit));
    }
    for (int i = 0; i < count && static_cast<int>(particles.size()) < limit; ++i) {
        particles.push_back(MakeParticle(params));
    }
}

// Builds a particle in simulation space, with values present in params taking the place of the
// system's own settings. A given position or velocity is used as it stands, so it must already be
// in that space.
Particle ParticleSystem::MakeParticle(const EmitParams* params) const {
    const ParticleShape::Sample sample = shape.Draw();
    const bool world = simulationSpace == ParticleSimulationSpace::World;
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    // A shape offset around a given position turns with the system but is not moved by it.
    const glm::vec3 offset = world ? glm::mat3(toWorld) * sample.position : sample.position;
    // Only the rotation is applied, so the object's scale does not change the speed.
    const glm::vec3 direction = world ? transform().rotation() * sample.direction : sample.direction;
    Particle p;
    if (params && params->position) {
        p.position = *params->position + (params->applyShapeToPosition ? offset : glm::vec3(0.0f));
    } else {
        p.position = world ? glm::vec3(toWorld * glm::vec4(sample.position, 1.0f)) : sample.position;
    }
    const float speed = startSpeed.Evaluate();
    p.velocity = params && params->velocity ? *params->velocity : direction * speed;
    p.startLifetime = params && params->startLifetime ? *params->startLifetime : startLifetime.Evaluate();
    p.remainingLifetime = p.startLifetime;
    p.startSize = params && params->startSize ? *params->startSize : startSize.Evaluate();
    p.startColor = params && params->startColor ? *params->startColor : startColor.Evaluate();
    return p;
}

// Velocity is updated before position, so gravity already acts on this step's movement. With
// gravityModifier 1 and a step of 0.1 s, velocity.y drops by 0.981.
void ParticleSystem::Age(float deltaTime) {
    auto& particles = state_->particles;
    const float fall = -kGravity * gravityModifier * deltaTime;
    for (Particle& p : particles) {
        p.remainingLifetime -= deltaTime;
        p.velocity.y += fall;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

// Waits until emission has ended and the last particle is gone. Only PlaySelf arms the stop
// action, so particles from Emit alone do not trigger it.
void ParticleSystem::FinishWhenDone() {
    State& s = *state_;
    if (s.emitting || !s.particles.empty()) {
        return;
    }
    s.playing = false;
    if (!s.stopActionArmed) {
        return;
    }
    // Disarmed before acting, so the action runs once per Play.
    s.stopActionArmed = false;
    if (stopAction == ParticleStopAction::Destroy && gameObject().scene()) {
        gameObject().scene()->Destroy(gameObject());
    } else if (stopAction == ParticleStopAction::Disable) {
        gameObject().SetActive(false);
    }
}

// A negative capacity copies nothing and returns 0.
int ParticleSystem::GetParticles(Particle* out, int capacity) const {
    const int n = std::min(capacity, particleCount());
    std::copy_n(state_->particles.begin(), std::max(0, n), out);
    return std::max(0, n);
}

void ParticleSystem::SetParticles(const Particle* particles, int count) {
    const int n = std::clamp(count, 0, std::clamp(maxParticles, 0, kMostParticles));
    state_->particles.assign(particles, particles + n);
}

// Appends to both vectors in step, so a particle's matrix and colour share an index if the vectors
// start out equally long.
void ParticleSystem::WriteInstances(const glm::quat& cameraRotation, std::vector<glm::mat4>& matrices,
                                    std::vector<glm::vec4>& colors) const {
    const bool local = simulationSpace == ParticleSimulationSpace::Local;
    const glm::mat4 toWorld = local ? transform().localToWorldMatrix() : glm::mat4(1.0f);
    const float scale = UniformScale(transform().lossyScale());
    const glm::mat3 facing = glm::mat3_cast(faceCamera ? cameraRotation : transform().rotation());
    for (const Particle& p : state_->particles) {
        const float t = p.age01();
        // With startSize 2, endSizeMultiplier 0 and half the life gone, the size is 1 before the
        // object's scale.
        const float size = p.startSize * glm::mix(1.0f, endSizeMultiplier, t) * scale;
        glm::mat4 m(facing * size);
        // Only the position goes through toWorld; orientation and size are already in world terms.
        m[3] = toWorld * glm::vec4(p.position, 1.0f);
        matrices.push_back(m);
        colors.push_back(p.startColor * glm::mix(glm::vec4(1.0f), endColorMultiplier, t));
    }
}

// The fallback quad is built on first use and shared by all systems without a mesh.
const Mesh& ParticleSystem::drawMesh() const {
    static const std::shared_ptr<Mesh> quad = MeshFactory::Quad();
    return mesh ? *mesh : *quad;
}

const Material& ParticleSystem::drawMaterial() const {
    static const std::shared_ptr<Material> plain = [] {
        auto m = Material::Create("Particle", glm::vec4(1.0f), RenderMode::Transparent);
        m->lit = false;
        m->enableInstancing = true;
        m->doubleSided = true;
        return m;
    }();
    return material ? *material : *plain;
}

const std::vector<ParticleSystem*>& ParticleSystem::All() { return EnabledRegistry<ParticleSystem>::All(); }

void ParticleSystem::OnEnable() {
    EnabledRegistry<ParticleSystem>::Add(this);
    if (playOnAwake) {
        PlaySelf();
    }
}

// Disarming keeps a system that was switched off midway from running its stop action after it is
// enabled again.
void ParticleSystem::OnDisable() {
    EnabledRegistry<ParticleSystem>::Remove(this);
    state_->particles.clear();
    state_->playing = false;
    state_->emitting = false;
    state_->stopActionArmed = false;
}

void ParticleSystem::LateUpdate() { Simulate(Time::deltaTime()); }

}  // namespace engine
