#include "engine/content/template.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/object_builder.h"
#include "engine/scene/world.h"

namespace Engine {

TemplateAsset::TemplateAsset() = default;
TemplateAsset::~TemplateAsset() = default;

void TemplateAsset::Describe(Fields& fields) {
    description = std::make_unique<ObjectDescription>(DescribeTemplate(assetName, fields.TakeWhole()));
    // The tree stands before its fields are read, since those may lead back to this template.
    ObjectBuilder builder;
    prototype = builder.Create(*description);
    builder.ReadFields();
}

SceneObject& TemplateAsset::Instantiate(Transform* parent) const {
    ObjectBuilder builder;
    auto instance = builder.Create(*description);
    builder.ReadFields();
    return World::Get().Adopt(std::move(instance), parent);
}

}  // namespace Engine
