// Messages that a program of a lower integrity level may still send to one of ours. Run as
// administrator, the program's windows are shielded from every program that is not (User
// Interface Privilege Isolation): Explorer's "TaskbarCreated", which brings the tray icon back
// after Explorer restarts, and a second start's already-running message would never arrive.
// ChangeWindowMessageFilterEx (Windows 7 and later) lets one message through to one window; a
// program that is not elevated receives them anyway, and the call changes nothing for it.
#pragma once

#include <windows.h>

#include <functional>

namespace vantrel {

// ChangeWindowMessageFilterEx(window, message, MSGFLT_ALLOW, none), or a test's stand-in.
using AllowMessageCall = std::function<BOOL(HWND window, UINT message)>;

// Lets `message` through to `window` from programs of a lower integrity level, through `call`
// when it is given. The result is not examined: without the call's effect the message is only
// lost to an elevated program, as before.
void AllowMessageFromLowerIntegrity(HWND window, UINT message, const AllowMessageCall& call = {});

}  // namespace vantrel
