// Owners for COM: a reference to an interface, released once, and the apartment of the calling
// thread, joined for as long as a COM component is used (WIC needs one; a thread already in an
// apartment of the other kind keeps it).
#pragma once

#include <windows.h>

#include <objbase.h>

#include <utility>

namespace vantrel {

template <typename Interface>
class ComRef {
 public:
  ComRef() = default;
  ComRef(ComRef&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComRef& operator=(ComRef&& other) noexcept {
    if (this != &other) {
      Reset();
      p_ = std::exchange(other.p_, nullptr);
    }
    return *this;
  }
  ~ComRef() { Reset(); }

  Interface* Get() const { return p_; }
  Interface* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // For the out-parameter of a call that makes the interface; what was held is released first.
  Interface** Put() {
    Reset();
    return &p_;
  }
  void Reset() {
    if (Interface* old = std::exchange(p_, nullptr)) old->Release();
  }

 private:
  Interface* p_ = nullptr;
};

class ComApartment {
 public:
  ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  // Every successful CoInitializeEx, S_FALSE included, is matched by one CoUninitialize.
  ~ComApartment() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }

 private:
  HRESULT result_;
};

}  // namespace vantrel
