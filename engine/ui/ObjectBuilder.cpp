/*
 * Builds UI object trees by walking JSON descriptions recursively. BuildComponent and BuildFromURL
 * are the ways in; Instantiate picks the class, Fill reads the description into it, and BuildChild
 * sends each child to the builder for its type. BuildComponentChild leads back to Instantiate, so
 * components nest, with m_depth counting the levels. Fields that are absent or of the wrong JSON
 * type mostly fall back to a default, while references that lead nowhere are logged and the build
 * goes on. Order matters throughout: children need to be in place before transitions look them up,
 * and a child's own fields are applied over those of its component.
 */
#include "engine/ui/ObjectBuilder.h"

#include "engine/core/Log.h"
#include "engine/ui/ColorMarkup.h"
#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GGraph.h"
#include "engine/ui/GImage.h"
#include "engine/ui/GList.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GProgressBar.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/GTextInput.h"
#include "engine/ui/Gear.h"
#include "engine/ui/PackageItem.h"
#include "engine/ui/PackageRegistry.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UIContext.h"
#include "engine/ui/UIPackage.h"

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

namespace {

// Fill runs with m_depth from 0 to 15, so sixteen components can sit inside each other; the
// seventeenth is still created but stays empty. This is what ends the recursion of a component
// that contains itself.
constexpr int kMaxNesting = 16;

// Null when the key is absent and also when `object` is not a JSON object, since find then returns
// end(). A JSON null counts as present. The pointer leads into the document, so it lasts only as
// long as that is alive and unchanged.
const json* Field(const json& object, std::string_view key)
{
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Takes integers and fractions alike, but a number written as a string gives the fallback. Callers
// that need an int cast the result, which cuts 2.9 to 2.
float Number(const json& object, std::string_view key, float fallback)
{
    const json* value = Field(object, key);
    return value && value->is_number() ? value->get<float>() : fallback;
}

// Only a JSON true or false counts; 1 or "true" gives the fallback.
bool Flag(const json& object, std::string_view key, bool fallback)
{
    const json* value = Field(object, key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

// Returns a copy, so the result does not depend on the document's lifetime. An explicit "" is
// returned as it is, not replaced by the fallback.
std::string Text(const json& object, std::string_view key, std::string_view fallback = {})
{
    const json* value = Field(object, key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

// [x, y], or one number for both when `single` allows it.
bool ReadPair(const json* value, Vec2& out, bool single = false)
{
    // `out` is written only on success, so a caller can keep a default in it or use one variable
    // for several fields.
    if (!value)
        return false;
    if (value->is_array() && value->size() == 2 && (*value)[0].is_number() && (*value)[1].is_number()) {
        out = { (*value)[0].get<float>(), (*value)[1].get<float>() };
        return true;
    }
    // 0.5 becomes { 0.5, 0.5 }, which is how a uniform scale is written.
    if (single && value->is_number()) {
        out = { value->get<float>(), value->get<float>() };
        return true;
    }
    return false;
}

// An absent or non-string colour falls back silently; a string that does not parse is logged
// first.
Color ColorField(const json& object, std::string_view key, Color fallback)
{
    const json* value = Field(object, key);
    if (!value || !value->is_string())
        return fallback;
    auto color = ColorMarkup::ParseColor(value->get<std::string>());
    if (!color)
        Log::Warning("UI package: bad colour " + value->get<std::string>());
    return color.value_or(fallback);
}

// An unknown word counts as left, without a warning.
TextAlign AlignField(const json& object, std::string_view key)
{
    const std::string align = Text(object, key, "left");
    return align == "center" ? TextAlign::Center : align == "right" ? TextAlign::Right : TextAlign::Left;
}

// The vertical counterpart of AlignField: an unknown word counts as top.
TextVAlign VAlignField(const json& object, std::string_view key)
{
    const std::string align = Text(object, key, "top");
    return align == "middle" ? TextVAlign::Middle : align == "bottom" ? TextVAlign::Bottom : TextVAlign::Top;
}

// Matches the exact lower-case name. On failure `prop` keeps its value, and AddTransitions skips
// the item.
bool ParseProp(std::string_view name, TransitionProp& prop)
{
    struct Named { std::string_view name; TransitionProp prop; };
    static constexpr Named kProps[] = {
        { "x", TransitionProp::X },         { "y", TransitionProp::Y },           { "xy", TransitionProp::XY },
        { "scale", TransitionProp::Scale }, { "alpha", TransitionProp::Alpha },   { "rotation", TransitionProp::Rotation },
        { "visible", TransitionProp::Visible },
    };
    for (const Named& named : kProps) {
        if (named.name == name) {
            prop = named.prop;
            return true;
        }
    }
    return false;
}

// The JSON shape depends on the property: a pair for xy, a number or a pair for scale, a boolean
// for visible, a plain number for the rest. False for an absent or misshapen value lets
// AddTransitions try "value" when "to" gives nothing.
bool ReadTransitionValue(const json* value, TransitionProp prop, Vec2& out)
{
    if (!value)
        return false;
    switch (prop) {
    case TransitionProp::XY: return ReadPair(value, out);
    case TransitionProp::Scale: return ReadPair(value, out, true);
    case TransitionProp::Visible:
        if (value->is_boolean()) {
            // A boolean travels in the first component as 1 or 0, so every property fits the same
            // Vec2.
            out = { value->get<bool>() ? 1.0f : 0.0f, 0.0f };
            return true;
        }
        return false;
    // X, Y, alpha and rotation use the first component, so even a y value is stored in out.x.
    default:
        if (value->is_number()) {
            out = { value->get<float>(), 0.0f };
            return true;
        }
        return false;
    }
}

// Starts decoding the pictures a new component shows as built; the parts it
// hides (itself or by a controller's gear) decode when first drawn.
void PrefetchShownPictures(GObject& object)
{
    // Returning here skips the whole subtree, so a shown picture inside a hidden component is not
    // prefetched either.
    if (!object.IsShown())
        return;
    // Images and loaders are tested before the general component case; either may have no item,
    // for instance when the reference was not found.
    if (auto* image = dynamic_cast<GImage*>(&object)) {
        if (image->Item())
            image->Item()->PrefetchTexture();
    } else if (auto* loader = dynamic_cast<GLoader*>(&object)) {
        if (loader->Item())
            loader->Item()->PrefetchTexture();
    } else if (GComponent* component = object.AsComponent()) {
        for (const std::unique_ptr<GObject>& child : component->Children())
            PrefetchShownPictures(*child);
    }
}

} // namespace

// Passing "component" as the type lets the description's own "extends" decide the class. The
// prefetch waits until the tree is complete, because the controllers must have been applied before
// it is known which parts are hidden.
std::unique_ptr<GComponent> ObjectBuilder::BuildComponent(UIPackage& package, std::string_view name)
{
    const json* description = package.GetComponent(name);
    if (!description) {
        Log::Warning("UI component not found: " + package.Name() + "/" + std::string(name));
        return nullptr;
    }
    std::unique_ptr<GComponent> component = Instantiate({ &package, description, std::string(name) }, "component");
    PrefetchShownPictures(*component);
    return component;
}

std::unique_ptr<GObject> ObjectBuilder::BuildFromURL(std::string_view url)
{
    std::string packageName;
    std::string name;
    if (!UIPackage::ParseURL(url, packageName, name)) {
        Log::Warning("not a UI address: " + std::string(url));
        return nullptr;
    }
    UIPackage* package = m_registry.Find(packageName);
    if (!package) {
        Log::Warning("UI package not added: " + packageName);
        return nullptr;
    }
    // A component wins over an image item of the same name.
    if (package->GetComponent(name))
        return BuildComponent(*package, name);
    if (auto item = package->GetItem(name)) {
        auto image = Make<GImage>();
        image->SetResourceName(name);
        // BuildImage passes the same true for a child without a "size", so a picture built from an
        // address is treated like an unsized image child.
        image->SetItem(std::move(item), true);
        return image;
    }
    Log::Warning("UI address names nothing: " + std::string(url));
    return nullptr;
}

// A full address is looked up in the registry, anything else is a component name in `home`. When
// the lookup fails the description stays null, and Instantiate turns that into an object without
// content, so the child still exists in its parent.
ObjectBuilder::ComponentRef ObjectBuilder::Resolve(UIPackage& home, std::string_view reference) const
{
    ComponentRef ref;
    std::string packageName;
    std::string name;
    if (UIPackage::ParseURL(reference, packageName, name)) {
        ref.package = m_registry.Find(packageName);
    } else {
        ref.package = &home;
        name = std::string(reference);
    }
    if (ref.package)
        ref.description = ref.package->GetComponent(name);
    if (!ref.description)
        Log::Warning("UI component not found: " + std::string(reference) + " (used in " + home.Name() + ")");
    ref.name = name;
    return ref;
}

std::string ObjectBuilder::ItemURL(const UIPackage& home, std::string_view reference) const
{
    if (reference.empty() || reference.starts_with("ui://"))
        return std::string(reference);
    return "ui://" + home.Name() + "/" + std::string(reference);
}

// Does not return null: an empty `ref` gives a bare object of the asked type. With "extends":
// "button" in the description, type "component" makes a GButton, but type "progress" still makes a
// GProgressBar. Any other kind becomes a plain GComponent.
std::unique_ptr<GComponent> ObjectBuilder::Instantiate(const ComponentRef& ref, std::string_view type)
{
    // A component may say what it is ("extends"); the child's type wins when it is more than "component".
    const std::string kind = type == "component" && ref.description ? Text(*ref.description, "extends", type)
                                                                     : std::string(type);
    std::unique_ptr<GComponent> component;
    if (kind == "button")
        component = Make<GButton>();
    else if (kind == "progress")
        component = Make<GProgressBar>();
    else
        component = Make<GComponent>();
    component->SetResourceName(ref.name);
    if (ref.description && ref.package) {
        if (m_depth >= kMaxNesting) {
            Log::Warning("UI components nest too deep (a component inside itself?): " + ref.name);
        } else {
            // Fill can come back here through BuildChild and BuildComponentChild, so the count
            // must be raised before it and lowered after it; siblings then start from the same
            // depth.
            ++m_depth;
            Fill(*component, *ref.package, *ref.description);
            --m_depth;
        }
    }
    // BindParts runs after Fill, when the children from the description have been added, and
    // before BuildComponentChild applies the child's title, icon or value.
    if (auto* button = dynamic_cast<GButton*>(component.get()))
        button->BindParts();
    if (auto* bar = dynamic_cast<GProgressBar*>(component.get()))
        bar->BindParts();
    return component;
}

// Reads one description into a component that already exists. Controllers come first because the
// children's gears refer to them by name, and transitions come after the children because
// AddTransitions looks up their targets.
void ObjectBuilder::Fill(GComponent& component, UIPackage& package, const json& description)
{
    Vec2 size;
    if (ReadPair(Field(description, "size"), size))
        component.SetSize(size);
    // The fallback is the component's present setting, so a description without the field leaves
    // the class's own default alone.
    component.SetOpaque(Flag(description, "opaque", component.Opaque()));
    component.SetClip(Flag(description, "clip", component.Clip()));
    if (const json* controllers = Field(description, "controllers"))
        AddControllers(component, *controllers);
    if (const json* children = Field(description, "children"); children && children->is_array()) {
        for (const json& child : *children) {
            // BuildChild returns null for an entry it cannot build; that one is left out and the
            // others keep their order in the file.
            if (auto object = BuildChild(package, child))
                component.AddChild(std::move(object));
        }
    }
    if (const json* transitions = Field(description, "transitions"))
        AddTransitions(component, *transitions);
    // The gears were attached while each child was still outside the tree, so the selected pages
    // are applied once everything is in place.
    component.ApplyAllControllers();
}

// The value is a page count, a list of page names, or an object holding either under "pages" plus
// "selected". So 3 gives pages "0", "1" and "2", and { "pages": 3, "selected": 1 } starts on the
// second. The JSON library keeps object keys sorted, so controllers are added by name and not in
// file order.
void ObjectBuilder::AddControllers(GComponent& component, const json& controllers)
{
    if (!controllers.is_object())
        return;
    for (const auto& [name, value] : controllers.items()) {
        const json* pages = &value;
        int selected = 0;
        if (value.is_object()) {
            pages = Field(value, "pages");
            selected = static_cast<int>(Number(value, "selected", 0.0f));
        }
        std::vector<std::string> pageNames;
        if (pages && pages->is_number_integer()) {
            // A count of zero or less adds no pages.
            for (int i = 0; i < pages->get<int>(); ++i)
                pageNames.push_back(std::to_string(i));
        } else if (pages && pages->is_array()) {
            for (const json& page : *pages)
                pageNames.push_back(page.is_string() ? page.get<std::string>() : std::to_string(pageNames.size()));
        }
        // Added even when no pages could be read, so the name exists for gears to refer to.
        Controller* controller = component.AddController(std::make_unique<Controller>(name, std::move(pageNames)));
        // Zero or a negative index leaves the controller's initial selection untouched.
        if (selected > 0)
            controller->SetSelectedIndex(selected);
    }
}

// Each key names a transition and its array lists the items. A bad item is logged and skipped
// without losing the rest, and the transition is added even if it ends up empty.
void ObjectBuilder::AddTransitions(GComponent& component, const json& transitions)
{
    if (!transitions.is_object())
        return;
    for (const auto& [name, items] : transitions.items()) {
        auto transition = std::make_unique<Transition>(component, name);
        if (items.is_array()) {
            for (const json& entry : items) {
                TransitionItem item;
                // The property must be known first, because it decides how "from", "to" and
                // "value" are read below.
                if (!entry.is_object() || !ParseProp(Text(entry, "prop"), item.prop)) {
                    Log::Warning("transition " + name + ": item without a known prop skipped");
                    continue;
                }
                item.target = Text(entry, "target");
                item.at = Number(entry, "at", 0.0f);
                item.duration = Number(entry, "dur", 0.0f);
                item.ease = Ease::FromName(Text(entry, "ease", "linear"));
                // An absent or misshapen "from" just leaves hasFrom false; unlike a missing target
                // value, it does not drop the item.
                item.hasFrom = ReadTransitionValue(Field(entry, "from"), item.prop, item.from);
                // "to" is preferred and "value" is the second choice. With prop "alpha" and
                // "value": 0.5, item.to becomes { 0.5, 0 }.
                if (!ReadTransitionValue(Field(entry, "to"), item.prop, item.to)
                    && !ReadTransitionValue(Field(entry, "value"), item.prop, item.to)) {
                    Log::Warning("transition " + name + ": item without a value skipped");
                    continue;
                }
                // An unknown target is only reported and the item is still added. An empty target
                // names no child, so there is nothing to look up.
                if (!item.target.empty() && !component.GetChildByPath(item.target))
                    Log::Warning("transition " + name + ": no child " + item.target);
                transition->AddItem(std::move(item));
            }
        }
        component.AddTransition(std::move(transition));
    }
}

// Returns null for an entry that is not an object, silently, or has an unknown type, with a
// warning. Both kinds of static text share one path, and the component, button and progress types
// share another.
std::unique_ptr<GObject> ObjectBuilder::BuildChild(UIPackage& package, const json& child)
{
    if (!child.is_object())
        return nullptr;
    const std::string type = Text(child, "type");
    std::unique_ptr<GObject> object;
    if (type == "image")
        object = BuildImage(package, child);
    else if (type == "graph")
        object = BuildGraph(child);
    else if (type == "text" || type == "richtext" || type == "input")
        object = BuildText(child, type == "input");
    else if (type == "component" || type == "button" || type == "progress")
        object = BuildComponentChild(package, child, type);
    else if (type == "loader")
        object = BuildLoader(package, child);
    else if (type == "list")
        object = BuildList(package, child);
    else
        Log::Warning("UI package " + package.Name() + ": unknown child type '" + type + "'");
    if (!object)
        return nullptr;
    // Gears come last because ApplyGears takes the object's position, alpha and grayed state, as
    // set by the builder, for its defaults.
    if (const json* gears = Field(child, "gears"))
        ApplyGears(*object, *gears);
    return object;
}

// The component is filled from its own description first and then overridden by the child's
// fields: a component of size [200, 80] placed with "size": [300, 80] ends up 300 wide. Without a
// "component" reference the object has no children.
std::unique_ptr<GObject> ObjectBuilder::BuildComponentChild(UIPackage& package, const json& child,
                                                            std::string_view type)
{
    ComponentRef ref;
    const std::string reference = Text(child, "component");
    if (!reference.empty())
        ref = Resolve(package, reference);
    std::unique_ptr<GComponent> component = Instantiate(ref, type);
    ApplyCommon(*component, child);
    // The test is on the real class and not on `type`, because a child of type "component" can
    // turn out a button through "extends".
    if (auto* button = dynamic_cast<GButton*>(component.get()))
        ApplyButton(*button, package, child);
    if (auto* bar = dynamic_cast<GProgressBar*>(component.get()))
        ApplyProgress(*bar, child);
    return component;
}

std::unique_ptr<GObject> ObjectBuilder::BuildImage(UIPackage& package, const json& child)
{
    auto image = Make<GImage>();
    const std::string url = ItemURL(package, Text(child, "item"));
    std::shared_ptr<PackageItem> item = m_registry.FindItem(url);
    // A missing item is logged only if one was named; the image is built either way.
    if (!item && !url.empty())
        Log::Warning("UI image item not found: " + url);
    image->SetResourceName(Text(child, "item"));
    // The flag is true when the child gives no size of its own; a given size is set later by
    // ApplyCommon.
    image->SetItem(item, Field(child, "size") == nullptr);
    image->SetColor(ColorField(child, "color", { 255, 255, 255, 255 }));
    const std::string flip = Text(child, "flip", "none");
    image->SetFlip(flip == "h" ? FlipType::Horizontal : flip == "v" ? FlipType::Vertical
                                                    : flip == "both" ? FlipType::Both : FlipType::None);
    ApplyCommon(*image, child);
    return image;
}

// An unknown shape is drawn as a rectangle, and a missing colour is white.
std::unique_ptr<GObject> ObjectBuilder::BuildGraph(const json& child)
{
    auto graph = Make<GGraph>();
    const std::string shape = Text(child, "shape", "rect");
    graph->SetShape(shape == "ellipse" ? GraphShape::Ellipse : shape == "empty" ? GraphShape::Empty : GraphShape::Rect);
    graph->SetColor(ColorField(child, "color", { 255, 255, 255, 255 }));
    ApplyCommon(*graph, child);
    return graph;
}

std::unique_ptr<GObject> ObjectBuilder::BuildText(const json& child, bool input)
{
    // Both branches need a common type, so the input is converted to a GTextField pointer here and
    // recovered by dynamic_cast below.
    std::unique_ptr<GTextField> text = input ? std::unique_ptr<GTextField>(Make<GTextInput>()) : Make<GTextField>();
    // The sizing mode comes first: a style change re-measures an auto-sized
    // text, which would collapse a boxed text to the size of its empty string.
    const std::string fallbackSize = Field(child, "size") ? "none" : "both";
    // An explicit mode overrides the one derived from "size": a text with "size": [200, 40] and
    // "autoSize": "height" uses Height, not None. An unknown word also means None.
    const std::string autoSize = Text(child, "autoSize", fallbackSize);
    text->SetAutoSize(autoSize == "both" ? TextAutoSize::Both : autoSize == "height" ? TextAutoSize::Height
                                                                                     : TextAutoSize::None);
    text->SetFontSize(static_cast<int>(Number(child, "font", 24.0f)));
    text->SetColor(ColorField(child, "color", { 0, 0, 0, 255 }));
    text->SetAlign(AlignField(child, "align"));
    text->SetVAlign(VAlignField(child, "valign"));
    text->SetBold(Flag(child, "bold", false));
    text->SetLineSpacing(static_cast<int>(Number(child, "lineSpacing", 0.0f)));
    text->SetOutline(static_cast<int>(Number(child, "outline", 0.0f)),
                     ColorField(child, "outlineColor", { 0, 0, 0, 255 }));
    ApplyCommon(*text, child);
    if (auto* typed = dynamic_cast<GTextInput*>(text.get())) {
        // ApplyCommon falls back to the object's current setting; here an absent "touchable" means
        // true, so the player can reach the field.
        typed->SetTouchable(Flag(child, "touchable", true));
        typed->SetMaxLength(static_cast<int>(Number(child, "maxLength", 32.0f)));
        typed->SetPromptColor(ColorField(child, "promptColor", { 160, 140, 120, 255 }));
        typed->SetPrompt(Text(child, "prompt"));
        // An input returns here, so "markup" and "text" are not read for it.
        return text;
    }
    // The markup mode is set before the text, so the string arrives with its interpretation
    // already decided.
    text->SetMarkup(Flag(child, "markup", true));
    text->SetText(Text(child, "text"));
    return text;
}

std::unique_ptr<GObject> ObjectBuilder::BuildLoader(UIPackage& package, const json& child)
{
    auto loader = Make<GLoader>();
    ApplyCommon(*loader, child);
    const std::string fill = Text(child, "fill", "none");
    loader->SetFill(fill == "fit" ? LoaderFill::Fit : fill == "fill" ? LoaderFill::Fill
                                                  : fill == "cover" ? LoaderFill::Cover : LoaderFill::None);
    loader->SetAlign(AlignField(child, "align"), VAlignField(child, "valign"));
    loader->SetColor(ColorField(child, "color", { 255, 255, 255, 255 }));
    // The address is set last, when size, fill, alignment and colour are already in place for
    // whatever it loads.
    loader->SetURL(ItemURL(package, Text(child, "url")));
    return loader;
}

std::unique_ptr<GObject> ObjectBuilder::BuildList(UIPackage& package, const json& child)
{
    auto list = Make<GList>();
    ApplyCommon(*list, child);
    std::string item = Text(child, "item");
    // Items follow the same rule as ItemURL: a bare name belongs to the list's own package, and
    // empty stays empty.
    if (!item.empty() && !item.starts_with("ui://"))
        item = "ui://" + package.Name() + "/" + item;
    list->SetDefaultItem(item);
    list->SetColumns(static_cast<int>(Number(child, "columns", 1.0f)));
    list->SetLineGap(Number(child, "lineGap", 0.0f));
    list->SetColumnGap(Number(child, "colGap", 0.0f));
    list->SetVirtual(Flag(child, "virtual", true));
    // The count goes last because a list can fill during the build; by now its size, item,
    // columns, gaps and virtual mode are set.
    list->SetNumItems(static_cast<int>(Number(child, "numItems", 0.0f)));
    return list;
}

// Most absent fields keep what the object already has, which matters for components whose
// description was filled in earlier. The name is the exception: without one it becomes empty.
void ObjectBuilder::ApplyCommon(GObject& object, const json& child)
{
    object.SetName(Text(child, "name"));
    Vec2 value;
    if (ReadPair(Field(child, "size"), value))
        object.SetSize(value);
    // Size and pivot precede the position, so SetPosition works with the final anchor setting.
    // "anchor" is read only together with a valid "pivot".
    if (ReadPair(Field(child, "pivot"), value))
        object.SetPivot(value, Flag(child, "anchor", false));
    if (ReadPair(Field(child, "xy"), value))
        object.SetPosition(value);
    if (ReadPair(Field(child, "scale"), value, true))
        object.SetScale(value);
    object.SetRotation(Number(child, "rotation", object.Rotation()));
    object.SetAlpha(Number(child, "alpha", object.Alpha()));
    object.SetVisible(Flag(child, "visible", object.Visible()));
    object.SetTouchable(Flag(child, "touchable", object.Touchable()));
    object.SetGrayed(Flag(child, "grayed", object.Grayed()));
    object.SetRenderLayer(static_cast<int>(Number(child, "layer", static_cast<float>(object.RenderLayer()))));
    // Data of another JSON type is ignored, leaving the object's data as it was.
    if (const json* data = Field(child, "data"); data && data->is_string())
        object.SetData(data->get<std::string>());
}

// Outer keys name controllers, and each may give up to three gears: visible, xy and look. For
// example { "tab": { "visible": [0, 2] } } lists pages 0 and 2 of the controller "tab".
void ObjectBuilder::ApplyGears(GObject& object, const json& gears)
{
    if (!gears.is_object())
        return;
    // Taken once, before any gear is added, so all gears start from the look the child's own
    // fields gave it.
    const Gear::Look ownLook { object.Alpha(), object.Grayed() };
    for (const auto& [controller, settings] : gears.items()) {
        if (const json* visible = Field(settings, "visible"); visible && visible->is_array()) {
            auto gear = std::make_unique<Gear>(GearKind::Visible, controller);
            for (const json& page : *visible) {
                if (page.is_number_integer())
                    gear->AddVisiblePage(page.get<int>());
            }
            object.AddGear(std::move(gear));
        }
        if (const json* xy = Field(settings, "xy"); xy && xy->is_object()) {
            auto gear = std::make_unique<Gear>(GearKind::XY, controller);
            gear->SetDefaults(object.Position(), ownLook);
            // JSON keys are strings, so the page index is parsed from the key: "2" is page 2, and
            // a key that does not start with a number counts as page 0.
            for (const auto& [page, position] : xy->items()) {
                Vec2 at;
                if (ReadPair(&position, at))
                    gear->SetXY(std::atoi(page.c_str()), at);
            }
            object.AddGear(std::move(gear));
        }
        if (const json* look = Field(settings, "look"); look && look->is_object()) {
            auto gear = std::make_unique<Gear>(GearKind::Look, controller);
            gear->SetDefaults(object.Position(), ownLook);
            for (const auto& [page, values] : look->items()) {
                if (values.is_object())
                    gear->SetLook(std::atoi(page.c_str()),
                                  { Number(values, "alpha", ownLook.alpha), Flag(values, "grayed", ownLook.grayed) });
            }
            object.AddGear(std::move(gear));
        }
    }
}

// Title and icon are touched only when their key is present, so those from the component's
// description survive; an explicit "" replaces them. Mode and selection are written in every case,
// with common and unselected as defaults.
void ObjectBuilder::ApplyButton(GButton& button, const UIPackage& package, const json& child)
{
    if (Field(child, "title"))
        button.SetTitle(Text(child, "title"));
    if (Field(child, "icon"))
        button.SetIcon(ItemURL(package, Text(child, "icon")));
    const std::string mode = Text(child, "mode", "common");
    button.SetMode(mode == "check" ? ButtonMode::Check : mode == "radio" ? ButtonMode::Radio : ButtonMode::Common);
    button.SetSelected(Flag(child, "selected", false));
}

// An unknown title type means percent. The maximum is set before the value, so a value of 150 with
// "max": 200 arrives when its range is already in place. Absent fields give 0 out of 100.
void ObjectBuilder::ApplyProgress(GProgressBar& bar, const json& child)
{
    const std::string titleType = Text(child, "titleType", "percent");
    bar.SetTitleType(titleType == "valueAndMax" ? ProgressTitle::ValueAndMax
                     : titleType == "value"     ? ProgressTitle::Value
                     : titleType == "max"       ? ProgressTitle::Max
                                                : ProgressTitle::Percent);
    bar.SetMax(Number(child, "max", 100.0f));
    bar.SetValue(Number(child, "value", 0.0f));
}

} // namespace engine
