#pragma once

#include <Qt>

// Key, shift and button codes in the numbering the pages compare against: Enter 13, Tab 9,
// shift state 1 Shift, 2 Ctrl, 4 Alt; mouse buttons 1 left, 2 right, 4 middle.
namespace KeyCodes {
enum : int { Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Delete = 46 };
enum : int { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };
enum : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
int fromQtKey(int qtKey);
int shiftState(Qt::KeyboardModifiers modifiers);
int button(Qt::MouseButton button);
int buttons(Qt::MouseButtons buttons);
}
