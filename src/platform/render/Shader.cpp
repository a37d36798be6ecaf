/*
 * Keeps named float values in one process-wide map, so a value set anywhere can be read by name
 * until ClearGlobals empties it.
 */
#include "platform/render/Shader.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
namespace {

// Transparent comparison: reading by string_view allocates nothing, every frame.
std::map<std::string, float, std::less<>>& Globals() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static std::map<std::string, float, std::less<>> globals;
    return globals;
}

}  // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) {
    auto& globals = Globals();
    if (auto it = globals.find(name); it != globals.end()) {
        it->second = value;
    } else {
        // Only a new name costs a string; updates reuse the stored key.
        globals.emplace(std::string(name), value);
    }
}

float Shader::GetGlobalFloat(std::string_view name) {
    const auto& globals = Globals();
    const auto it = globals.find(name);
    return it == globals.end() ? 0.0f : it->second;
}

void Shader::ClearGlobals() { Globals().clear(); }

}  // namespace engine
