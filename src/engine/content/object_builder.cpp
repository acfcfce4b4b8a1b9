/*
 * Turns descriptions into object trees and then fills in their behaviours. Create attaches each
 * behaviour and queues it with its node; ReadFields works through that queue, and object paths met
 * on the way come back to Resolve. Resolve walks over the finished trees and the list of roots, so
 * ReadFields belongs after the last Create, while the descriptions are still in place.
 */
#include "engine/content/object_builder.h"

#include "engine/content/content.h"
#include "engine/content/suggestion.h"

namespace Engine {

std::unique_ptr<SceneObject> ObjectBuilder::Create(const ObjectDescription& description) {
    auto root = CreateTree(description, 0);
    roots.push_back(root.get());
    return root;
}

void ObjectBuilder::ReadFields() const {
    for (const auto& [behaviour, node] : unread) {
        // Passing the object and this builder is what allows the fields to hold object paths,
        // which start at the behaviour's own object.
        Fields fields(*node, {&behaviour->Object(), this});
        // This key works for every behaviour. It is read through the same Fields as the rest, so
        // Finish knows it.
        if (bool isEnabled = true; fields("enabled", isEnabled)) behaviour->SetEnabled(isEnabled);
        behaviour->Describe(fields);
        fields.Finish();
    }
}

SceneObject* ObjectBuilder::Resolve(SceneObject& from, const DataNode& path) const {
    std::string_view rest = path.text;
    // Null stands for the top of the scene, whose children are the roots.
    SceneObject* at = &from;
    // The search goes by the file the path was written in. If no ancestor is a root of that file,
    // the result is null, the top of the scene.
    if (rest.starts_with('/')) {
        at = FindTemplateRoot(from, path.location.file.get());
        rest.remove_prefix(1);
    }
    while (!rest.empty()) {
        const std::string_view step = rest.substr(0, rest.find('/'));
        // "Model/Head" gives the step "Model" and drops 6 characters, leaving "Head". The last
        // step has no slash after it, so min stops the cut at the end.
        rest.remove_prefix(std::min(rest.size(), step.size() + 1));
        // At the top there is no parent to go to, so a further ".." is looked up among the roots
        // like a name.
        if (at && step == "..") {
            at = at->Parent();
        } else if (SceneObject* next = Child(at, step)) {
            at = next;
        } else {
            Content::Get().Report(path.location, UnknownName("object", step, ChildNames(at)));
            return nullptr;
        }
    }
    // For example, ".." from a root object gets here with nothing left to walk.
    if (!at) Content::Get().Report(path.location, "this path ends at the top of the scene, which is no object");
    return at;
}

SceneObject* ObjectBuilder::Child(SceneObject* parent, std::string_view name) const {
    if (parent) return parent->Find(name);
    // If several roots share a name, the first one created is found.
    const auto found = std::ranges::find(roots, name, &SceneObject::name);
    return found != roots.end() ? *found : nullptr;
}

std::vector<std::string> ObjectBuilder::ChildNames(const SceneObject* parent) const {
    std::vector<std::string> names;
    const auto list = [&](const auto& objects) {
        for (const auto& object : objects) names.push_back(object->name);
    };
    parent ? list(parent->Children()) : list(roots);
    return names;
}

std::unique_ptr<SceneObject> ObjectBuilder::CreateTree(const ObjectDescription& description, int parentLayer) {
    auto object = std::make_unique<SceneObject>(description.name);
    object->layer = description.layer.value_or(parentLayer);
    object->SetActive(description.isActive);
    object->transform.SetLocalPosition(description.position);
    object->transform.SetLocalEulerAngles(description.rotation);
    object->transform.SetLocalScale(description.scale);
    if (!description.rootOfFiles.empty()) templateRoots[object.get()] = &description;
    for (const DataNode& fields : description.behaviours) CreateBehaviour(fields, *object);
    // The object's layer is already settled here, so a child without one inherits the resolved
    // layer, through any number of levels.
    for (const ObjectDescription& child : description.children) object->Adopt(CreateTree(child, object->layer));
    return object;
}

void ObjectBuilder::CreateBehaviour(const DataNode& fields, SceneObject& object) {
    const auto& factories = Content::Get().types.behaviours;
    if (const auto factory = factories.find(fields.key); factory != factories.end()) {
        // The queue points into the description, so its behaviours must not be moved or changed
        // before ReadFields.
        unread.emplace_back(&object.Attach(factory->second()), &fields);
    } else {
        Content::Get().Report(fields.keyLocation, UnknownName("behaviour", fields.key, KeysOf(factories)));
    }
}

SceneObject* ObjectBuilder::FindTemplateRoot(SceneObject& from, const std::string* file) const {
    // The walk starts at the object itself and goes upwards, so with nested templates the nearest
    // root of the file wins. Files are compared by address, not by text.
    for (SceneObject* object = &from; object; object = object->Parent()) {
        const auto root = templateRoots.find(object);
        if (root != templateRoots.end() && std::ranges::count(root->second->rootOfFiles, file) > 0) return object;
    }
    return nullptr;
}

SceneObject::List BuildObjects(const DataNode& list) {
    const std::vector<ObjectDescription> descriptions = DescribeObjects(list);
    // One builder serves the whole list, so a path in one object can reach any other root,
    // including a later one.
    ObjectBuilder builder;
    SceneObject::List objects;
    for (const ObjectDescription& description : descriptions) objects.push_back(builder.Create(description));
    builder.ReadFields();
    return objects;
}

}  // namespace Engine
