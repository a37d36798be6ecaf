/*
 * Stores named material properties as lists of name and value pairs. The names "_Color" and
 * "_MainTex" never enter those lists: the named calls send them to color_ and mainTexture_, so
 * they and the direct accessors see the same value. Other names are written through SetNamed and
 * looked up through FindNamed.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace engine {
namespace {

template <typename List>
auto FindNamed(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.first == name; });
}

// Overwrites in place or appends, so a name occurs at most once in a list and the first match is
// the only one.
template <typename List, typename T>
void SetNamed(List& list, std::string_view name, T value) {
    if (auto it = FindNamed(list, name); it != list.end()) {
        it->second = std::move(value);
    } else {
        list.emplace_back(std::string(name), std::move(value));
    }
}

}  // namespace

Material::Material(std::string name, const glm::vec4& color, RenderMode mode)
    : renderMode(mode), name_(std::move(name)), color_(color) {}

std::shared_ptr<Material> Material::Create(std::string name, const glm::vec4& color, RenderMode mode) {
    return std::make_shared<Material>(std::move(name), color, mode);
}

void Material::SetFloat(std::string_view name, float value) { SetNamed(floats_, name, value); }

// A result of 0 can also be a stored 0; HasFloat tells the two apart.
float Material::GetFloat(std::string_view name) const {
    const auto it = FindNamed(floats_, name);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasFloat(std::string_view name) const { return FindNamed(floats_, name) != floats_.end(); }

void Material::SetColor(std::string_view name, const glm::vec4& color) {
    if (name == kColor) {
        color_ = color;
    } else {
        SetNamed(colors_, name, color);
    }
}

glm::vec4 Material::GetColor(std::string_view name) const {
    if (name == kColor) {
        return color_;
    }
    const auto it = FindNamed(colors_, name);
    return it == colors_.end() ? glm::vec4(0.0f) : it->second;
}

bool Material::HasColor(std::string_view name) const {
    // "_Color" counts as set from the start, since color_ has a default.
    return name == kColor || FindNamed(colors_, name) != colors_.end();
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    if (name == kMainTexture) {
        mainTexture_ = std::move(texture);
    } else {
        // A null texture is stored too, and then reads the same as a name that was never set.
        SetNamed(textures_, name, std::move(texture));
    }
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view name) const {
    // The result is a reference, so the not-found case needs an object that outlives the call.
    static const std::shared_ptr<Texture> none;
    if (name == kMainTexture) {
        return mainTexture_;
    }
    const auto it = FindNamed(textures_, name);
    // Refers into textures_, so adding another texture name may invalidate it.
    return it == textures_.end() ? none : it->second;
}

}  // namespace engine
