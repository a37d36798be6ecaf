// A content file (a stage, a car, an effect) through the prefab reader with every component reader the
// game registers. A broken file must come back as an error naming its place, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/PrefabTypes.h"
#include "platform/resources/PrefabReader.h"
#include "support/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSetup::Prepare();
    static const bool registered = (PrefabTypes::Register(), true);
    (void)registered;
    const auto file = FuzzSetup::WriteScratchFile("Prefab.json", FuzzSetup::Bytes(data, size));
    std::string error;
    engine::PrefabReader::ReadFile(file, error);
    return 0;
}
