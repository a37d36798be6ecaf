/*
 * Carries a snowman from its grow-in to its removal. While it is alive, each update compares its
 * position with the active clearing volumes of the spawner's snow field, and the first one in
 * reach bursts it. A burst creates and books the coins, tells the spawner's listeners, swaps the
 * model for effects and destroys the object after a delay. The alive flag makes this happen once;
 * the spawned flag only marks the end of the grow-in, so a snowman still growing can be burst too.
 */
#include "pickups/Snowman.h"

#include <cmath>
#include <vector>

#include "persistence/VessaConfigAccess.h"
#include "pickups/Coin.h"
#include "pickups/CoinSpawner.h"
#include "pickups/SnowmanSpawner.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/DelayedCalls.h"
#include "platform/tween/TweenManager.h"
#include "snow/Audio.h"
#include "snow/GrassController.h"
#include "snow/GrassDestroyer.h"

namespace {

// Share of the configured amount by which the coins may vary: 20 configured coins become 18 to 22.
constexpr float COIN_AMOUNT_SPREAD = 0.1f;

}  // namespace

void Snowman::Awake() {
    *self_ = std::make_shared<Snowman*>(this);
    // The scale must be read before AnimateSpawn sets it to zero, since it is the size the grow-in
    // aims for.
    if (engine::Transform* found = transform().Find(MODEL)) {
        model = &found->gameObject();
        originalScale = model->transform().localScale();
    }
    // Rolled once per snowman, so the amount is fixed before the burst. A spread of 0.93 on 20
    // coins gives 18.6, which becomes 19.
    const float spread = engine::Random::Range(1.0f - COIN_AMOUNT_SPREAD, 1.0f + COIN_AMOUNT_SPREAD);
    // nearbyint rounds halves to even under the default rounding mode.
    coinAmount = static_cast<std::int32_t>(
        std::nearbyint(spread * static_cast<float>(VessaConfigAccess::GetSnowmanCoinAmount())));
}

void Snowman::AnimateSpawn() {
    if (!model) {
        spawned = true;
        return;
    }
    engine::Transform& scaled = model->transform();
    scaled.SetLocalScale(glm::vec3(0.0f));
    // The tween reads and writes the model's transform by reference, so it must not outlive the
    // model. The elastic ease overshoots the original scale before settling on it.
    growTween_ = engine::Tweens()
                     .To([&scaled] { return scaled.localScale(); },
                         [&scaled](const glm::vec3& s) { scaled.SetLocalScale(s); }, originalScale, GROW_DURATION)
                     .SetEase(engine::Ease::OutElastic)
                     .SetTarget(this)
                     .OnComplete([this] { spawned = true; });
}

void Snowman::Update() {
    // The flag is tested first, so a burst snowman waiting for its removal neither searches the
    // volumes nor bursts again.
    if (alive && ReachedByClearingVolume()) {
        Burst();
    }
}

bool Snowman::ReachedByClearingVolume() const {
    const GrassController* field = spawner ? spawner->context.snowField : nullptr;
    if (!field) {
        return false;
    }
    const glm::vec3 position = transform().position();
    for (const GrassDestroyerRef& ref : field->destroyers) {
        if (const GrassDestroyer* volume = ref.Active()) {
            const glm::vec3 d = volume->transform().position() - position;
            // Squared lengths avoid a square root: an offset of (3, 0, 4) gives 25 and counts as
            // reached from a squared radius of 25 up. The snowman is a single point here, and
            // height differences count as well.
            if (glm::dot(d, d) <= volume->sqrRadius) {
                return true;
            }
        }
    }
    return false;
}

void Snowman::Burst() {
    // Cleared before anything else, so listeners of the burst event already find no standing
    // snowman. The coins are booked before that event too, so listeners run after the booking.
    alive = false;
    ReleaseCoins();
    if (spawner) {
        spawner->OnSnowmanBurst.Invoke();
    }
    if (engine::Transform* aura = transform().Find(AURA)) {
        if (auto* particles = aura->gameObject().GetComponent<engine::ParticleSystem>()) {
            particles->Stop(true);
        }
    }
    ShowBurstEffects();
    // A burst during the grow-in must end the tween before the model is scaled to zero; a tween
    // still running would write its own scale back and make the model reappear.
    if (growTween_.IsActive() && !growTween_.IsComplete()) {
        growTween_.Complete();
    }
    if (model) {
        model->transform().SetLocalScale(glm::vec3(0.0f));
    }
    if (Audio* audio = Audio::Instance()) {
        audio->snowmanDestroyed->Play();
    }
    // Only the model is hidden at first. The burst effects are children of this object, so
    // destroying it at once would take them away unseen.
    engine::Delayed().Schedule(
        REMOVE_DELAY,
        [this] {
            if (engine::Scene* scene = gameObject().scene()) {
                scene->Destroy(gameObject());
            }
        },
        false, this);
}

void Snowman::ReleaseCoins() const {
    CoinSpawner* coinSpawner = spawner ? spawner->coins : nullptr;
    if (!coinSpawner) {
        return;
    }
    const glm::vec3 position = transform().position();
    // Without a template the rotation is the identity, and CreateCoin then returns null for each
    // coin, so an empty list is booked.
    const glm::quat rotation = coinSpawner->coinTemplate ? coinSpawner->coinTemplate->transform().rotation()
                                                         : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    std::vector<Coin*> coins;
    for (std::int32_t i = 0; i < coinAmount; ++i) {
        // No parent is passed, so the coins hang under the coin spawner and survive the removal of
        // this snowman.
        if (Coin* coin = coinSpawner->CreateCoin(position, rotation)) {
            coin->AnimateSpawn(glm::vec3(0.0f));
            coins.push_back(coin);
        }
    }
    coinSpawner->Book(coins);  // the whole shower in one write
}

void Snowman::ShowBurstEffects() {
    engine::Scene* scene = gameObject().scene();
    const glm::vec3 position = transform().position();
    if (destroyParticles) {
        engine::GameObject& burst =
            scene->Instantiate(*destroyParticles, position, destroyParticles->transform().rotation(), &gameObject());
        // Multiplies the scale the copy came with, so a template scale of 2 becomes 3. The second
        // effect keeps its own size.
        burst.transform().SetLocalScale(burst.transform().localScale() * BURST_SCALE);
    }
    if (destroyParticles2) {
        scene->Instantiate(*destroyParticles2, position, destroyParticles2->transform().rotation(), &gameObject());
    }
}

nlohmann::json Snowman::StateJson() const {
    const glm::vec3 p = transform().position();
    return {{"position", {p.x, p.y, p.z}}, {"alive", alive}, {"spawned", spawned}, {"coinAmount", coinAmount}};
}
