#pragma once
// GGraph: a filled rectangle or ellipse, or an empty holder (effects are
// placed in it; an empty graph can also be a touch area).

#include "engine/ui/GObject.h"

#include <memory>

namespace engine {

class Texture;

enum class GraphShape { Empty, Rect, Ellipse };

class GGraph : public GObject {
public:
    GGraph();
    ~GGraph() override;

    GraphShape Shape() const { return m_shape; }
    void SetShape(GraphShape shape);
    Color GetColor() const { return m_color; }
    void SetColor(Color color);

    void Draw(const DrawContext& context) override;

private:
    Texture* EllipseTexture();

    GraphShape m_shape = GraphShape::Rect;
    Color m_color { 255, 255, 255, 255 };
    // A white ellipse at the graph's size, made when first drawn and tinted by the colour.
    std::unique_ptr<Texture> m_ellipse;
    int m_ellipseWidth = 0;
    int m_ellipseHeight = 0;
};

} // namespace engine
