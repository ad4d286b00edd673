/*
 * Cuts a piece's block out of the level picture, hangs it under the view, and drives the view's
 * tweens, layers and sounds as the piece is dragged and dropped. The slot index is the central
 * state: Place and MoveTo set it, IsHome compares it, and the win look, seam and home effect
 * follow. MoveTo ends in OnMoveDone, which announces an arrival home. Nudge has to run before the
 * picture is cut, because the block is taken from the home position.
 */
#include "game/puzzle/Piece.h"

#include "engine/res/Texture.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/PackageItem.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UIPackage.h"
#include "game/core/MessageSender.h"
#include "game/effects/SprayEffect.h"
#include "game/puzzle/PieceComposer.h"
#include "game/puzzle/PieceImage.h"
#include "game/ui/UIUtils.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

constexpr float kTargetSeconds = 0.25f;
constexpr float kPopInSeconds = 0.5f;
constexpr int kPulseRepeats = 99999;
constexpr float kEffectScale = 10.0f;

std::shared_ptr<engine::PackageItem> PtImage(std::string_view name)
{
    return engine::UIPackage::GetItemByURL("ui://PT/" + std::string(name));
}

// The name that carries the group: the piece component the view was made from.
std::string GroupName(const engine::GObject& view)
{
    // The pointer form of any_cast gives null instead of throwing when the data holds another
    // type, and the resource name then serves.
    if (const auto* data = std::any_cast<std::string>(&view.Data()))
        return *data;
    return view.ResourceName();
}

int ParseIndex(std::string_view name)
{
    // A name that does not start with a number leaves value at 0; "12a" gives 12.
    int value = 0;
    std::from_chars(name.data(), name.data() + name.size(), value);
    return value;
}

} // namespace

// Records pos as slot and home without moving the view. The slot index stays 0 until Place or
// MoveTo, so until then a piece with home index 0 counts as home.
Piece::Piece(engine::GComponent* view, engine::Vec2 pos, float homeProgress)
    : m_view(view)
    , m_viewRef(view->WeakRef())
    , m_slotPos(pos)
    , m_homePos(pos)
    , m_group(ParseGroup(GroupName(*view)))
    , m_homeIndex(ParseIndex(view->Name()))
    , m_homeProgressValue(homeProgress)
    , m_bump(view->GetTransition("_Duang"))
{
}

Piece::~Piece()
{
    // A move that outlives its piece must not call back into it.
    if (m_viewRef)
        engine::GTween::Kill(m_view, false);
}

int Piece::ParseGroup(std::string_view name)
{
    // Only one digit is read, so groups run from 0 to 9: "_Unit2" gives 2, but "_Unit12" gives 1.
    const auto at = name.find("_Unit");
    if (at == std::string_view::npos || name.size() == at + 5)
        return 0;
    const char digit = name[at + 5];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

PixelRect Piece::SourceRect(engine::Vec2 homePos, engine::Vec2 size)
{
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    // A 120 x 100 piece centred at (100, 80) gives x = 40 and y = 50 - 80 + 901 - 100 = 771, the
    // rows below its lower edge at 130. Fractions are cut off towards zero.
    return { static_cast<int>(homePos.x - size.x * 0.5f),
             static_cast<int>(size.y * 0.5f - homePos.y + PictureHeight - h), w, h };
}

bool Piece::IsHome() const
{
    return m_slotIndex == m_homeIndex ||
           std::find(m_alikeHomes.begin(), m_alikeHomes.end(), m_slotIndex) != m_alikeHomes.end();
}

bool Piece::IsIdle() const { return !engine::GTween::IsTweening(m_view); }

engine::Vec2 Piece::Position() const { return m_view->Position(); }

engine::Vec2 Piece::RootPosition() const
{
    return m_view->LocalToGlobal({ m_view->Width() * 0.5f, m_view->Height() * 0.5f });
}

void Piece::SetPicture(engine::GLoader* loader, std::string_view maskName, std::string_view wmaskName)
{
    engine::Texture* picture = loader ? loader->GetTexture() : nullptr;
    if (!picture)
        return;
    const auto mask = PtImage(maskName);
    PieceDecor decor;
    decor.seam = PtImage(wmaskName);
    if (mask && mask->GetTexture())
        decor.shadow = PieceComposer::MakeShadow(*mask->GetTexture());
    SetPicture(*picture, mask, std::move(decor));
}

void Piece::SetPicture(const engine::Texture& picture, const std::shared_ptr<engine::PackageItem>& mask, PieceDecor decor)
{
    engine::Texture* maskTexture = mask ? mask->GetTexture() : nullptr;
    if (!maskTexture)
        return;
    const PixelRect block = PictureBlock(picture);
    ShowPicture(PieceComposer::Compose(picture, block, *maskTexture), block, std::move(decor));
}

PixelRect Piece::PictureBlock(const engine::Texture& picture) const
{
    // The cut is described in texture rows counted from the bottom; the
    // picture's pixels are stored from the top.
    PixelRect block = SourceRect(m_homePos, m_view->Size());
    // With a 901-row picture, y = 771 and h = 100 become 30, the piece's top edge.
    block.y = picture.Height() - block.y - block.h;
    return block;
}

void Piece::ShowPicture(std::unique_ptr<engine::Texture> composed, PixelRect block, PieceDecor decor)
{
    if (!composed)
        return;
    if (m_image)
        m_view->RemoveChild(m_image);
    auto image = std::make_unique<PieceImage>(std::move(composed), std::move(decor));
    image->SetSize({ static_cast<float>(block.w), static_cast<float>(block.h) });
    image->SetRenderLayer(m_view->RenderLayer());
    image->SetFocused(m_focused);
    image->SetContrast(m_contrast);
    m_image = static_cast<PieceImage*>(m_view->AddChild(std::move(image)));
    // The remembered values belonged to the old image. -1 matches neither win model, so the next
    // RefreshHomeLook is sure to set it on the new one.
    m_lastProgress = 0.0f;
    m_lastWinModel = -1;
}

void Piece::RefreshHomeLook()
{
    if (m_image) {
        const int winModel = IsHome() ? 1 : 0;
        if (winModel != m_lastWinModel) {
            m_image->SetWinModel(winModel);
            m_lastWinModel = winModel;
        }
    }
    Lower();
}

void Piece::UpdateProgress()
{
    const bool bumping = m_bump && m_bump->IsPlaying();
    // MoveTo sets the slot index at the start, so a piece on its way home already gets the home
    // value, while its win model waits for OnMoveDone.
    const float value = bumping || !IsHome() ? PieceImage::LooseProgress : m_homeProgressValue;
    if (m_image && value != m_lastProgress) {
        m_image->SetProgress(value);
        m_lastProgress = value;
    }
}

void Piece::SetFocused(bool focused)
{
    m_focused = focused;
    if (m_image)
        m_image->SetFocused(focused);
}

void Piece::SetContrast(bool shown)
{
    m_contrast = shown;
    if (m_image)
        m_image->SetContrast(shown);
}

void Piece::Nudge(float dx, float dy)
{
    // Slot and home both take the new position, so this suits a piece still lying at home;
    // elsewhere it would make that spot its home.
    m_view->SetPosition(m_view->Position() + engine::Vec2 { dx, dy });
    m_slotPos = m_homePos = m_view->Position();
}

void Piece::SetPos(engine::Vec2 pos) { m_view->SetPosition(pos); }

void Piece::Place(engine::Vec2 pos, int index)
{
    // Leaves m_slotPos alone; SyncSlotPos brings it into line with the view.
    m_view->SetPosition(pos);
    m_slotIndex = index;
    RefreshHomeLook();
}

void Piece::SyncSlotPos() { m_slotPos = m_view->Position(); }

void Piece::MoveTo(engine::Vec2 pos, int index, float duration)
{
    // A newer move replaces one still running, so only one of them ends in OnMoveDone.
    KillTweens();
    m_slotPos = pos;
    m_view->TweenScale({ 1.0f, 1.0f }, duration)->SetEase(engine::EaseType::SineInOut);
    m_view->TweenMove(pos, duration)->SetEase(engine::EaseType::SineInOut)->OnComplete([this] { OnMoveDone(); });
    m_slotIndex = index;
    m_liftState = 0;
}

void Piece::MoveBack(engine::Vec2 pos, float duration)
{
    // The slot index is unchanged, so a loose piece stays loose and OnMoveDone only refreshes its
    // look.
    MoveTo(pos, m_slotIndex, duration);
    MessageSender::PlaySfx("PT-拖动放回原处");
}

void Piece::OnMoveDone()
{
    RefreshHomeLook();
    if (!IsHome())
        return;
    MessageSender::PlaySfx("PT-拖动成功合成");
    PlayHomeEffect();
    MessageSender::Send<MessageId::BoardChanged>();
    MessageSender::Send<MessageId::PieceMerged>();
}

void Piece::ShrinkAsTarget()
{
    // State 1 means shrunk as a target. The check keeps repeated calls during a drag from
    // restarting the tween.
    if (m_liftState != 0)
        return;
    KillTweens();
    m_view->TweenScale({ 0.9f, 0.9f }, kTargetSeconds)->SetEase(engine::EaseType::SineInOut);
    m_liftState = 1;
}

void Piece::RestoreTarget()
{
    if (m_liftState != 1)
        return;
    KillTweens();
    m_view->TweenScale({ 1.0f, 1.0f }, kTargetSeconds)->SetEase(engine::EaseType::SineInOut);
    m_liftState = 0;
}

void Piece::Lift()
{
    // m_liftState is not touched, so RestoreTarget does not bring a lifted piece down; MoveTo or
    // StopTween does.
    KillTweens();
    m_view->TweenScale({ 1.1f, 1.1f }, kTargetSeconds)->SetEase(engine::EaseType::SineInOut);
}

void Piece::Raise() { UIUtils::SetRenderLayer(m_view, RaisedLayer); }

void Piece::Lower() { UIUtils::SetRenderLayer(m_view, BoardLayer); }

void Piece::PlayBump()
{
    if (m_bump && !m_bump->IsPlaying())
        m_bump->Play();
    Lower();
}

void Piece::Pulse()
{
    // At 0.25 seconds each, the repeats last almost seven hours, in practice until KillTweens
    // runs.
    m_view->TweenScale({ 0.9f, 0.9f }, kTargetSeconds)->SetRepeat(kPulseRepeats, true);
}

void Piece::StopTween()
{
    KillTweens();
    // A killed tween leaves the scale wherever it was, such as 0.95, so it is reset by hand.
    m_view->SetScale({ 1.0f, 1.0f });
    m_liftState = 0;
}

void Piece::PlayHomeEffect()
{
    if (!IsHome())
        return;
    const engine::Vec2 centre = RootPosition();
    SprayEffect::Play(centre.x, centre.y, 0.0f, kEffectScale, kEffectScale);
}

void Piece::SendToBack()
{
    engine::GComponent* parent = m_view->Parent();
    if (!parent)
        return;
    // Under every other piece, but above the board's own picture holder.
    int index = 0;
    if (const engine::GObject* background = parent->GetChild("_PtBg")) {
        const int backgroundIndex = parent->GetChildIndex(background);
        // Taking the view out first shifts the holder down when the view lay under it.
        index = parent->GetChildIndex(m_view) > backgroundIndex ? backgroundIndex + 1 : backgroundIndex;
    }
    parent->SetChildIndex(m_view, index);
}

void Piece::BringToFront()
{
    if (engine::GComponent* parent = m_view->Parent())
        parent->SetChildIndex(m_view, parent->NumChildren() - 1);
}

void Piece::PopIn(float delay)
{
    // Set at once, so the piece stays invisible during the delay.
    m_view->SetScale({ 0.0f, 0.0f });
    m_view->TweenScale({ 1.0f, 1.0f }, kPopInSeconds)->SetEase(engine::EaseType::BackOut)->SetDelay(delay);
}

void Piece::KillTweens() { engine::GTween::Kill(m_view, false); }
