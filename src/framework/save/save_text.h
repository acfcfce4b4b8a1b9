// The stored form of the save: one compact JSON object whose keys are the records' field names, in their order.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Zentho {

struct SaveData;

/// Text that is not a save: not JSON, or JSON of another shape. The message says where and why.
class SaveTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string WriteSaveText(const SaveData& root);

/// Keys that are absent leave their defaults, and unknown keys are ignored. Throws `SaveTextError`.
SaveData ReadSaveText(std::string_view text);

}  // namespace Zentho
