/*
 * Each marker, copies included, owns a shared cell that points to itself and is nulled on
 * destruction.
 */
#include "vehicle/RegisteredEffect.h"

RegisteredEffect::RegisteredEffect() : self_(std::make_shared<RegisteredEffect*>(this)) {}

RegisteredEffect::RegisteredEffect(const RegisteredEffect& other)
    : Behaviour(other), self_(std::make_shared<RegisteredEffect*>(this)) {}

RegisteredEffect::~RegisteredEffect() { *self_ = nullptr; }
