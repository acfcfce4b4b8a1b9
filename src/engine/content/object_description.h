// An object of a scene or template with its templates expanded and its overrides applied. An object is written as:
//
//     name, active, layer      a child without a layer takes its parent's
//     position, rotation, scale
//     template: nature/oak     starts from that template; the other keys change it or add to it
//     behaviours: [Type, Type: {fields}]
//     children: [object, ...]
//     set:                     changes what the template brought
//       HealthComponent: {...}      fields of a behaviour, or of an entry in a behaviour's list
//       Model/MeshRenderer: {...}   the same, on a descendant
//       Model: {scale: 2}           a descendant itself, with any of the keys above
//     copies: [[x, y, z], [x, y, z, yaw], [x, y, z, yaw, scale]]     one such object for each row
#pragma once

#include <optional>

#include "engine/content/data_node.h"
#include "engine/core/math.h"

namespace Engine {

struct ObjectDescription {
    std::string name;
    bool isActive = true;
    std::optional<int> layer;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    /// The fields of each behaviour, with its type as their key.
    std::vector<DataNode> behaviours;
    std::vector<ObjectDescription> children;
    /// The template files whose root this object is: where their paths that begin with "/" start.
    std::vector<const std::string*> rootOfFiles;
};

// Faults are reported to the content.
ObjectDescription DescribeTemplate(const std::string& name, const DataNode& node);
std::vector<ObjectDescription> DescribeObjects(const DataNode& list);

}  // namespace Engine
