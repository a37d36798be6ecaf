/*
 * Plays the change of stage as one tween sequence of 21 numbered steps. PlayStageTransition builds
 * the whole sequence up front through AddPickUp, AddCameraSwing and AddSetDown, and the next stage
 * is loaded in the middle of it, in step 10. Because of that load, the callbacks look up the car
 * and level when they run instead of keeping them from the start. The step number in step_ tells
 * whether a transition is running, and StopTransition relies on it to undo a half-played one.
 * Without a magnet or a car the next stage loads directly.
 */
#include "levels/StageAnimator.h"

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "levels/AdPlacement.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "levels/Stage.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/ads/AdService.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/resources/JsonFile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "vehicle/CameraController.h"
#include "vehicle/Car.h"
#include "vehicle/CarVisuals.h"
#include "vehicle/Effects.h"
#include "vehicle/Player.h"
#include "vehicle/Springy.h"

namespace {

constexpr float SET_DOWN_PAUSE = 0.001f;
const glm::vec3 STICK_EFFECT_OFFSET(0.0f, 0.3f, 0.0f);
const glm::quat UNROTATED(1.0f, 0.0f, 0.0f, 0.0f);

// Falls back to the world origin when there is no level, stage or spawn point.
glm::vec3 SpawnPosition(const Level* level) {
    engine::Transform* spawn = level && level->currentStage ? level->currentStage->GetPlayerSpawnPoint() : nullptr;
    return spawn ? spawn->position() : glm::vec3(0.0f);
}

// While the magnet carries the car its body is kinematic, so gravity and forces do not pull
// against the tweened position. Letting go makes it dynamic again with continuous collision
// detection.
void SetBody(Car& car, bool kinematic) {
    if (!car._body) {
        return;
    }
    car._body->SetIsKinematic(kinematic);
    car._body->SetCollisionDetectionMode(kinematic ? engine::CollisionDetectionMode::Discrete
                                                   : engine::CollisionDetectionMode::ContinuousDynamic);
}

// Locked in step 13, when the new car is hung up, and unlocked on release in step 18 or by
// StopTransition, so each lock needs one of those two to follow.
void LockSprings(Car& car, bool locked) {
    for (Springy* spring : car.gameObject().GetComponentsInChildren<Springy>(true)) {
        spring->SetLocked(locked);
    }
}

}  // namespace

void StageAnimator::Awake() {
    cameraController = engine::Scenes().FindFirstObjectOfType<CameraController>();
    cam = engine::Camera::main();
    engine::Transform* found = transform().Find(MAGNET_NAME);
    magnet = found ? &found->gameObject() : nullptr;
    if (!magnet) {
        engine::Log::Error(std::string("StageAnimator on \"") + gameObject().name() + "\" has no child \"" + MAGNET_NAME +
                           "\"; stages change without the magnet");
        return;
    }
    magnet->SetActive(false);
}

void StageAnimator::RemapReferences(const engine::ObjectMap& map) { magnet = map.Remap(magnet); }

// Collects the problems of all five sounds and logs them as one error instead of stopping at the
// first. A sound absent from the section is listed as, for example, "stageAnimator.magnetUp:
// missing", and its slot is left as it was.
void StageAnimator::LoadSounds(const std::filesystem::path& catalogue) {
    const std::pair<const char*, SoundEffectPtr StageAnimator::*> roles[] = {
        {"cameraTransition", &StageAnimator::cameraTransition}, {"magnetAttachCar", &StageAnimator::magnetAttachCar},
        {"magnetReleaseCar", &StageAnimator::magnetReleaseCar}, {"magnetDown", &StageAnimator::magnetDown},
        {"magnetUp", &StageAnimator::magnetUp},
    };
    nlohmann::json document;
    std::string unreadable;
    std::vector<std::string> problems;
    if (!engine::JsonFile::Read(catalogue, document, unreadable)) {
        problems.push_back(unreadable);
    } else if (!document.is_object() || !document.contains(SOUNDS_SECTION) || !document[SOUNDS_SECTION].is_object()) {
        problems.push_back(std::string("no readable \"") + SOUNDS_SECTION + "\" section");
    } else {
        const nlohmann::json& section = document[SOUNDS_SECTION];
        // Each role pairs a catalogue key with a pointer to the member it fills, so a new sound
        // needs a field and one more row in the table.
        for (const auto& [name, slot] : roles) {
            const std::string place = std::string(SOUNDS_SECTION) + "." + name;
            if (!section.contains(name)) {
                problems.push_back(place + ": missing");
                continue;
            }
            std::vector<std::string> own;
            this->*slot = SoundEffect::Read(section[name], name, own);
            for (const std::string& problem : own) {
                problems.push_back(place + "." + problem);
            }
        }
    }
    if (!problems.empty()) {
        engine::Log::Error("sound catalogue " + catalogue.string() + ": " + engine::JsonFile::JoinProblems(problems) +
                           "; those transition sounds stay silent");
    }
}

void StageAnimator::Play(const SoundEffectPtr& sound) {
    if (sound) {
        sound->Play();
    }
}

// A car without an attach point is held one unit above its origin.
glm::vec3 StageAnimator::MagnetOffset(const Car& car) {
    const engine::Transform* point = car.transform().Find(ATTACH_POINT_NAME);
    return point ? point->localPosition() : glm::vec3(0.0f, 1.0f, 0.0f);
}

engine::Transform* StageAnimator::CameraTransform() const { return cam ? &cam->transform() : nullptr; }

void StageAnimator::SetFollow(bool on) const {
    if (cameraController) {
        on ? cameraController->EnableFollow() : cameraController->DisableFollow();
    }
}

// Sets step_ before running the action, so an action may overwrite it, as step 21 does to mark the
// end. A step without an action only marks the tween or pause appended after it, so it has to be
// added before that tween.
void StageAnimator::Step(engine::SequenceHandle& sequence, int number, std::function<void()> action) {
    sequence.AppendCallback([this, number, action = std::move(action)] {
        step_ = number;
        if (action) {
            action();
        }
    });
}

// The offset is added so that the height counts from the attach point, not from the car's origin:
// for a car at y 0 with an offset of 1 the magnet starts at 0 + 1 + 50 = 51.
void StageAnimator::PlaceMagnetAbove(const glm::vec3& target, const glm::vec3& offset) {
    magnet->transform().SetPosition(target + offset + glm::vec3(0.0f, MAGNET_TOP_HEIGHT, 0.0f));
}

// The move is relative to where the magnet stands when the tween begins, so it depends on the
// steps before it having placed the magnet. The magnet must exist when this is called.
engine::TweenHandle StageAnimator::MagnetMoveBy(float dy, float duration, engine::Ease ease) {
    engine::Transform& t = magnet->transform();
    return engine::Tweens()
        .To([&t] { return t.position(); }, [&t](const glm::vec3& p) { t.SetPosition(p); }, glm::vec3(0.0f, dy, 0.0f),
            duration)
        .SetRelative()
        .SetEase(ease);
}

void StageAnimator::AttachCarToMagnet(Car& car) {
    car.transform().SetParent(&magnet->transform(), true);
    SetBody(car, true);
}

void StageAnimator::ReleaseCar(Car& car) {
    // The car leaves the magnet before its body turns dynamic, so the magnet's later moves no
    // longer carry it along.
    if (Player* player = levels_ ? levels_->context.player : nullptr) {
        car.transform().SetParent(&player->transform(), true);
    }
    SetBody(car, false);
}

Level* StageAnimator::CurrentLevel() const { return levels_ ? levels_->currentLevel : nullptr; }

Car* StageAnimator::CurrentCar() const { return levels_ ? levels_->context.CurrentCar() : nullptr; }

void StageAnimator::PlayStageTransition(LevelController& levels) {
    levels_ = &levels;
    Level* level = CurrentLevel();
    // The skip flag works once: it is cleared here, and the next change of stage is animated
    // again.
    if (skipAnimations || !magnet || !CurrentCar()) {
        skipAnimations = false;
        if (level) {
            level->LoadNextStage();
        }
        return;
    }
    // Ends an earlier sequence first, since two running at once would both move the same magnet,
    // car and camera.
    sequence_.Kill();
    sequence_ = engine::Tweens().Sequence();
    sequence_.SetTarget(this);
    AddPickUp(sequence_);
    AddCameraSwing(sequence_);
    AddSetDown(sequence_);
}

// Steps 1 to 7: the magnet comes down, takes the car and flies off with it, turning.
void StageAnimator::AddPickUp(engine::SequenceHandle& sequence) {
    Step(sequence, 1);
    sequence.AppendInterval(1.0f);
    Step(sequence, 2, [this] {
        Car* car = CurrentCar();
        if (!car) {
            return;
        }
        magnet->SetActive(true);
        PlaceMagnetAbove(car->transform().position(), MagnetOffset(*car));
        Play(magnetDown);
        // Lines the magnet up with the car before the car becomes its child.
        magnet->transform().SetRotation(car->transform().rotation());
    });
    Step(sequence, 3);
    // Stops one unit short of the attach point. From y 51 the magnet drops 50 - 1 = 49 to y 2,
    // while the attach point of a car at y 0 is at y 1; step 5 then lifts the car by that last
    // unit.
    sequence.Append(MagnetMoveBy(-(MAGNET_TOP_HEIGHT - MAGNET_PICKUP_CAR_DISTANCE), MAGNET_DOWN_DURATION, engine::Ease::OutCubic));
    Step(sequence, 4, [this] {
        if (Car* car = CurrentCar()) {
            AttachCarToMagnet(*car);
            // levels_ cannot be null here, since CurrentCar found the car through it.
            if (CarVisuals* visuals = levels_->context.CurrentCarVisuals()) {
                visuals->trailsEnabled = false;
            }
            Play(magnetAttachCar);
        }
    });
    Step(sequence, 5);
    // The car is looked up on every call, so the tween does nothing if it is gone by then.
    sequence.Append(engine::Tweens()
                        .To([this] { return CurrentCar() ? CurrentCar()->transform().position() : glm::vec3(0.0f); },
                            [this](const glm::vec3& p) {
                                if (Car* car = CurrentCar()) {
                                    car->transform().SetPosition(p);
                                }
                            },
                            glm::vec3(0.0f, MAGNET_PICKUP_CAR_DISTANCE, 0.0f), MAGNET_PICKUP_CAR_DURATION)
                        .SetRelative()
                        .SetEase(engine::Ease::InQuart));
    Step(sequence, 6, [this] {
        if (Effects* effects = Effects::Instance()) {
            effects->Spawn(effects->carStickToMagnet, magnet->transform().position() + STICK_EFFECT_OFFSET, UNROTATED);
        }
        Play(magnetUp);
        // Step 7 turns the magnet by differences from this value, so it has to start from zero.
        turned_ = 0.0f;
    });
    Step(sequence, 7);
    sequence.Append(MagnetMoveBy(MAGNET_TOP_HEIGHT, MAGNET_DOWN_DURATION, engine::Ease::InCubic));
    engine::Transform& t = magnet->transform();
    // Runs alongside the rise. Each update turns the magnet only by what was added since the last
    // one: going from 90 to 120 degrees rotates it by 30. The final angle is drawn when the
    // sequence is built.
    sequence.Join(engine::Tweens()
                      .To([this] { return turned_; },
                          [this, &t](const float& degrees) {
                              t.Rotate(glm::vec3(0.0f, degrees - turned_, 0.0f), engine::Space::World);
                              turned_ = degrees;
                          },
                          engine::Random::Range(0.0f, 360.0f), MAGNET_DOWN_DURATION)
                      .SetEase(engine::Ease::InCubic));
}

// Steps 8 to 15: the camera swings off, the next stage is built out of sight, and the camera swings back
// while the new car hangs under the magnet above its spawn point.
void StageAnimator::AddCameraSwing(engine::SequenceHandle& sequence) {
    engine::Transform* camera = CameraTransform();
    // Sixty units along the camera's own sideways axis, fixed when the sequence is built, so the
    // swing out and the jump to the other side use the same distance and direction.
    const glm::vec3 aside = camera ? camera->localRotation() * glm::vec3(MOVE_DISTANCE, 0.0f, 0.0f) : glm::vec3(0.0f);
    Step(sequence, 8, [this] {
        SetFollow(false);
        Play(cameraTransition);
        if (levels_ && levels_->level >= VessaConfigAccess::GetInterstitialEnableLevel()) {
            engine::Ads().ShowInterstitial(AdPlacement::AD_INTERSTITIAL_STAGE_COMPLETE);
        }
    });
    Step(sequence, 9);
    if (camera) {
        sequence.Append(engine::Tweens()
                            .To([camera] { return camera->localPosition(); },
                                [camera](const glm::vec3& p) { camera->SetLocalPosition(p); }, aside, FLY_AWAY_DURATION)
                            .SetEase(engine::Ease::InCubic));
    }
    Step(sequence, 10, [this, camera, aside] {
        if (camera) {
            // The camera jumps from +aside to -aside while it is away from the stage, so the swing
            // back to zero in step 15 goes on in the same direction as the swing out.
            camera->SetLocalPosition(-aside);
        }
        if (Level* level = CurrentLevel()) {
            level->LoadNextStage();
        }
        SetFollow(true);
    });
    // Takes back the random turn of step 7. The new car is placed in the magnet's local space, and
    // a turned magnet would swing any sideways part of the offset away from the spawn point.
    Step(sequence, 11, [this] { magnet->transform().SetRotation(UNROTATED); });
    Step(sequence, 12);
    sequence.AppendInterval(SET_DOWN_PAUSE);
    Step(sequence, 13, [this] {
        if (Car* car = CurrentCar()) {
            AttachCarToMagnet(*car);
            // The negative offset puts the attach point at the magnet. For a spawn point at y 0
            // and an offset of 1, step 14 sets the magnet to y 51 and the car hangs at y 50, so
            // the 50 units of step 17 bring it down to y 0.
            car->transform().SetLocalPosition(-MagnetOffset(*car));
            LockSprings(*car, true);
        }
    });
    Step(sequence, 14, [this] {
        if (Car* car = CurrentCar()) {
            PlaceMagnetAbove(SpawnPosition(CurrentLevel()), MagnetOffset(*car));
        }
    });
    Step(sequence, 15);
    if (camera) {
        sequence.Append(engine::Tweens()
                            .To([camera] { return camera->localPosition(); },
                                [camera](const glm::vec3& p) { camera->SetLocalPosition(p); }, glm::vec3(0.0f),
                                FLY_AWAY_DURATION)
                            .SetEase(engine::Ease::OutCubic));
    }
}

// Steps 16 to 21: the magnet lowers the car onto the spawn point, lets go and flies off.
void StageAnimator::AddSetDown(engine::SequenceHandle& sequence) {
    Step(sequence, 16, [this] {
        // Shows and places the magnet again, so the descent starts exactly its own length above
        // the spawn point.
        magnet->SetActive(true);
        if (Car* car = CurrentCar()) {
            PlaceMagnetAbove(SpawnPosition(CurrentLevel()), MagnetOffset(*car));
        }
        Play(magnetDown);
    });
    Step(sequence, 17);
    sequence.Append(MagnetMoveBy(-MAGNET_TOP_HEIGHT, MAGNET_DOWN_DURATION, engine::Ease::OutCubic));
    Step(sequence, 18, [this] {
        if (Car* car = CurrentCar()) {
            ReleaseCar(*car);
            Play(magnetReleaseCar);
            LockSprings(*car, false);
        }
    });
    Step(sequence, 19, [this] { Play(magnetUp); });
    sequence.Append(MagnetMoveBy(MAGNET_TOP_HEIGHT, MAGNET_DOWN_DURATION, engine::Ease::InCubic));
    Step(sequence, 20, [this] { magnet->SetActive(false); });
    Step(sequence, 21, [this] {
        if (levels_) {
            // Listeners start the new stage at zero progress.
            levels_->OnStageProgressChanged.Invoke(0.0f);
        }
        step_ = 0;
    });
}

// Does not load the next stage: if stopped before step 10, the old stage is still the current one.
void StageAnimator::StopTransition() {
    if (step_ == 0) {
        return;
    }
    sequence_.Kill();
    step_ = 0;
    // Only a car still hanging on the magnet is released, and this comes before the magnet is
    // hidden, because a child would be hidden with it.
    if (Car* car = CurrentCar(); car && magnet && car->transform().IsChildOf(magnet->transform())) {
        ReleaseCar(*car);
        LockSprings(*car, false);
    }
    if (magnet) {
        magnet->transform().SetRotation(UNROTATED);
        magnet->SetActive(false);
    }
    if (engine::Transform* camera = CameraTransform()) {
        // Zero is the camera's resting place, the same one step 15 swings back to.
        camera->SetLocalPosition(glm::vec3(0.0f));
    }
    SetFollow(true);
}

void StageAnimator::StopAny() {
    if (StageAnimator* animator = engine::Scenes().FindFirstObjectOfType<StageAnimator>()) {
        animator->StopTransition();
    }
}

nlohmann::json StageAnimator::StateJson() {
    const StageAnimator* animator = engine::Scenes().FindFirstObjectOfType<StageAnimator>();
    return animator && animator->step_ != 0 ? nlohmann::json(animator->step_) : nlohmann::json(nullptr);
}
