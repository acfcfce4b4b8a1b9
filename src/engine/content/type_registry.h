// Everything that designer data can name: behaviours, the operations that scene events call, and kinds of asset.
#pragma once

#include <map>
#include <typeindex>

#include "engine/content/fields.h"

namespace Engine {

class TypeRegistry {
public:
    template <class Base>
    using Factories = std::map<std::string, std::unique_ptr<Base> (*)(), std::less<>>;
    /// Reads the target and argument of one call of a scene event, and returns the call.
    using OperationBinder = std::function<Action(Fields&)>;

    struct AssetFolder {
        std::string name;
        std::string extension;
        std::type_index type;
        std::unique_ptr<Asset> (*create)();  ///< Null where each file names its own type.
    };

    /// Lets a registration go on with the operations of the type: `AddBehaviour<Door>("Door").Operation("Open", ...)`.
    template <class T>
    struct Operations {
        /// `function` is a member function of `T`, or takes a `T&` first. With `Value` it also takes the call's
        /// "value".
        template <class... Value, class Function>
        Operations Operation(const char* name, Function function) const {
            registry.operations[typeName + "." + name] = [function](Fields& fields) -> Action {
                Ref<T> target;
                fields.Required("target", target);
                return [target, function, ... value = ReadValue<Value>(fields)] {
                    if (target) std::invoke(function, *target, value...);
                };
            };
            return *this;
        }

        TypeRegistry& registry;
        std::string typeName;
    };

    /// Every behaviour has the field "enabled" and the operation "SetEnabled".
    template <class T>
    Operations<T> AddBehaviour(const char* name) {
        behaviours[name] = &Create<Behaviour, T>;
        return OperationsOf<T>(name).template Operation<bool>("SetEnabled", &Behaviour::SetEnabled);
    }

    /// For a base class, or for `SceneObject`.
    template <class T>
    Operations<T> OperationsOf(const char* name) {
        return {*this, name};
    }

    /// A kind of asset under data/, where each file says `type: <name>`.
    template <class T>
    void AddData(const char* name) {
        dataTypes[name] = &Create<Asset, T>;
    }

    /// A kind of asset with a folder of its own.
    template <class T>
    void AddAssetFolder(const char* folder, const char* extension = ".yaml") {
        folders.push_back({folder, extension, typeid(T), &Create<Asset, T>});
    }

    Factories<Behaviour> behaviours;
    Factories<Asset> dataTypes;
    std::map<std::string, OperationBinder, std::less<>> operations;
    /// The first is the home of every asset type that has no folder of its own.
    std::vector<AssetFolder> folders{{"data", ".yaml", typeid(Asset), nullptr}};

private:
    template <class Base, class T>
    static std::unique_ptr<Base> Create() {
        return std::unique_ptr<Base>(new T());
    }

    template <class Value>
    static Value ReadValue(Fields& fields) {
        Value value{};
        fields.Required("value", value);
        return value;
    }
};

}  // namespace Engine
