/*
 * Keeps one GL texture in step with a Texture: Bind compares versions and sends pixels and
 * sampling settings again only when they differ.
 */
#include "platform/render/GlTextureObject.h"

#include "platform/render/GlContext.h"

namespace engine {

GlTextureObject::GlTextureObject(std::weak_ptr<const void> owner) : GpuResource(std::move(owner)) {
    glGenTextures(1, &id_);
}

GlTextureObject::~GlTextureObject() {
    // The id has meaning only in the context that made it, so both conditions must hold.
    if (ownerAlive() && GlContext::IsCurrent()) {
        glDeleteTextures(1, &id_);
    }
}

void GlTextureObject::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, id_);
    if (version_ == texture.version()) {
        return;
    }
    version_ = texture.version();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Reads tightly packed rows of four bytes per pixel: a 3 by 2 texture needs 24 bytes.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    ApplySampling(texture);
}

void GlTextureObject::ApplySampling(const Texture& texture) {
    const GLint filter = texture.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only level 0 is uploaded, while GL's default minifying filter expects mipmaps; without this
    // line the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine
