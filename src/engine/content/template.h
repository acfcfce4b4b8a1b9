// Templates: object trees that are described once under content/templates/ and instantiated many times.
#pragma once

#include <type_traits>

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct ObjectDescription;

class TemplateAsset final : public Asset {
public:
    TemplateAsset();
    ~TemplateAsset() override;

    void Describe(Fields& fields) override;

    /// The template's own tree. It is in no world: it never wakes, draws or collides.
    const SceneObject& Prototype() const { return *prototype; }

    /// A live copy under `parent`, or at the root of the active scene, with the template's local pose.
    SceneObject& Instantiate(Transform* parent = nullptr) const;

private:
    std::unique_ptr<ObjectDescription> description;
    std::unique_ptr<SceneObject> prototype;
};

/// A template whose root is, or carries, a `T`. It reads as a pointer to the prototype's `T`.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    Template(std::nullptr_t) {}
    explicit Template(const TemplateAsset* templateAsset) : asset(templateAsset) {}

    explicit operator bool() const { return asset != nullptr; }
    bool operator==(const Template&) const = default;
    const TemplateAsset* GetAsset() const { return asset; }

    const T* operator->() const { return Pick(asset->Prototype()); }
    T& Instantiate(Transform* parent = nullptr) const { return *Pick(asset->Instantiate(parent)); }

private:
    template <class Object>
    static auto* Pick(Object& root) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &root;
        } else if constexpr (std::is_same_v<T, Transform>) {
            return &root.transform;
        } else {
            return root.template GetBehaviour<T>();
        }
    }

    const TemplateAsset* asset = nullptr;
};

}  // namespace Engine
