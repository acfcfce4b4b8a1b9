// Builds objects from descriptions in two passes, so that a field can refer to an object described after it.
#pragma once

#include <unordered_map>

#include "engine/content/object_description.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Faults are reported to the content. The objects are in no world, and the descriptions outlive the builder.
class ObjectBuilder {
public:
    /// First pass: a tree whose behaviours hold their defaults.
    std::unique_ptr<SceneObject> Create(const ObjectDescription& description);
    /// Second pass: the fields of everything created.
    void ReadFields() const;

    SceneObject* Resolve(SceneObject& from, const DataNode& path) const;

private:
    std::unique_ptr<SceneObject> CreateTree(const ObjectDescription& description, int parentLayer);
    void CreateBehaviour(const DataNode& fields, SceneObject& object);
    SceneObject* Child(SceneObject* parent, std::string_view name) const;
    std::vector<std::string> ChildNames(const SceneObject* parent) const;
    SceneObject* FindTemplateRoot(SceneObject& from, const std::string* file) const;

    std::vector<SceneObject*> roots;
    std::vector<std::pair<Behaviour*, const DataNode*>> unread;
    std::unordered_map<const SceneObject*, const ObjectDescription*> templateRoots;
};

/// Both passes over a list of objects, as a scene file holds it.
SceneObject::List BuildObjects(const DataNode& list);

}  // namespace Engine
