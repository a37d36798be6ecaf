#pragma once
#include <string>

namespace engine {

// The one shader everything is drawn with (GLSL bodies without the #version line, so the same text
// builds as desktop GLSL 3.30 and as GLSL ES 3.00).
//
// Vertex stage: the model matrix arrives per instance (a plain draw is one instance), the world position
// is bent by the world curvature, then projected. Fragment stage: colour x vertex colour x texture
// (mixed with a second texture by "_Ratio"), an overlay colour, then, for lit materials, a hemisphere
// ambient plus one directional light. Flat shading takes the face normal from the screen-space
// derivatives of the world position, so every face is one shade whatever the mesh's normals or scale.
//
// The fragment stage is built in variants, one per set of features a draw needs: a software renderer runs
// every instruction of a shader for every pixel, whatever a uniform would have skipped, so each variant
// leaves out what its draws do not use (a variant draws the same pixels as the whole shader would).
struct StandardShader {
    static const char* VertexBody();
    static const char* FragmentBody();

    // Fragment features, one bit each.
    static constexpr unsigned kMainTexture = 1;    // samples the main texture (else it is plain white)
    static constexpr unsigned kSecondTexture = 2;  // mixes in the second texture by the ratio
    static constexpr unsigned kOverlay = 4;        // an overlay colour with some alpha
    static constexpr unsigned kLit = 8;
    static constexpr unsigned kFlatShading = 16;   // with kLit
    static constexpr unsigned kBend = 32;          // with kLit: the world curve turns the normal
    static constexpr unsigned kVariantCount = 64;

    // The preprocessor lines that select `features` in the bodies.
    static std::string Defines(unsigned features);

    // Vertex attribute locations.
    static constexpr int kPosition = 0;
    static constexpr int kNormal = 1;
    static constexpr int kUV = 2;
    static constexpr int kColor = 3;
    static constexpr int kModel = 4;  // four columns: 4..7
    static constexpr int kInstanceColor = 8;
};

}  // namespace engine
