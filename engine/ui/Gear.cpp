/*
 * Stores per-page values for one property kind and writes the one for the given page onto the
 * object, with the defaults standing in for pages that have none.
 */
#include "engine/ui/Gear.h"

#include "engine/ui/GObject.h"

namespace engine {

Gear::Gear(GearKind kind, std::string controllerName) : m_kind(kind), m_controller(std::move(controllerName)) {}

void Gear::SetDefaults(Vec2 position, Look look)
{
    m_defaultPosition = position;
    m_defaultLook = look;
}

void Gear::Apply(GObject& object, int page) const
{
    switch (m_kind) {
    case GearKind::Visible:
        // Visibility has no default: with pages 0 and 2 listed, page 1 hides the object, and an
        // empty set hides it everywhere.
        object.SetGearHidden(m_visiblePages.count(page) == 0);
        break;
    case GearKind::XY: {
        auto it = m_positions.find(page);
        object.SetPosition(it != m_positions.end() ? it->second : m_defaultPosition);
        break;
    }
    case GearKind::Look: {
        auto it = m_looks.find(page);
        const Look& look = it != m_looks.end() ? it->second : m_defaultLook;
        object.SetAlpha(look.alpha);
        object.SetGrayed(look.grayed);
        break;
    }
    }
}

} // namespace engine
