#pragma once
// OpenAL with the loopback extension's names (ALC_SOFT_loopback). The browser's OpenAL has no alext.h and
// no loopback device: there the names are declared here, and the extension is reported missing at run time.
#include <AL/al.h>
#include <AL/alc.h>

#ifdef __EMSCRIPTEN__
#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_STEREO_SOFT 0x1501
#define ALC_SHORT_SOFT 0x1402
using LPALCLOOPBACKOPENDEVICESOFT = ALCdevice* (*)(const ALCchar* deviceName);
using LPALCRENDERSAMPLESSOFT = void (*)(ALCdevice* device, ALCvoid* buffer, ALCsizei samples);
#else
#include <AL/alext.h>
#endif
