// Owners for the kernel handles the Wine tests and the Windows benchmarks open (files, directory
// searches, processes): each is closed once, by the function that goes with it. Unlike the shell's
// UniqueHandle, both null and INVALID_HANDLE_VALUE count as no handle, since CreateFileW and
// FindFirstFileW fail with the one and OpenProcess with the other.
#pragma once

#include <windows.h>

namespace vantrel::wine_test {

template <auto Close>
class OwnedHandle {
 public:
  explicit OwnedHandle(HANDLE h) : h_(h) {}
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  ~OwnedHandle() {
    if (*this) Close(h_);
  }

  explicit operator bool() const { return h_ != nullptr && h_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return h_; }

 private:
  HANDLE h_;
};

using OwnedKernelHandle = OwnedHandle<&CloseHandle>;
using OwnedFind = OwnedHandle<&FindClose>;

}  // namespace vantrel::wine_test
