#pragma once

// The keys the editor acts on, by their virtual-key codes, so that the key algorithms run
// without the window system.
namespace EditorKey {
constexpr int Back = 0x08, Tab = 0x09, Return = 0x0D;
constexpr int Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24;
constexpr int Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
constexpr int Insert = 0x2D, Delete = 0x2E;
// The key the input method reports while it takes the keystrokes for itself.
constexpr int ProcessKey = 0xE5;
}  // namespace EditorKey
