/*
 * Narrows a listed volume down to one that may clear snow now.
 */
#include "snow/GrassDestroyerRef.h"

#include "snow/GrassDestroyer.h"

GrassDestroyer* GrassDestroyerRef::Active() const {
    GrassDestroyer* destroyer = get();
    return destroyer && destroyer->IsAlive() && destroyer->on ? destroyer : nullptr;
}
