// A content file (a stage, an effect, a pickup) through the prefab reader with every component reader the
// game registers. A broken file must come back as an error naming its place, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/GamePrefabTypes.h"
#include "platform/resources/PrefabReader.h"
#include "support/FuzzCheck.h"
#include "support/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSetup::Prepare();
    static const bool registered = (GamePrefabTypes::Register(), true);
    (void)registered;
    const auto file = FuzzSetup::WriteScratchFile("Prefab.json", FuzzSetup::Bytes(data, size));
    std::string error;
    const auto prefab = engine::PrefabReader::ReadFile(file, error);
    FuzzCheck(prefab || !error.empty(), "a refused file says why");
    return 0;
}
