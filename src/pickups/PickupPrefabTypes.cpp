/*
 * Teaches the prefab reader to build Coin and Snowman components from prefab data. Register ties
 * each type name to a function that adds the component to the object and fills its fields. The
 * helpers for easings, curves and effect templates share one rule: they write the result only
 * after the whole value has proved valid, and otherwise report an error against the field and
 * leave the component's own default in place.
 */
#include "pickups/PickupPrefabTypes.h"

#include <algorithm>
#include <map>
#include <string>

#include "pickups/Coin.h"
#include "pickups/Snowman.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/PrefabReader.h"
#include "platform/resources/Resources.h"

namespace {

using engine::GameObject;
using engine::PrefabFields;

// An easing by its standard name, e.g. "up": "OutCirc".
void ReadEase(PrefabFields& f, const char* name, engine::Ease& out) {
    using engine::Ease;
    // Built once, on first use. Names must match exactly, including case, so "outcirc" is an
    // error.
    static const std::map<std::string, Ease> eases{
        {"Linear", Ease::Linear},         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
        {"InOutCirc", Ease::InOutCirc},   {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},   {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
        {"InOutElastic", Ease::InOutElastic}, {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
    };
    std::string text;
    f.Read(name, text);
    // An empty name is not an error; the easing stays as it was.
    if (text.empty()) {
        return;
    }
    auto it = eases.find(text);
    if (it == eases.end()) {
        f.Error(name, "expected a standard easing name such as OutCirc, not \"" + text + "\"");
        return;
    }
    out = it->second;
}

// Keys as [time, value, inTangent, outTangent].
void ReadCurve(PrefabFields& f, const char* name, engine::AnimationCurve& out) {
    const auto field = f.entry().find(name);
    if (field == f.entry().end()) {
        return;
    }
    // Keys gather in a local curve, so a bad key halfway through cannot leave the caller's curve
    // half replaced.
    engine::AnimationCurve curve;
    // An empty list counts as malformed too, since a curve without keys gives no shape to follow.
    bool wellFormed = field->is_array() && !field->empty();
    // A value that is not a list is swapped for an empty one, so the loop is skipped and the error
    // below reports it.
    for (const auto& key : wellFormed ? *field : nlohmann::json::array()) {
        if (!key.is_array() || key.size() != 4 || !std::all_of(key.begin(), key.end(), [](const auto& v) { return v.is_number(); })) {
            wellFormed = false;
            break;
        }
        curve.AddKey({key[0].get<float>(), key[1].get<float>(), key[2].get<float>(), key[3].get<float>()});
    }
    if (!wellFormed) {
        f.Error(name, "expected a list of keys, each [time, value, inTangent, outTangent]");
        return;
    }
    out = curve;
}

// An effect template of the effects folder by its object name.
void ReadEffectTemplate(PrefabFields& f, const char* name, const GameObject*& out) {
    std::string effectName;
    f.Read(name, effectName);
    if (effectName.empty()) {
        return;
    }
    // The first effect with the name wins, so names in the folder should be unique. The pointer
    // refers to the loaded template itself, not to a copy.
    for (const GameObject* effect : engine::Resources::LoadAll(PickupPrefabTypes::EFFECTS_FOLDER)) {
        if (effect->name() == effectName) {
            out = effect;
            return;
        }
    }
    f.Error(name, "no effect named \"" + effectName + "\" in the content folder \"" +
                      PickupPrefabTypes::EFFECTS_FOLDER + "\"");
}

void ReadCoin(GameObject& object, PrefabFields& f) {
    // The component is added before anything is read, so its member initialisers supply the
    // defaults.
    auto& coin = object.AddComponent<Coin>();
    // Pairs each field name with the member it fills; another float setting needs only a new row
    // here. The reward is a whole number and so is read separately.
    const std::pair<const char*, float Coin::*> tuning[] = {
        {"duration", &Coin::duration},
        {"durationDown", &Coin::durationDown},
        {"height", &Coin::height},
        {"maxDistance", &Coin::maxDistance},
        {"maxDistDurationMultiplier", &Coin::maxDistDurationMultiplier},
        {"flyAcceleration", &Coin::flyAcceleration},
        {"flyCamZDistance", &Coin::flyCamZDistance},
    };
    for (const auto& [name, field] : tuning) {
        f.Read(name, coin.*field);
    }
    f.Read("rewardAmount", coin.rewardAmount);
    ReadEase(f, "up", coin.up);
    ReadCurve(f, "downCurve", coin.downCurve);
    // Refers to a component by reference, which is why Coin has to remap it when it is copied.
    f.ReadComponent("sparkleParticles", coin.sparkleParticles);
}

void ReadSnowman(GameObject& object, PrefabFields& f) {
    auto& snowman = object.AddComponent<Snowman>();
    ReadEffectTemplate(f, "destroyParticles", snowman.destroyParticles);
    ReadEffectTemplate(f, "destroyParticles2", snowman.destroyParticles2);
}

}  // namespace

// Has to run before prefabs that use these two types are read. The strings are the names the
// prefab data uses, so changing one means changing the data as well.
void PickupPrefabTypes::Register() {
    engine::PrefabReader::RegisterComponent("Coin", ReadCoin);
    engine::PrefabReader::RegisterComponent("Snowman", ReadSnowman);
}
