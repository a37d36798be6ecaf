/*
 * Turns the remote key/value object into a settings record and logs what could not be used.
 */
#include "persistence/VessaGameConfig.h"

#include "platform/log/Log.h"
#include "platform/records/JsonRecord.h"

VessaGameConfig VessaGameConfig::FromValues(const nlohmann::json& values) {
    auto result = engine::JsonRecord::FromJson<VessaGameConfig>(values);
    if (!result) {
        engine::Log::Warning("remote configuration ignored, using the built-in defaults: " + result.Error());
    }
    for (const auto& key : result.MistypedFields()) {
        engine::Log::Warning("remote configuration value \"" + key + "\" has the wrong type; using its default");
    }
    // Taken even after a failure; the first warning counts on it then holding the defaults.
    return std::move(result).Value();
}
