#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Thrown by a driver command handler for a command it cannot run; becomes {"ok":false,"error":...}.
class DriverError : public std::runtime_error {
public:
    explicit DriverError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
