/*
 * Finds designer files under the roots, parses them and builds assets and scenes from them,
 * keeping parsed files and assets for the next request. The Try methods and the readers they call
 * do not stop at the first fault: they report it, yield null or carry on, and the public entry
 * points call ThrowIfFaulty at the end to throw everything at once. References between assets lead
 * back into TryLoad, so loading one asset may load many more before that throw.
 */
#include "engine/content/content.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/content/object_builder.h"
#include "engine/content/suggestion.h"
#include "engine/content/template.h"
#include "engine/scene/behaviour.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ContentError(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

SourceLocation WholeFile(const fs::path& path) {
    // Line and column stay 0, so the place is printed as the path alone.
    return {std::make_shared<const std::string>(path.string())};
}

/// What the behaviours of a finished tree say is wrong with it as a whole, each with the path of its object.
void ReportWholeFaults(Content& content, const SceneObject& object, const std::string& path,
                       const SourceLocation& file) {
    for (const auto& behaviour : object.Behaviours()) {
        if (const std::string fault = behaviour->ContentFault(); !fault.empty()) {
            content.Report(file, fmt::format("'{}': {}", path, fault));
        }
    }
    // The path grows with each level, as in 'oak/trunk/leaf', so the message leads to one object
    // in the tree.
    for (const auto& child : object.Children()) ReportWholeFaults(content, *child, path + "/" + child->name, file);
}

}  // namespace

SceneObject::List Content::BuildScene(const std::string& name) {
    auto objects = TryBuildScene(name);
    // Throws before the objects are handed over, so the caller does not receive a scene built from
    // faulty data.
    ThrowIfFaulty();
    return objects;
}

void Content::LoadEverything() {
    for (const std::string& path : ListFiles("")) LoadListedFile(path);
    ThrowIfFaulty();
}

Asset* Content::TryLoad(const std::type_index& type, const std::string& name, const SourceLocation& referrer) {
    const auto own = std::ranges::find(types.folders, type, &Folder::type);
    // A type without a folder of its own is looked for in the first registered folder, so at least
    // one folder must be registered before anything loads.
    const Folder& folder = own != types.folders.end() ? *own : types.folders.front();
    // The key holds the folder as well, so assets of the same name in two folders stay apart.
    if (const auto known = assets.find(folder.name + "/" + name); known != assets.end()) return known->second.get();
    return folder.extension == ".yaml" ? LoadYamlAsset(folder, name, referrer) : LoadFileAsset(folder, name, referrer);
}

const DataNode* Content::TryParse(const std::string& folder, const std::string& name, const SourceLocation& referrer) {
    const std::string relativePath = folder + "/" + name + ".yaml";
    // A file that exists but does not parse is reported by ParseIfPresent with its own place; only
    // a file that is not there is blamed on the referrer.
    if (parsedFiles.contains(relativePath) || Locate(relativePath)) return ParseIfPresent(relativePath);
    ReportMissingFile(folder, name, referrer);
    return nullptr;
}

const DataNode* Content::ParseIfPresent(const std::string& fileName) {
    if (const auto known = parsedFiles.find(fileName); known != parsedFiles.end()) return &known->second;
    const auto path = Locate(fileName);
    if (!path) return nullptr;
    try {
        // The pointer stays valid as more files are parsed, since an unordered_map does not move
        // its elements when it grows. If reading or parsing throws, nothing is stored.
        return &parsedFiles.emplace(fileName, ParseYaml(ReadText(*path), path->string())).first->second;
    } catch (const ContentError& error) {
        // The message already names its place, so it is added without another one in front.
        Report(error.what());
        return nullptr;
    }
}

void Content::Report(const SourceLocation& location, std::string_view message) {
    Report(fmt::format("{}: {}", location.ToString(), message));
}

void Content::Report(std::string line) {
    // A faulty template is met again wherever it is placed.
    if (std::ranges::find(faults, line) == faults.end()) faults.push_back(std::move(line));
}

void Content::ThrowIfFaulty() {
    // The list is emptied as it is thrown, so the next load does not fail again on old faults.
    if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(std::exchange(faults, {}), "\n")));
}

std::optional<fs::path> Content::Locate(const std::string& relativePath) const {
    for (const fs::path& root : roots) {
        std::error_code ignored;
        // With an error code, a path that cannot be examined counts as absent and the search goes
        // on to the next root.
        if (fs::is_regular_file(root / relativePath, ignored)) return root / relativePath;
    }
    return std::nullopt;
}

std::set<std::string> Content::ListFiles(const std::string& folder) const {
    std::set<std::string> paths;
    for (const fs::path& root : roots) {
        std::error_code ignored;
        // A root without this folder sets the error code and gives an empty walk instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            const bool isHidden = entry.path().filename().string().starts_with('.');
            // Paths are relative to the folder, so a file found in several roots is listed once.
            // The set also sorts them, which fixes the order in which LoadEverything works.
            if (entry.is_regular_file() && !isHidden) paths.insert(entry.path().lexically_relative(root / folder));
        }
    }
    return paths;
}

void Content::ReportMissingFile(const std::string& folder, const std::string& name, const SourceLocation& referrer) {
    std::vector<std::string> names;
    // Extensions are cut off because references are written without them.
    for (const std::string& path : ListFiles(folder)) names.push_back(fs::path(path).replace_extension());
    Report(referrer, UnknownName(fmt::format("file in {}/", folder), name, names));
}

SceneObject::List Content::TryBuildScene(const std::string& name) {
    // No file refers to the scene, so a missing one is reported with the place "content".
    const DataNode* node = TryParse("scenes", name, {});
    return node ? BuildObjects(*node) : SceneObject::List();
}

void Content::LoadListedFile(const fs::path& relativePath) {
    // The files at the top are the runtime's to read.
    if (!relativePath.has_parent_path()) return;
    // For "trees/nature/oak.yaml" the folder is "trees" and the name "nature/oak".
    const std::string folderName = *relativePath.begin();
    const std::string name = relativePath.lexically_relative(folderName).replace_extension();
    const SourceLocation location = WholeFile(Locate(relativePath).value_or(relativePath));

    const auto folder = std::ranges::find(types.folders, folderName, &Folder::name);
    if (folderName == "scenes" && relativePath.extension() == ".yaml") {
        // The objects are built only to be checked and are then discarded; the parsed file and the
        // assets they refer to stay loaded.
        for (const auto& root : TryBuildScene(name)) ReportWholeFaults(*this, *root, root->name, location);
    } else if (folder != types.folders.end() && relativePath.extension() == folder->extension) {
        const Asset* asset = TryLoad(folder->type, name, location);
        // A load that failed gives null, which the cast passes on, so its tree is not checked.
        if (const auto* built = dynamic_cast<const TemplateAsset*>(asset)) {
            ReportWholeFaults(*this, built->Prototype(), name, location);
        }
    } else {
        Report(location, "nothing reads a file of this kind in this folder");
    }
}

Asset* Content::LoadYamlAsset(const Folder& folder, const std::string& name, const SourceLocation& referrer) {
    const DataNode* node = TryParse(folder.name, name, referrer);
    if (!node) return nullptr;

    Fields fields(*node, {});
    auto create = folder.create;
    // A folder without a `create` of its own holds several types, and the file's "type" field
    // picks one of them.
    if (!create) {
        const DataNode* type = fields.TakeRequired("type");
        if (!type || !fields.Context().Choose(*type, "type", KeysOf(types.dataTypes))) return nullptr;
        create = types.dataTypes.at(type->text);
    }
    // Kept before it is read, so that assets may refer to each other.
    Asset& asset = Keep(folder, name, create());
    // An asset with faulty fields stays kept and is returned; the caller learns of the faults from
    // ThrowIfFaulty.
    asset.Describe(fields);
    fields.Finish();
    return &asset;
}

Asset* Content::LoadFileAsset(const Folder& folder, const std::string& name, const SourceLocation& referrer) {
    const auto path = Locate(folder.name + "/" + name + folder.extension);
    if (!path) {
        ReportMissingFile(folder.name, name, referrer);
        return nullptr;
    }
    try {
        auto asset = folder.create();
        asset->LoadFile(*path);
        // Kept only once it has loaded, unlike a YAML asset. A file that failed is tried again at
        // the next reference, and Report drops the line if it is the same.
        return &Keep(folder, name, std::move(asset));
    } catch (const std::exception& error) {
        Report(WholeFile(*path), error.what());
        return nullptr;
    }
}

Asset& Content::Keep(const Folder& folder, const std::string& name, std::unique_ptr<Asset> asset) {
    asset->assetName = name;
    // Others hold assets by plain pointer, so a kept one must not be replaced; TryLoad looks in
    // `assets` first for this reason too.
    return *(assets[folder.name + "/" + name] = std::move(asset));
}

}  // namespace Engine
