#pragma once

// Key codes as key events deliver them (the platform's virtual-key codes).
namespace ui::keys {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Digit0 = 48;  // '0'..'9' follow
constexpr int A = 65;       // 'A'..'Z' follow
constexpr int Add = 107;
constexpr int Subtract = 109;
constexpr int F1 = 112;  // F1..F12 follow
}  // namespace ui::keys
