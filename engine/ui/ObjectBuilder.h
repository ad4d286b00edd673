#pragma once
// ObjectBuilder: turns the component descriptions of UI packages into object
// trees (children, controllers, gears, transitions). The format is in
// assets/UI/README.md.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GButton;
class GComponent;
class GList;
class GLoader;
class GObject;
class GProgressBar;
class GTextField;
class PackageRegistry;
class UIContext;
class UIPackage;

// It finds packages in `registry`; every object it makes belongs to `context`
// from the start, so lists fill and texts lay out while the tree is built.
class ObjectBuilder {
public:
    ObjectBuilder(PackageRegistry& registry, UIContext* context) : m_registry(registry), m_context(context) {}

    // Component `name` of `package`; null (logged) when it does not exist.
    std::unique_ptr<GComponent> BuildComponent(UIPackage& package, std::string_view name);
    // "ui://Package/name": a component, or an image for an image item.
    std::unique_ptr<GObject> BuildFromURL(std::string_view url);

private:
    struct ComponentRef {
        UIPackage* package = nullptr;
        const nlohmann::json* description = nullptr;
        std::string name;
    };

    ComponentRef Resolve(UIPackage& home, std::string_view reference) const;
    std::string ItemURL(const UIPackage& home, std::string_view reference) const;
    std::unique_ptr<GComponent> Instantiate(const ComponentRef& ref, std::string_view type);
    void Fill(GComponent& component, UIPackage& package, const nlohmann::json& description);
    void AddControllers(GComponent& component, const nlohmann::json& controllers);
    void AddTransitions(GComponent& component, const nlohmann::json& transitions);
    std::unique_ptr<GObject> BuildChild(UIPackage& package, const nlohmann::json& child);
    std::unique_ptr<GObject> BuildComponentChild(UIPackage& package, const nlohmann::json& child,
                                                 std::string_view type);
    std::unique_ptr<GObject> BuildImage(UIPackage& package, const nlohmann::json& child);
    std::unique_ptr<GObject> BuildGraph(const nlohmann::json& child);
    // A text, or with `input` a text the player types into.
    std::unique_ptr<GObject> BuildText(const nlohmann::json& child, bool input);
    std::unique_ptr<GObject> BuildLoader(UIPackage& package, const nlohmann::json& child);
    std::unique_ptr<GObject> BuildList(UIPackage& package, const nlohmann::json& child);
    void ApplyCommon(GObject& object, const nlohmann::json& child);
    void ApplyGears(GObject& object, const nlohmann::json& gears);
    void ApplyButton(GButton& button, const UIPackage& package, const nlohmann::json& child);
    void ApplyProgress(GProgressBar& bar, const nlohmann::json& child);

    template <class T>
    std::unique_ptr<T> Make()
    {
        auto object = std::make_unique<T>();
        object->AttachContext(m_context);
        return object;
    }

    PackageRegistry& m_registry;
    UIContext* m_context;
    int m_depth = 0;
};

} // namespace engine
