#pragma once
#include <cstddef>

#include "platform/render/GlApi.h"

namespace engine {

// One vertex buffer that per-instance data streams through: each write goes after the previous one and,
// when the buffer is full, the buffer is orphaned (the driver keeps the old storage for draws in flight)
// and writing starts over. No draw ever waits for the GPU and nothing is allocated on our side.
class GlInstanceStream {
public:
    static constexpr std::size_t kInitialBytes = 4u << 20;

    GlInstanceStream();
    GlInstanceStream(const GlInstanceStream&) = delete;
    GlInstanceStream& operator=(const GlInstanceStream&) = delete;
    ~GlInstanceStream();

    GLuint buffer() const { return buffer_; }
    // Makes sure `bytes` more fit without orphaning in between.
    void Reserve(std::size_t bytes);
    // Copies the bytes in; returns their offset in the buffer (left bound to GL_ARRAY_BUFFER).
    std::size_t Write(const void* data, std::size_t bytes);

private:
    void Orphan(std::size_t capacity);

    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
};

}  // namespace engine
