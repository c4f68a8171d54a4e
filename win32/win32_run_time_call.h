// A function of a system library looked up at run time, for calls that only later Windows
// versions have: none when the library or the function is not there.
#pragma once

#include <windows.h>

namespace vantrel {

template <typename Call>
Call LookUpCall(HMODULE module, const char* name) {
  if (module == nullptr) return nullptr;
  // Through void*: a FARPROC is no function of this type until it is cast to one.
  return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace vantrel
