/*
 * Expands designer data into plain ObjectDescriptions, in which no template, override or copy is
 * left to work out. An object starts as a copy of its template, if it names one, and its own keys
 * are then applied on top, with "set" last. Templates and children are expanded by recursion
 * within one Expander, whose stack of open templates exposes cycles. Faults are reported along the
 * way and the rest is still expanded.
 */
#include "engine/content/object_description.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/content/suggestion.h"

namespace Engine {
namespace {

/// The entry of that name in a behaviour that is written as a list, such as the components of an entity.
DataNode* FindListedEntry(DataNode& behaviour, std::string_view name) {
    if (!behaviour.IsList()) return nullptr;
    for (DataNode& entry : behaviour.items) {
        if (entry.IsScalar() && entry.text == name) {
            // An entry written as a bare name has nowhere to hold fields. It becomes a map with
            // one named entry, the same shape as "Type: {fields}", so that the caller can overlay
            // fields on it.
            entry = {.kind = DataNode::Kind::Map, .location = entry.location, .items = {entry.AsNamedEntry()}};
        }
        if (entry.IsMap() && entry.items.size() == 1 && entry.items[0].key == name) return &entry.items[0];
    }
    return nullptr;
}

DataNode* FindFields(ObjectDescription& object, std::string_view typeName) {
    // The first match in order wins. A behaviour is compared before the entries of its own list,
    // but those entries come before later behaviours.
    for (DataNode& behaviour : object.behaviours) {
        if (behaviour.key == typeName) return &behaviour;
        if (DataNode* entry = FindListedEntry(behaviour, typeName)) return entry;
    }
    return nullptr;
}

std::vector<std::string> SettableNames(const ObjectDescription& object) {
    std::vector<std::string> names;
    for (const DataNode& behaviour : object.behaviours) {
        names.push_back(behaviour.key);
        if (!behaviour.IsList()) continue;
        for (const DataNode& entry : behaviour.items) names.push_back(entry.AsNamedEntry().key);
    }
    for (const ObjectDescription& child : object.children) names.push_back(child.name);
    return names;
}

class Expander {
public:
    ObjectDescription ExpandTemplate(const std::string& name, const DataNode& node) {
        // The name stays on the stack while the template's own template and children are expanded,
        // so a reference back to it at any depth is noticed.
        openTemplates.push_back(name);
        ObjectDescription object;
        Fields fields(node, context);
        StartFromTemplate(fields, object);
        // "nature/oak" names the object "oak". This replaces the name taken over from a base
        // template, and comes before Apply so that a written "name" still wins.
        object.name = name.substr(name.rfind('/') + 1);
        Apply(fields, object);
        fields.Finish();
        // A template that starts from another keeps the base's file in this list and adds its own,
        // so "/" paths written in either file start at this object.
        object.rootOfFiles.push_back(node.location.file.get());
        openTemplates.pop_back();
        return object;
    }

    // Appends to what is there, so children listed beside a template join those the template
    // brought.
    void ExpandList(const DataNode& list, std::vector<ObjectDescription>& objects) {
        if (!context.ExpectList(list)) return;
        for (const DataNode& node : list.items) {
            ObjectDescription object;
            Fields fields(node, context);
            StartFromTemplate(fields, object);
            Apply(fields, object);
            // The copies are taken from the finished object, after all its other keys. With this
            // key present the object itself is not added, just one copy for each row.
            if (const DataNode* copies = fields.Take("copies")) {
                AddCopies(*copies, object, objects);
            } else {
                objects.push_back(std::move(object));
            }
            fields.Finish();
        }
    }

private:
    void StartFromTemplate(Fields& fields, ObjectDescription& object) {
        const DataNode* name = fields.Take("template");
        if (!name || !context.ExpectScalar(*name, "the name of a template")) return;
        // If "a" starts from "b" and "b" from "a", the stack holds a, b when "a" turns up again,
        // and the report reads "a -> b -> a". The object then goes on without a template.
        if (std::ranges::find(openTemplates, name->text) != openTemplates.end()) {
            context.Error(*name, fmt::format("template cycle: {} -> {}", fmt::join(openTemplates, " -> "), name->text));
        } else if (const DataNode* node = Content::Get().TryParse("templates", name->text, name->location)) {
            // This replaces the whole object, so it has to happen before any other key is applied.
            object = ExpandTemplate(name->text, *node);
        }
    }

    void Apply(Fields& fields, ObjectDescription& object) {
        fields("name", object.name);
        fields("active", object.isActive);
        fields("position", object.position);
        fields("rotation", object.rotation);
        fields("scale", object.scale);
        if (const DataNode* layer = fields.Take("layer")) {
            // A layer is stored as its index in the list of names.
            object.layer = context.Choose(*layer, "layer", ProcessWide<Layers>().names);
        }
        if (const DataNode* list = fields.Take("behaviours"); list && context.ExpectList(*list)) {
            for (const DataNode& entry : list->items) AddBehaviour(entry.AsNamedEntry(), object);
        }
        if (const DataNode* children = fields.Take("children")) ExpandList(*children, object.children);
        // Overrides come last so that they can reach the behaviours and children added just above
        // as well as those of the template.
        if (const DataNode* changes = fields.Take("set"); changes && context.ExpectMap(*changes)) {
            for (const DataNode& change : changes->items) Set(change.key, change, object);
        }
    }

    void AddBehaviour(DataNode behaviour, ObjectDescription& object) const {
        if (behaviour.key.empty()) return context.Error(behaviour, "expected one behaviour: Type, or Type: {fields}");
        // A behaviour that is written as a list grows by a second list of the same type.
        DataNode* present = behaviour.IsList() ? FindFields(object, behaviour.key) : nullptr;
        // Anything but a list is added as a further behaviour, even if the object has one of that
        // type already.
        if (present && present->IsList()) {
            present->items.insert(present->items.end(), behaviour.items.begin(), behaviour.items.end());
        } else {
            object.behaviours.push_back(std::move(behaviour));
        }
    }

    void Set(std::string_view path, const DataNode& change, ObjectDescription& object) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The whole remaining path is tried as a behaviour first, so a behaviour wins over a child
        // of the same name.
        if (DataNode* target = FindFields(object, path)) return target->Overlay(change);

        const auto child = std::ranges::find(object.children, step, &ObjectDescription::name);
        if (child == object.children.end()) {
            Content::Get().Report(change.keyLocation, UnknownName("behaviour or child", step, SettableNames(object)));
        } else if (step.size() < path.size()) {
            // "Model/MeshRenderer" finds the child "Model", then looks for "MeshRenderer" on it.
            // Each call drops one step, so the recursion ends.
            Set(path.substr(step.size() + 1), change, *child);
        } else {
            // The path ended at a child, so the change is read like an object's own keys: single
            // values replace the child's, while behaviours and children are added to it.
            Fields fields(change, context);
            Apply(fields, *child);
            fields.Finish();
        }
    }

    void AddCopies(const DataNode& rows, const ObjectDescription& model,
                   std::vector<ObjectDescription>& objects) const {
        if (!context.ExpectList(rows)) return;
        for (const DataNode& node : rows.items) {
            std::vector<float> row;
            Read(node, row, context);
            // A row of the wrong length ends the reading of rows; the copies made before it stay.
            if (row.size() < 3 || row.size() > 5) return context.Error(node, "expected [x, y, z, yaw, scale]");
            ObjectDescription& copy = objects.emplace_back(model);
            // A row is relative to the model. With the model at [1, 0, 0] and scale 1, the row [2,
            // 0, 3, 90, 2] gives position [3, 0, 3], 90 more yaw and scale 2.
            copy.position += Vec3(row[0], row[1], row[2]);
            if (row.size() > 3) copy.rotation.y += row[3];
            if (row.size() > 4) copy.scale *= row[4];
        }
    }

    // Left without an object or builder, since no objects exist yet at this stage.
    ReadContext context;
    std::vector<std::string> openTemplates;
};

}  // namespace

ObjectDescription DescribeTemplate(const std::string& name, const DataNode& node) {
    return Expander().ExpandTemplate(name, node);
}

std::vector<ObjectDescription> DescribeObjects(const DataNode& list) {
    std::vector<ObjectDescription> objects;
    Expander().ExpandList(list, objects);
    return objects;
}

}  // namespace Engine
