// Turns a misspelt name into advice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// "unknown <what> '<name>'", followed by the nearest valid name if one is near, or by all of them if they are few.
std::string UnknownName(std::string_view what, std::string_view name, const std::vector<std::string>& validNames);

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

}  // namespace Engine
