#pragma once
#include <string_view>

namespace engine {

// One field of a JSON record: its name in the JSON object and the member it maps to.
template <typename Owner, typename Member>
struct RecordField {
    std::string_view name;
    Member Owner::*member;
};

// Records list their fields once, in declaration order, from a static Fields():
//   static constexpr auto Fields() { return std::tuple{engine::Field("name", &Car::name), ...}; }
template <typename Owner, typename Member>
constexpr RecordField<Owner, Member> Field(std::string_view name, Member Owner::*member) {
    return {name, member};
}

}  // namespace engine
