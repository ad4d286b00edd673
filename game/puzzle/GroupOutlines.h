#pragma once
// GroupOutlines: the lines along one shape group's outline (PieceOutline),
// made the first time a piece of the group needs them: the focus ring when
// the keys first reach the board, the contrast line when the setting is on.
// A board played by touch alone never pays for them. The group's mask is
// decoded again for it if the cut had let it go, and let go again after.

#include <memory>

namespace engine {
class PackageItem;
class Texture;
} // namespace engine

class GroupOutlines {
public:
    explicit GroupOutlines(std::shared_ptr<engine::PackageItem> mask);
    ~GroupOutlines();

    // Null when the mask cannot be had.
    engine::Texture* FocusRing();
    engine::Texture* ContrastLine();

private:
    // Runs `make` on the mask's pixels.
    template <class Make>
    std::unique_ptr<engine::Texture> FromMask(Make make);

    std::shared_ptr<engine::PackageItem> m_mask;
    std::unique_ptr<engine::Texture> m_focusRing;
    std::unique_ptr<engine::Texture> m_contrastLine;
};
