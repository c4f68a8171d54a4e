// The kernel handle owners the Wine tests and the Windows benchmarks use (files, directory
// searches, processes) are the Win32 edge's own.
#pragma once

#include "win32/win32_handles.h"

namespace vantrel::wine_test {

using vantrel::OwnedFind;
using vantrel::OwnedKernelHandle;

}  // namespace vantrel::wine_test
