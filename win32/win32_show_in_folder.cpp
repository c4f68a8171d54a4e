// The folder opened with the file selected, through the shell's item lists.
#include "win32/win32_show_in_folder.h"

#include "win32/win32_com.h"

namespace vantrel {

ItemList::ItemList(const std::wstring& path) {
  if (FAILED(SHParseDisplayName(path.c_str(), nullptr, &items_, 0, nullptr))) items_ = nullptr;
}

ItemList::~ItemList() {
  if (items_ != nullptr) CoTaskMemFree(items_);
}

bool ShowInFolder(const std::wstring& path) {
  const ComApartment apartment;
  const ItemList file(path);
  // The whole list names the file; with no child items given, the shell opens its parent folder
  // and selects it.
  return file && SUCCEEDED(SHOpenFolderAndSelectItems(file.Get(), 0, nullptr, 0));
}

}  // namespace vantrel
