// Owners for the Win32 handles the program holds: each gives its handle back exactly once, when it
// is reset or destroyed, so no path (a new attachment, a close, an exception) leaks or frees twice.
// Relies on nothing but windows.h.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

namespace vantrel {

// One handle with the function that gives it back. Empty is the handle value `Null`.
template <typename Handle, auto Free, Handle Null = Handle{}>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle h) : h_(h) {}
  UniqueHandle(UniqueHandle&& other) noexcept : h_(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  ~UniqueHandle() { Reset(); }

  Handle Get() const { return h_; }
  explicit operator bool() const { return h_ != Null; }
  // Forgets the handle without giving it back (it was given back elsewhere, or went away with
  // its window).
  Handle Release() { return std::exchange(h_, Null); }
  void Reset(Handle h = Null) {
    const Handle old = std::exchange(h_, h);
    if (old != Null) Free(old);
  }

 private:
  Handle h_ = Null;
};

namespace handle_detail {
inline void DeleteGdiObject(HGDIOBJ h) {
  DeleteObject(h);
}
inline void DeleteMemoryDc(HDC h) {
  DeleteDC(h);
}
inline void DestroyWindowHandle(HWND h) {
  DestroyWindow(h);
}
inline void DestroyIconHandle(HICON h) {
  DestroyIcon(h);
}
inline void DestroyMenuHandle(HMENU h) {
  DestroyMenu(h);
}
inline void DeleteAtom(ATOM a) {
  GlobalDeleteAtom(a);
}
}  // namespace handle_detail

using UniqueBitmap = UniqueHandle<HGDIOBJ, handle_detail::DeleteGdiObject>;
using UniqueBrush = UniqueHandle<HGDIOBJ, handle_detail::DeleteGdiObject>;
using UniqueFont = UniqueHandle<HGDIOBJ, handle_detail::DeleteGdiObject>;
using UniqueMemoryDc = UniqueHandle<HDC, handle_detail::DeleteMemoryDc>;
using UniqueWindow = UniqueHandle<HWND, handle_detail::DestroyWindowHandle>;
using UniqueIcon = UniqueHandle<HICON, handle_detail::DestroyIconHandle>;
using UniqueMenu = UniqueHandle<HMENU, handle_detail::DestroyMenuHandle>;
// One reference to a global atom, deleted once.
using UniqueGlobalAtom = UniqueHandle<ATOM, handle_detail::DeleteAtom>;

// A device context of a whole window from GetWindowDC, given back with ReleaseDC.
class WindowDc {
 public:
  WindowDc() = default;
  explicit WindowDc(HWND window) : window_(window), dc_(GetWindowDC(window)) {}
  WindowDc(WindowDc&& other) noexcept
      : window_(std::exchange(other.window_, nullptr)), dc_(std::exchange(other.dc_, nullptr)) {}
  WindowDc& operator=(WindowDc&& other) noexcept {
    if (this != &other) {
      Reset();
      window_ = std::exchange(other.window_, nullptr);
      dc_ = std::exchange(other.dc_, nullptr);
    }
    return *this;
  }
  ~WindowDc() { Reset(); }

  HDC Get() const { return dc_; }
  HWND Window() const { return window_; }
  void Reset() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
    dc_ = nullptr;
    window_ = nullptr;
  }

 private:
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

// A system-wide hotkey registered for a window, unregistered once.
class HotKeyRegistration {
 public:
  HotKeyRegistration() = default;
  // `register_call` stands in for RegisterHotKey (a test's seam); empty, Windows' own is used.
  HotKeyRegistration(HWND window, int id, UINT modifiers, UINT key,
                     const std::function<BOOL(HWND, int, UINT, UINT)>& register_call = {})
      : window_(window), id_(id) {
    // A key another program holds is refused: Registered() says so, and nothing is given back.
    registered_ = (register_call ? register_call(window, id, modifiers, key)
                                 : RegisterHotKey(window, id, modifiers, key)) != FALSE;
  }
  HotKeyRegistration(const HotKeyRegistration&) = delete;
  HotKeyRegistration& operator=(const HotKeyRegistration&) = delete;
  HotKeyRegistration(HotKeyRegistration&& other) noexcept
      : window_(other.window_),
        id_(other.id_),
        registered_(std::exchange(other.registered_, false)) {}
  HotKeyRegistration& operator=(HotKeyRegistration&& other) noexcept {
    if (this != &other) {
      Reset();
      window_ = other.window_;
      id_ = other.id_;
      registered_ = std::exchange(other.registered_, false);
    }
    return *this;
  }
  ~HotKeyRegistration() { Reset(); }

  // The key is this window's: registered and not given back yet.
  bool Registered() const { return registered_; }

  void Reset() {
    if (std::exchange(registered_, false)) UnregisterHotKey(window_, id_);
  }

 private:
  HWND window_ = nullptr;
  int id_ = 0;
  bool registered_ = false;
};

// A kernel handle (a file, a process, a directory search), closed once by the function that goes
// with it. Unlike UniqueHandle, both null and INVALID_HANDLE_VALUE count as no handle, since
// CreateFileW and FindFirstFileW fail with the one and OpenProcess with the other.
template <auto CloseFunction>
class OwnedHandle {
 public:
  explicit OwnedHandle(HANDLE h) : h_(h) {}
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  ~OwnedHandle() { Close(); }

  explicit operator bool() const { return h_ != nullptr && h_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return h_; }
  // Closes the handle held, if any, and takes `h` over.
  void Reset(HANDLE h) {
    Close();
    h_ = h;
  }
  // Closes the handle now; false when closing failed (for a file: what was written may be lost).
  bool Close() {
    if (!*this) return true;
    return CloseFunction(std::exchange(h_, nullptr)) != FALSE;
  }

 private:
  HANDLE h_;
};

using OwnedKernelHandle = OwnedHandle<&CloseHandle>;
using OwnedFind = OwnedHandle<&FindClose>;

}  // namespace vantrel
