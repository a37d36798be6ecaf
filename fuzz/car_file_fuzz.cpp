// A car file (the first tier's object and what each further tier changes) through the car file reader
// with every component reader the game registers. A broken file must come back as an error naming its
// place, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/GamePrefabTypes.h"
#include "platform/scene/GameObject.h"
#include "progression/CarFile.h"
#include "support/FuzzCheck.h"
#include "support/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSetup::Prepare();
    static const bool registered = (GamePrefabTypes::Register(), true);
    (void)registered;
    const auto file = FuzzSetup::WriteScratchFile("Car.json", FuzzSetup::Bytes(data, size));
    std::string error;
    const auto tiers = CarFile::ReadFile(file, error);
    FuzzCheck(!tiers.empty() || !error.empty(), "a refused car file says why");
    return 0;
}
