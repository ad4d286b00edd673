/*
 * Sorts each SDL event by its type and appends at most one AppEvent to the caller's vector, which
 * is not cleared here. Keys, fingers and window events go through helpers of their own, and only
 * the key path can ask something of the window. Two flags carry a press from one event to the
 * next, and a new press starts only when both are clear. The output size is stored at each
 * Resized, so a CheckOutputSize that follows a size event does not report the same size again.
 */
#include "app/EventTranslator.h"

#include <SDL.h>

namespace {

bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

// The game's name of an SDL key; Key::None for keys the game does not play with.
engine::KeyEvent GameKey(const SDL_KeyboardEvent& key)
{
    engine::KeyEvent event;
    const SDL_Keycode code = key.keysym.sym;
    switch (code) {
    case SDLK_UP: event.key = engine::Key::Up; break;
    case SDLK_DOWN: event.key = engine::Key::Down; break;
    case SDLK_LEFT: event.key = engine::Key::Left; break;
    case SDLK_RIGHT: event.key = engine::Key::Right; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: event.key = engine::Key::Enter; break;
    case SDLK_SPACE: event.key = engine::Key::Space; break;
    case SDLK_TAB: event.key = engine::Key::Tab; break;
    default:
        // SDL's letter keycodes are the lowercase ASCII codes, so the cast gives 'a' to 'z' even
        // while Shift is held; Shift travels apart from it in event.shift.
        if (code >= SDLK_a && code <= SDLK_z) {
            event.key = engine::Key::Letter;
            event.letter = static_cast<char>(code);
        }
        break;
    }
    event.down = key.type == SDL_KEYDOWN;
    event.repeat = key.repeat != 0;
    event.shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    event.ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    return event;
}

bool IsLeftMouse(const SDL_MouseButtonEvent& button)
{
    return button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID;
}

} // namespace

WindowRequest EventTranslator::Translate(const SDL_Event& event, const WindowMapping& mapping,
                                         std::vector<AppEvent>& events)
{
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        events.push_back(AppEvent::Quit);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        events.push_back(AppEvent::Paused);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        events.push_back(AppEvent::Resumed);
        break;
    case SDL_TEXTINPUT:
        events.push_back(AppEvent::Typed(event.text.text));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return TranslateKey(event.key, events);
    case SDL_MOUSEBUTTONDOWN:
        // Without the test of both flags, a press made while another is held would send a second
        // TouchBegin with no TouchEnd between them.
        if (IsLeftMouse(event.button) && !m_fingerDown && !m_mouseDown) {
            m_mouseDown = true;
            events.push_back({AppEvent::TouchBegin, mapping.PointToDesign(event.button.x, event.button.y)});
        }
        break;
    case SDL_MOUSEMOTION:
        if (m_mouseDown && event.motion.which != SDL_TOUCH_MOUSEID)
            events.push_back({AppEvent::TouchMove, mapping.PointToDesign(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONUP:
        // A release whose press was turned away, say because a finger was down, finds m_mouseDown
        // false and sends no stray TouchEnd.
        if (IsLeftMouse(event.button) && m_mouseDown) {
            m_mouseDown = false;
            events.push_back({AppEvent::TouchEnd, mapping.PointToDesign(event.button.x, event.button.y)});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event, mapping, events);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event, mapping, events);
        break;
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
        // SDL hands the text over to whoever takes the event; dragged text is no file.
        if (event.drop.file && event.type == SDL_DROPFILE)
            events.push_back(AppEvent::FileDrop(event.drop.file));
        // Freed for dropped text as well, and only after FileDrop has read the path; SDL_free
        // accepts null.
        SDL_free(event.drop.file);
        break;
    default:
        break;
    }
    return WindowRequest::None;
}

WindowRequest EventTranslator::TranslateKey(const SDL_KeyboardEvent& key, std::vector<AppEvent>& events)
{
    // True once per held key, on its first down event. Releases and repeats of F11 and of the back
    // keys end in their own branches below and do not reach GameKey.
    const bool press = key.type == SDL_KEYDOWN && !key.repeat;
    if (key.keysym.sym == SDLK_F11)
        return press ? WindowRequest::ToggleFullScreen : WindowRequest::None;
    // Backspace goes to the typed input, repeats too (a held key deletes on).
    if (key.keysym.sym == SDLK_BACKSPACE) {
        if (key.type == SDL_KEYDOWN)
            events.push_back(AppEvent::Backspace);
        return WindowRequest::None;
    }
    if (IsBackKey(key.keysym.sym)) {
        if (press)
            events.push_back(AppEvent::BackKey);
        return WindowRequest::None;
    }
    const engine::KeyEvent game = GameKey(key);
    if (game.key != engine::Key::None)
        events.push_back(AppEvent(game));
    return WindowRequest::None;
}

void EventTranslator::TranslateWindowEvent(const SDL_Event& event, const WindowMapping& mapping,
                                           std::vector<AppEvent>& events)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back(AppEvent::FocusGained); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back(AppEvent::FocusLost); break;
    case SDL_WINDOWEVENT_MINIMIZED: events.push_back(AppEvent::Paused); break;
    // SDL also sends this when a maximised window returns to its normal size, so a Resumed may
    // come with no Paused before it; FrameLoop drops the ones that change nothing.
    case SDL_WINDOWEVENT_RESTORED: events.push_back(AppEvent::Resumed); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: Resized(mapping, events); break;
    // The window system may have thrown the picture away.
    case SDL_WINDOWEVENT_EXPOSED: Resized(mapping, events); break;
    default: break;
    }
}

void EventTranslator::TranslateFinger(const SDL_Event& event, const WindowMapping& mapping,
                                      std::vector<AppEvent>& events)
{
    // SDL gives finger positions as fractions of the window, 0 to 1, where the mouse events carry
    // window coordinates, hence the other mapping function.
    const engine::Vec2 at = mapping.FractionToDesign(event.tfinger.x, event.tfinger.y);
    const auto finger = static_cast<std::int64_t>(event.tfinger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // A finger turned away here stays without effect until it is lifted: its motion and up
        // events fail the m_finger test below, or find m_fingerDown false.
        if (m_fingerDown || m_mouseDown)
            return;
        m_fingerDown = true;
        m_finger = finger;
        events.push_back({AppEvent::TouchBegin, at});
    } else if (m_fingerDown && finger == m_finger) {
        const bool up = event.type == SDL_FINGERUP;
        // Only the up event frees the touch. Another finger still resting on the screen does not
        // take over, as a touch begins with SDL_FINGERDOWN alone.
        m_fingerDown = !up;
        events.push_back({up ? AppEvent::TouchEnd : AppEvent::TouchMove, at});
    }
}

void EventTranslator::CheckOutputSize(const WindowMapping& mapping, std::vector<AppEvent>& events)
{
    // The first check only records the size. If that was 720 x 1280 and a later check finds 1080 x
    // 1920, one Resized is sent and the new size stored, so the next check is silent.
    if (!m_outputKnown) {
        m_outputKnown = true;
        m_outputWidth = mapping.OutputWidth();
        m_outputHeight = mapping.OutputHeight();
    } else if (mapping.OutputWidth() != m_outputWidth || mapping.OutputHeight() != m_outputHeight) {
        Resized(mapping, events);
    }
}

void EventTranslator::Resized(const WindowMapping& mapping, std::vector<AppEvent>& events)
{
    // Set here too, so that after a size event the first CheckOutputSize compares with this size
    // instead of just recording its own.
    m_outputKnown = true;
    m_outputWidth = mapping.OutputWidth();
    m_outputHeight = mapping.OutputHeight();
    events.push_back(AppEvent::Resized);
}
