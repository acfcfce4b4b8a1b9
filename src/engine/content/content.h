// The designer data of the process: finds files, parses each once, keeps the assets and collects the faults.
#pragma once

#include <set>
#include <unordered_map>

#include "engine/content/type_registry.h"
#include "engine/core/process_wide.h"

namespace Engine {

class Content {
public:
    static Content& Get() { return ProcessWide<Content>(); }

    /// Searched in order, so a file in an earlier root hides one of the same name in a later root.
    std::vector<std::filesystem::path> roots;
    TypeRegistry types;
    std::map<std::string, Color, std::less<>> palette;

    /// Throws `ContentError`, as does everything here that does not say otherwise.
    template <class T>
    T& Load(const std::string& name) {
        T* asset = nullptr;
        Read(DataNode{.kind = DataNode::Kind::Scalar, .text = name}, asset, ReadContext{});
        ThrowIfFaulty();
        return *asset;
    }

    /// Fresh objects, in no world yet, from the unchanged description in scenes/<name>.yaml.
    SceneObject::List BuildScene(const std::string& name);

    /// Loads every file, so that none is read, and no fault is found, in the middle of play.
    void LoadEverything();

    /// Visits the loaded assets of one type, in the order of their names.
    template <class T, class Visit>
    void ForEachLoaded(Visit&& visit) const {
        for (const auto& [path, asset] : assets) {
            if (T* match = dynamic_cast<T*>(asset.get())) visit(*match);
        }
    }

    // For readers. These report a fault and yield null.
    Asset* TryLoad(const std::type_index& type, const std::string& name, const SourceLocation& referrer);
    const DataNode* TryParse(const std::string& folder, const std::string& name, const SourceLocation& referrer);

    /// A file at the top of a root, which need not exist.
    const DataNode* ParseIfPresent(const std::string& fileName);

    void Report(const SourceLocation& location, std::string_view message);
    /// Throws all faults reported since the last throw.
    void ThrowIfFaulty();

private:
    using Folder = TypeRegistry::AssetFolder;

    std::optional<std::filesystem::path> Locate(const std::string& relativePath) const;
    std::set<std::string> ListFiles(const std::string& folder) const;
    void ReportMissingFile(const std::string& folder, const std::string& name, const SourceLocation& referrer);
    SceneObject::List TryBuildScene(const std::string& name);
    void LoadListedFile(const std::filesystem::path& relativePath);
    Asset* LoadYamlAsset(const Folder& folder, const std::string& name, const SourceLocation& referrer);
    Asset* LoadFileAsset(const Folder& folder, const std::string& name, const SourceLocation& referrer);
    Asset& Keep(const Folder& folder, const std::string& name, std::unique_ptr<Asset> asset);
    void Report(std::string line);

    std::unordered_map<std::string, DataNode> parsedFiles;
    std::map<std::string, std::unique_ptr<Asset>> assets;
    std::vector<std::string> faults;
};

}  // namespace Engine
