/*
 * Keeps its object active on Android and deactivates it elsewhere at start.
 */
#pragma once
#include "util/EnableOnPlatform.h"

class EnableAndroid : public EnableOnPlatform<EnableAndroid, engine::PlatformKind::Android> {};
