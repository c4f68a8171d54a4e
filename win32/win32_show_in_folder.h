// Opens the folder that holds a file, with the file selected, as Explorer's "open file location"
// does: the path parsed into an item list by the shell and handed to SHOpenFolderAndSelectItems,
// never a command line built from the path (a name with a comma, a quote or a space would say
// something else to explorer.exe).
#pragma once

#include <windows.h>

#include <shlobj.h>

#include <string>

namespace vantrel {

// The shell's item list for the file, freed once; empty when the shell cannot parse the path (the
// file has gone, say).
class ItemList {
 public:
  explicit ItemList(const std::wstring& path);
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;
  ~ItemList();

  PIDLIST_ABSOLUTE Get() const { return items_; }
  explicit operator bool() const { return items_ != nullptr; }

 private:
  PIDLIST_ABSOLUTE items_ = nullptr;
};

// True when the shell took the request. On the calling thread's COM apartment, joined for the call.
bool ShowInFolder(const std::wstring& path);

}  // namespace vantrel
