/*
 * Keeps its object active on iOS and deactivates it elsewhere at start.
 */
#pragma once
#include "util/EnableOnPlatform.h"

class EnableIphone : public EnableOnPlatform<EnableIphone, engine::PlatformKind::iOS> {};
