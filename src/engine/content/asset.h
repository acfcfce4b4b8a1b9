// Designer data that is loaded once and lives as long as the process, so it is held by plain pointer.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class Fields;

class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    virtual ~Asset() = default;

    /// Its path below its folder, without the extension: "nature/oak".
    std::string assetName;

    /// For a YAML file: lists the designer fields. Assets that refer to each other may see each other half read.
    virtual void Describe(Fields&) {}
    /// For any other file. Throws a `std::exception` that says what is wrong with it.
    virtual void LoadFile(const std::filesystem::path&) {}
};

}  // namespace Engine
