// Maps type names used in content ("type": "RoomType") to C++ classes, for components and data assets.
// Register with ENGINE_COMPONENT(Class) or ENGINE_ASSET(Class) in the class's .cpp file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

// Keeps, for one base class, a factory for each registered name and the name for each registered
// C++ type, so content can create objects by name and code can get the name back. The macros
// register through the initialiser of a static bool in the class's source file; Create and NameOf
// then read the two maps.
template <class Base>
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    static TypeRegistry& Instance() {
        // Built on first use, so registrations from other source files work in whatever order
        // their statics are initialised.
        static TypeRegistry registry;
        return registry;
    }

    template <class T>
    bool Register(std::string name) {
        // A name registered twice keeps the later factory. T must be default constructible.
        factories_[name] = [] { return std::unique_ptr<Base>(std::make_unique<T>()); };
        names_[std::type_index(typeid(T))] = std::move(name);
        return true;
    }

    std::unique_ptr<Base> Create(std::string_view name) const {
        auto it = factories_.find(std::string(name));
        return it == factories_.end() ? nullptr : it->second();
    }
    bool Has(std::string_view name) const { return factories_.count(std::string(name)) > 0; }
    std::string_view NameOf(const Base& object) const {
        auto it = names_.find(std::type_index(typeid(object)));
        return it == names_.end() ? std::string_view("?") : std::string_view(it->second);
    }

private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::unordered_map<std::type_index, std::string> names_;
};

}  // namespace engine

// The extra level lets arguments expand before ## joins them.
#define ENGINE_REGISTRY_CONCAT2(a, b) a##b
#define ENGINE_REGISTRY_CONCAT(a, b) ENGINE_REGISTRY_CONCAT2(a, b)

#define ENGINE_COMPONENT(Class)                                                      \
    [[maybe_unused]] static const bool ENGINE_REGISTRY_CONCAT(ugComponent_, Class) = \
        ::engine::TypeRegistry<::engine::Component>::Instance().Register<Class>(#Class)

#define ENGINE_ASSET(Class)                                                      \
    [[maybe_unused]] static const bool ENGINE_REGISTRY_CONCAT(ugAsset_, Class) = \
        ::engine::TypeRegistry<::engine::DataAsset>::Instance().Register<Class>(#Class)
