// Keys of the keyboard and buttons of the gamepad, by the names that content files and messages use
// ("Escape", "A", "Alpha1", "F12", "GamepadSouth"). The gamepad's buttons are named by their place, so that
// one mapping fits every make of pad; its left stick and its triggers count as buttons once pushed past half.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Fields.h"

namespace engine {

#define ENGINE_KEYS(KEY)                                                                                     \
    KEY(A)                                                                                                   \
    KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) KEY(N) KEY(O) KEY(P) \
        KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z) KEY(Alpha0) KEY(Alpha1)        \
            KEY(Alpha2) KEY(Alpha3) KEY(Alpha4) KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9)  \
                KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11)    \
                    KEY(F12) KEY(Escape) KEY(Return) KEY(KeypadEnter) KEY(Space) KEY(Tab) KEY(Backspace)     \
                        KEY(Delete) KEY(Insert) KEY(Home) KEY(End) KEY(PageUp) KEY(PageDown) KEY(LeftArrow)  \
                            KEY(RightArrow) KEY(UpArrow) KEY(DownArrow) KEY(LeftShift) KEY(RightShift)       \
                                KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt) KEY(Minus)     \
                                    KEY(Equals) KEY(Comma) KEY(Period) KEY(Slash) KEY(Print)       \
                                        ENGINE_GAMEPAD_KEYS(KEY)

// The gamepad's buttons: the four face buttons (south is the lowest), the two middle ones, shoulders,
// triggers, stick clicks, the pad's cross, and the left stick's four directions.
#define ENGINE_GAMEPAD_KEYS(KEY)                                                                           \
    KEY(GamepadSouth)                                                                                      \
    KEY(GamepadEast) KEY(GamepadWest) KEY(GamepadNorth) KEY(GamepadSelect) KEY(GamepadStart)              \
        KEY(GamepadLeftShoulder) KEY(GamepadRightShoulder) KEY(GamepadLeftTrigger) KEY(GamepadRightTrigger) \
            KEY(GamepadLeftStickPress) KEY(GamepadRightStickPress) KEY(GamepadDpadUp) KEY(GamepadDpadDown)   \
                KEY(GamepadDpadLeft) KEY(GamepadDpadRight) KEY(GamepadStickUp) KEY(GamepadStickDown)         \
                    KEY(GamepadStickLeft) KEY(GamepadStickRight)

enum class Key {
    None,
#define ENGINE_KEY_ENUM(k) k,
    ENGINE_KEYS(ENGINE_KEY_ENUM)
#undef ENGINE_KEY_ENUM
        Count
};

template <>
struct EnumNames<Key> {
    static constexpr std::pair<std::string_view, Key> values[] = {{"None", Key::None},
#define ENGINE_KEY_NAME(k) {#k, Key::k},
                                                                  ENGINE_KEYS(ENGINE_KEY_NAME)
#undef ENGINE_KEY_NAME
    };
};

inline std::string_view KeyName(Key key) {
    return EnumName(key);
}

inline constexpr bool IsGamepadKey(Key key) {
    return key >= Key::GamepadSouth && key <= Key::GamepadStickRight;
}

}  // namespace engine
