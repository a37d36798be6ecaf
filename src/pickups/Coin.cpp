/*
 * Carries a coin from its appearance to the counter. AnimateSpawn or AnimateSpawnUI plays a tween
 * sequence whose end sets flying; from then on Update calls Fly each frame until Arrive reports
 * rewardAmount through the spawner's OnCoinsShown and destroys the object. One of the two
 * animations has to be started after creation, since the flight begins from them. arrived_ tells
 * OnDestroy whether the amount was already reported, so it is not counted twice.
 */
#include "pickups/Coin.h"

#include <algorithm>

#include "pickups/CoinSpawner.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "snow/Audio.h"
#include "vehicle/Effects.h"

namespace {

// The fall's landings on the ground, as fractions of the fall: each one clinks.
constexpr float BOUNCE_FRACTIONS[] = {0.29f, 0.75f};
constexpr float SHADOW_ALPHA = 0.45f;
// The height at which the shadow has faded out. A coin at height 5 gets 0.45 * (1 - 5 / 10) =
// 0.225 alpha.
constexpr float SHADOW_FADE_HEIGHT = 10.0f;
constexpr float SPARKLE_LINGER = 1.0f;
constexpr glm::vec2 COUNTER_VIEWPORT{0.92f, 0.96f};  // the top-right corner, where the coin display sits
constexpr float UI_SCALE = 1.5f;
constexpr float UI_POP_SCALE = 2.5f;

void PlayBounce() {
    if (Audio* audio = Audio::Instance()) {
        audio->coinBounce->Play();
    }
}

}  // namespace

void Coin::Awake() {
    rotateDirection = engine::Random::Value() < 0.5f ? -1 : 1;
    cam = engine::Camera::main();
    if (engine::Transform* found = transform().Find(MODEL)) {
        model = &found->gameObject();
        // Fly shrinks the model relative to this scale, so it is taken before anything changes it.
        originalScale = model->transform().localScale();
    }
    if (engine::Transform* found = transform().Find(SHADOW)) {
        shadow = &found->gameObject();
        if (auto* renderer = shadow->GetComponent<engine::MeshRenderer>()) {
            shadowMat = renderer->material();
        }
    }
}

// The model, shadow and material need no remapping because Awake looks them up in the coin's own
// children.
void Coin::RemapReferences(const engine::ObjectMap& map) { sparkleParticles = map.Remap(sparkleParticles); }

void Coin::AnimateSpawn(const glm::vec3& extraOffset) {
    const float dx = engine::Random::Range(-maxDistance, maxDistance);
    const float dz = engine::Random::Range(-maxDistance, maxDistance);
    // One factor stretches height, time and travel together, so higher hops also last longer and
    // go further. With a random value of 0.5 and the default tuning it is 2: a rise of 14, a hop
    // of 0.8 s and a fall of 4 s.
    const float v = 1.0f + engine::Random::Value() * maxDistDurationMultiplier;
    const float rise = height * v;
    // Both tweens write offsets from this fixed origin, and ApplySpawnOffsets adds them up, so
    // neither overwrites the other's movement.
    spawnOrigin_ = transform().position();
    hopOffset_ = 0.0f;
    sideOffset_ = glm::vec3(0.0f);
    lastBounceTweenPercentage = 0.0f;
    animating_ = true;

    auto hop = engine::Tweens().FromTo<float>(
        [this](const float& h) {
            hopOffset_ = h;
            ApplySpawnOffsets();
        },
        0.0f, rise, duration * v);
    hop.SetEase(up);
    // The fall runs linearly so its value is the elapsed fraction; the curve gives the height.
    bounceDownTween = engine::Tweens().FromTo<float>(
        [this, rise](const float& fraction) {
            // With the default curve, fraction 0 gives the full rise, where the hop ended, and
            // fraction 1 gives the spawn height again.
            hopOffset_ = rise * (1.0f - downCurve.Evaluate(fraction));
            ApplySpawnOffsets();
            OnFallProgress(fraction);
        },
        0.0f, 1.0f, durationDown * v);
    bounceDownTween.SetEase(engine::Ease::Linear);
    const glm::vec3 travel((extraOffset.x + dx) * v, extraOffset.y * v, (extraOffset.z + dz) * v);
    auto side = engine::Tweens().FromTo<glm::vec3>(
        [this](const glm::vec3& offset) {
            sideOffset_ = offset;
            ApplySpawnOffsets();
        },
        glm::vec3(0.0f), travel, (duration + durationDown) * v);
    // The sideways travel is inserted at time 0 and lasts as long as hop and fall together, so all
    // the movement ends at the same moment.
    engine::Tweens()
        .Sequence()
        .Append(hop)
        .Append(bounceDownTween)
        .Insert(0.0f, side)
        .SetTarget(this)
        .OnComplete([this] { OnSpawnAnimationDone(); });
}

void Coin::ApplySpawnOffsets() { transform().SetPosition(spawnOrigin_ + glm::vec3(0.0f, hopOffset_, 0.0f) + sideOffset_); }

void Coin::OnFallProgress(float fraction) {
    for (float bounce : BOUNCE_FRACTIONS) {
        // Testing for a crossing rather than equality makes a landing clink once even when a frame
        // steps over it: going from 0.27 to 0.31 passes 0.29. The final landing is played by
        // OnSpawnAnimationDone.
        if (lastBounceTweenPercentage < bounce && fraction >= bounce) {
            PlayBounce();
        }
    }
    lastBounceTweenPercentage = fraction;
}

void Coin::OnSpawnAnimationDone() {
    animating_ = false;
    flying = true;
    const glm::vec3 at = shadow ? shadow->transform().position() : transform().position();
    // From here on LateUpdate holds the shadow at this spot, so it stays where the coin landed
    // instead of following it up to the counter.
    savedShadowPosition = glm::vec3(at.x, SHADOW_HEIGHT, at.z);
    PlayBounce();
}

void Coin::AnimateSpawnUI() {
    // The counter point is taken at the depth where the spawner places screen coins, so the coin
    // flies across the view rather than away from the camera.
    flyCamZDistance = SCREEN_COIN_DEPTH;
    // Replaces the scale read in Awake, so that the shrinking in Fly starts from the size at which
    // the pop-in settles.
    originalScale = glm::vec3(UI_SCALE);
    if (!model) {
        // With no model there is nothing to pop in, and the flight has to start here because no
        // sequence will start it.
        flying = true;
        return;
    }
    model->transform().SetLocalScale(glm::vec3(0.0f));
    animating_ = true;
    engine::Transform& scaled = model->transform();
    auto scaleGetter = [&scaled] { return scaled.localScale(); };
    auto scaleSetter = [&scaled](const glm::vec3& s) { scaled.SetLocalScale(s); };
    // The model swells from nothing to 2.5 in 0.1 s and settles at 1.5 in another 0.3 s; only then
    // does the flight start.
    engine::Tweens()
        .Sequence()
        .Append(engine::Tweens().To(scaleGetter, scaleSetter, glm::vec3(UI_POP_SCALE), 0.1f).SetEase(engine::Ease::InQuart))
        .Append(engine::Tweens().To(scaleGetter, scaleSetter, glm::vec3(UI_SCALE), 0.3f).SetEase(engine::Ease::OutQuart))
        .SetTarget(this)
        .OnComplete([this] {
            animating_ = false;
            flying = true;
        });
}

// The coin display's icon while it shows; its corner of the screen otherwise (the first level hides it).
glm::vec3 Coin::CounterPoint(const engine::Camera& camera, float depth) {
    const std::optional<glm::vec2> icon = counterIcon ? counterIcon() : std::nullopt;
    return camera.ViewportToWorldPoint(glm::vec3(icon.value_or(COUNTER_VIEWPORT), depth));
}

void Coin::Update() {
    if (model) {
        model->transform().Rotate(glm::vec3(0.0f, SPIN_SPEED * rotateDirection * engine::Time::deltaTime(), 0.0f));
    }
    // A coin that has arrived must not fly again, or it would report its amount a second time.
    if (flying && !arrived_) {
        Fly(engine::Time::deltaTime());
    }
}

void Coin::Fly(float deltaTime) {
    cam = engine::Camera::main();
    if (!cam) {
        // Nowhere to fly to: pay at once rather than lose the coin.
        Arrive();
        return;
    }
    // Recomputed every frame because both the camera and the display's icon can move during the
    // flight.
    targetFlyPosition = CounterPoint(*cam, flyCamZDistance);
    // The speed keeps building up from zero: at the default acceleration it reaches 10 units per
    // second after one second.
    flySpeed += flyAcceleration * deltaTime;
    const glm::vec3 position = transform().position();
    const glm::vec3 toTarget = targetFlyPosition - position;
    const float distance = glm::length(toTarget);
    const float step = flySpeed * deltaTime;
    // Snapping to the target when it is within one step prevents overshooting and also avoids
    // dividing by a zero distance.
    transform().SetPosition(distance <= step ? targetFlyPosition : position + toTarget * (step / distance));
    const glm::vec3 left = targetFlyPosition - transform().position();
    const float sqrDistance = glm::dot(left, left);
    if (sqrDistance <= ARRIVAL_SQR_DISTANCE) {
        Arrive();
        return;
    }
    if (model) {
        // The shrink follows the squared distance: at 10 the model has a quarter of its size, and
        // from 40 up, about 6.3 units away, its full size.
        model->transform().SetLocalScale(originalScale * std::clamp(sqrDistance / SHRINK_SQR_DISTANCE, 0.0f, 1.0f));
    }
}

void Coin::LateUpdate() {
    if (!shadow) {
        return;
    }
    const glm::vec3 position = transform().position();
    shadow->transform().SetPosition(flying ? savedShadowPosition : glm::vec3(position.x, SHADOW_HEIGHT, position.z));
    if (shadowMat) {
        // High above the ground the fade would go below zero, which blending turns into a bright blot.
        const float alpha = SHADOW_ALPHA * (1.0f - position.y / SHADOW_FADE_HEIGHT);
        glm::vec4 color = shadowMat->color();
        color.a = std::clamp(alpha, 0.0f, 1.0f);
        shadowMat->SetColor(color);
    }
}

void Coin::Arrive() {
    // Set before the destruction below, so OnDestroy does not report the same coins again.
    arrived_ = true;
    // The trail has to be detached before the coin is destroyed, or it would go with its parent.
    ReleaseSparkles();
    if (spawner) {
        spawner->OnCoinsShown.Invoke(rewardAmount);
    }
    if (Audio* audio = Audio::Instance()) {
        audio->coinCounter->Play();
    }
    if (engine::Scene* scene = gameObject().scene()) {
        scene->Destroy(gameObject());
    }
}

// A coin cleared away before it got there: the counter catches up, the coins are stored already.
void Coin::OnDestroy() {
    if (!arrived_ && spawner) {
        spawner->OnCoinsShown.Invoke(rewardAmount);
    }
}

// The trail outlives the coin for a moment, so it fades instead of vanishing.
void Coin::ReleaseSparkles() {
    if (!sparkleParticles) {
        return;
    }
    engine::GameObject& sparkles = sparkleParticles->gameObject();
    sparkles.transform().SetParent(nullptr);
    if (Effects* effects = Effects::Instance()) {
        effects->AddEffect(sparkles);
    }
    sparkleParticles->Stop(true);
    // Clearing the pointer turns a repeated call into a no-op.
    sparkleParticles = nullptr;
    engine::Delayed().Schedule(
        SPARKLE_LINGER,
        [&sparkles] {
            if (sparkles.IsAlive() && sparkles.scene()) {
                sparkles.scene()->Destroy(sparkles);
            }
        },
        true, &sparkles);
}

const char* Coin::Phase() const {
    // flying is tested first and stays set after arrival; "idle" means that no animation has been
    // started yet or that a flight has not followed it.
    if (flying) {
        return "flying";
    }
    return animating_ ? "spawning" : "idle";
}

nlohmann::json Coin::StateJson() const {
    const glm::vec3 p = transform().position();
    return {{"position", {p.x, p.y, p.z}}, {"phase", Phase()}, {"reward", rewardAmount}};
}
