#include "platform/render/GlInstanceStream.h"

#include <algorithm>
#include <cstring>

#include "platform/render/GlContext.h"

namespace engine {
namespace {

// Instance data starts on 16 bytes, as vec4 attributes like.
std::size_t Aligned(std::size_t offset) { return (offset + 15) & ~std::size_t{15}; }

}  // namespace

GlInstanceStream::GlInstanceStream() {
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    Orphan(kInitialBytes);
}

GlInstanceStream::~GlInstanceStream() {
    if (GlContext::IsCurrent()) {
        glDeleteBuffers(1, &buffer_);
    }
}

void GlInstanceStream::Orphan(std::size_t capacity) {
    capacity_ = capacity;
    used_ = 0;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
}

void GlInstanceStream::Reserve(std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (Aligned(used_) + bytes > capacity_) {
        Orphan(std::max(capacity_, bytes * 2));
    }
}

std::size_t GlInstanceStream::Write(const void* data, std::size_t bytes) {
    Reserve(bytes);
    const std::size_t offset = Aligned(used_);
#ifdef __EMSCRIPTEN__
    void* target = nullptr;  // WebGL has no buffer mapping: the data is uploaded below
#else
    // Nothing in flight uses this range since the last orphaning, so there is nothing to wait for.
    void* target = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                                    GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
#endif
    if (target) {
        std::memcpy(target, data, bytes);
        glUnmapBuffer(GL_ARRAY_BUFFER);
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
    }
    used_ = offset + bytes;
    return offset;
}

}  // namespace engine
