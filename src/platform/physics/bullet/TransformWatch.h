#pragma once
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Notices game code moving, re-parenting or re-layering the objects the physics world follows,
// without the scene telling it: it keeps a copy of the local state of every followed object and
// of each of its ancestors, compared in one pass over plain data.
//
// Safety: nodes are kept so that each ancestor comes after a child that led to it. While every
// earlier node still has the parent it had, that parent (the later node) is still alive, so the
// pass stops at the first changed parent before it could read a node that was freed.
class TransformWatch {
public:
    enum class Change { None, Moved, Restructured };

    void Clear();
    // Follows an object and its ancestors; returns the object's node.
    int Track(const GameObject& object);
    Change Check() const;
    // Takes a fresh copy of every node (only after Check found no re-parenting).
    void Refresh();
    // Takes a fresh copy of one node, after the world itself moved that object.
    void Refresh(int node);

private:
    struct Node {
        const GameObject* object;
        const GameObject* parent;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        int layer;
    };

    static Node Snapshot(const GameObject& object);

    std::vector<Node> nodes_;
    std::unordered_map<const GameObject*, int> index_;
};

}  // namespace engine
