#pragma once

namespace engine {

// The one shader everything is drawn with (GLSL bodies without the #version line, so the same text
// builds as desktop GLSL 3.30 and as GLSL ES 3.00).
//
// Vertex stage: the model matrix arrives per instance (a plain draw is one instance), the world position
// is bent by the world curvature, then projected. Fragment stage: colour x vertex colour x texture
// (mixed with a second texture by "_Ratio"), an overlay colour, then, for lit materials, a hemisphere
// ambient plus one directional light. Flat shading takes the face normal from the screen-space
// derivatives of the world position, so every face is one shade whatever the mesh's normals or scale.
struct StandardShader {
    static const char* VertexBody();
    static const char* FragmentBody();

    // Vertex attribute locations.
    static constexpr int kPosition = 0;
    static constexpr int kNormal = 1;
    static constexpr int kUV = 2;
    static constexpr int kColor = 3;
    static constexpr int kModel = 4;  // four columns: 4..7
    static constexpr int kInstanceColor = 8;
};

}  // namespace engine
