#pragma once
// KeyEvent: one key pressed or released, as the UI sees it: the keys the game
// plays with by name, letters by their lower-case character.

namespace engine {

enum class Key {
    None,
    Up,
    Down,
    Left,
    Right,
    Enter,  // Return and the keypad's Enter
    Space,
    Tab,
    Escape, // the back key when nothing on screen takes it
    Letter, // `letter` says which
};

struct KeyEvent {
    Key key = Key::None;
    char letter = 0;     // 'a' .. 'z' for Key::Letter, else 0
    bool down = true;    // false: released
    bool repeat = false; // the system repeating a held key
    bool shift = false;
    bool ctrl = false;

    static KeyEvent Press(Key key) { return { key }; }
    static KeyEvent PressLetter(char letter) { return { Key::Letter, letter }; }

    bool Is(Key wanted) const { return key == wanted; }
    bool IsLetter(char wanted) const { return key == Key::Letter && letter == wanted; }
    bool operator==(const KeyEvent& other) const = default;
};

} // namespace engine
