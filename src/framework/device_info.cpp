#include "framework/device_info.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "engine/device/device.h"

namespace Zentho::DeviceInfo {
namespace {

/// Every separator ends a piece, so two in a row make an empty one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

/// The whole text must be a decimal number.
bool TryParse(std::string_view text, int& number) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return !text.empty() && result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

bool TryGetAndroidVersion(int& version) {
    version = 0;
    const std::string_view description = Engine::Device::Get().operatingSystem;
    if (description.find("Android") == std::string_view::npos) return false;
    const std::vector<std::string_view> words = Split(description, ' ');
    int major = 0;
    if (words.size() <= 2 || !TryParse(Split(words[2], '.').front(), major)) return false;
    version = major;
    return true;
}

}  // namespace Zentho::DeviceInfo
