#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace engine {

enum class RenderMode {
    Opaque,       // depth-tested and written, drawn first
    Transparent,  // alpha-blended, drawn after everything opaque, back to front
};

// How a surface looks: colour with alpha, optional texture and named shader properties.
// Renderers share materials through shared_ptr; a renderer's own instance is a copy (MeshRenderer::material()).
//
// The built-in shader reads: "_Color" (colour), "_MainTex" (texture), "_ColorOverlay" (rgb blended over
// the result by its alpha), "_TexB" and "_Ratio" (a second texture mixed over "_MainTex" by the ratio).
class Material {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kColorOverlay = "_ColorOverlay";
    static constexpr std::string_view kSecondTexture = "_TexB";
    static constexpr std::string_view kRatio = "_Ratio";

    Material() = default;
    explicit Material(std::string name, const glm::vec4& color = glm::vec4(1.0f),
                      RenderMode mode = RenderMode::Opaque);
    static std::shared_ptr<Material> Create(std::string name, const glm::vec4& color = glm::vec4(1.0f),
                                            RenderMode mode = RenderMode::Opaque);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }

    // Named properties; reading one that was never set gives 0, transparent black or no texture.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    void SetColor(std::string_view name, const glm::vec4& color);
    glm::vec4 GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const;

    bool transparent() const { return renderMode == RenderMode::Transparent; }

    RenderMode renderMode = RenderMode::Opaque;
    bool enableInstancing = false;  // required by Graphics::DrawMeshInstanced
    bool lit = true;                // false: the colour as it is, no sun or ambient
    bool flatShading = true;        // true: one normal per face, taken from the drawn surface itself
    bool doubleSided = false;       // true: back faces are drawn too

private:
    template <typename T>
    using Named = std::vector<std::pair<std::string, T>>;

    std::string name_ = "Material";
    glm::vec4 color_{1.0f};
    std::shared_ptr<Texture> mainTexture_;
    Named<float> floats_;
    Named<glm::vec4> colors_;
    Named<std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
