/*
 * Filters collisions in two stages. The broadphase asks needBroadphaseCollision, which resolves
 * both objects and applies the body, trigger and layer rules; Bullet's global compound hooks then
 * call ChildShapesCollide for individual child shapes. The second stage reads the layer matrix
 * through a file-level pointer that the constructor sets.
 */
#include "platform/physics/bullet/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/bullet/ColliderEntry.h"
#include "platform/physics/bullet/ObjectRef.h"

namespace engine {
namespace {

// The hooks are plain function pointers without a context argument, so the matrix has to be
// reachable from here.
const LayerMatrix* activeLayers = nullptr;

}  // namespace

PairFilter::PairFilter(const LayerMatrix& layers) : layers_(layers) {
    activeLayers = &layers_;
    gCompoundChildShapePairCallback = &PairFilter::ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = &PairFilter::ChildShapesCollide;
}

PairFilter::~PairFilter() {
    // If a newer filter over another matrix has taken the hooks, they are left to it.
    if (activeLayers == &layers_) {
        activeLayers = nullptr;
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
    }
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return Pairs(*static_cast<const btCollisionObject*>(a->m_clientObject),
                 *static_cast<const btCollisionObject*>(b->m_clientObject));
}

bool PairFilter::Pairs(const btCollisionObject& a, const btCollisionObject& b) const {
    const ObjectRef ra = ObjectRef::Of(a);
    const ObjectRef rb = ObjectRef::Of(b);
    if ((!ra.body && !rb.body) || ra.body == rb.body) {
        return false;
    }
    const bool trigger = ra.isTrigger() || rb.isTrigger();
    if (!trigger && !ra.isDynamic() && !rb.isDynamic()) {
        return false;
    }
    // A body offers the bits of its layers together, so one permitted layer lets the whole pair
    // through; ChildShapesCollide sorts out the children.
    return layers_.Collide(ra.layers(), rb.layers());
}

bool PairFilter::ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* ea = static_cast<const ColliderEntry*>(a->getUserPointer());
    const auto* eb = static_cast<const ColliderEntry*>(b->getUserPointer());
    return !ea || !eb || !activeLayers || activeLayers->Collide(ea->layerBit, eb->layerBit);
}

}  // namespace engine
