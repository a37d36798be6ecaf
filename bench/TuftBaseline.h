#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Window;

// The least a program needs to draw the snow field: its own window and GL context, one lit shader, one
// instanced draw of the tuft mesh per frame with the live tufts' matrices uploaded anew (no game, no scene,
// no batching). The window frame benchmark measures the game against it.
class TuftBaseline {
public:
    struct Tufts {
        std::vector<glm::vec3> vertices;
        std::vector<glm::vec3> normals;
        std::vector<std::uint32_t> indices;
        std::vector<glm::mat4> matrices;  // live tufts only
        glm::mat4 viewProjection{1.0f};
        int width = 0;
        int height = 0;
    };

    ~TuftBaseline();
    bool Open(const Tufts& tufts, std::string& error);
    // Clears, draws every tuft and presents; what a frame of this program is.
    void Frame();

private:
    bool BuildProgram(std::string& error);
    void UploadMesh();

    Tufts tufts_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    unsigned program_ = 0;
    unsigned vao_ = 0;
    unsigned buffers_[4] = {};  // positions, normals, indices, matrices
};
