#pragma once
// Gear: binds a property of an object to the pages of a controller of its
// parent: shown on some pages only, a position per page, or a look (alpha,
// grayed) per page. Pages without a value use the object's own defaults.

#include "engine/core/Geometry.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class GObject;

enum class GearKind { Visible, XY, Look };

class Gear {
public:
    struct Look {
        float alpha = 1.0f;
        bool grayed = false;
    };

    Gear(GearKind kind, std::string controllerName);

    GearKind Kind() const { return m_kind; }
    const std::string& ControllerName() const { return m_controller; }

    void AddVisiblePage(int page) { m_visiblePages.insert(page); }
    void SetXY(int page, Vec2 position) { m_positions[page] = position; }
    void SetLook(int page, Look look) { m_looks[page] = look; }
    // What pages without a value fall back to (the object's values as built).
    void SetDefaults(Vec2 position, Look look);

    void Apply(GObject& object, int page) const;

private:
    GearKind m_kind;
    std::string m_controller;
    std::set<int> m_visiblePages;
    std::map<int, Vec2> m_positions;
    std::map<int, Look> m_looks;
    Vec2 m_defaultPosition;
    Look m_defaultLook;
};

} // namespace engine
