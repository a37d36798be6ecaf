#pragma once
#include "platform/scene/Component.h"

// Marks an obstacle in stage content; obstacles are recognised by their tag "Obstacle".
class Obstacle : public engine::Behaviour<Obstacle> {};
