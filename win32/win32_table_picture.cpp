// Reading, naming and writing the table picture, and the thread that writes it.
#include "win32/win32_table_picture.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "graphics/png_file.h"
#include "win32/win32_files.h"
#include "win32/win32_folders.h"
#include "win32/win32_new_file.h"

namespace vantrel {

Bitmap ReadTablePicture(Win32CaptureContext& capture) {
  // Measured in the game's awareness, as the capture is: measured in the program's own, a
  // DPI-unaware game on a 150 % display would be 1500 pixels wide around a 1000-pixel capture.
  const Rect whole = capture.WholeWindow();
  // A fresh empty picture, not a copy of the capture's emptied bitmap with its memory, when the
  // window has gone (an empty rectangle) or is larger than a bitmap may be.
  if (whole.Width() == 0 || whole.Height() == 0 || !Bitmap::Fits(whole.Width(), whole.Height())) {
    return Bitmap();
  }
  return capture.CaptureRegion(whole);
}

std::wstring TablePictureName(const SYSTEMTIME& t, int repeat) {
  wchar_t name[64];
  std::swprintf(name, 64, L"vantrel-%04u%02u%02u-%02u%02u%02u", t.wYear, t.wMonth, t.wDay, t.wHour,
                t.wMinute, t.wSecond);
  std::wstring out = name;
  if (repeat > 1) out += L"-" + std::to_wstring(repeat);
  return out + L".png";
}

SavedTablePicture WriteTablePicture(const Bitmap& picture, const std::wstring& pictures_folder) {
  SavedTablePicture saved;
  if (picture.Empty()) {
    saved.fault = "游戏窗口已不在";
    return saved;
  }
  const std::wstring pictures = pictures_folder.empty() ? UserPicturesFolder() : pictures_folder;
  if (pictures.empty()) {
    saved.fault = "找不到图片文件夹";
    return saved;
  }
  const std::wstring folder = JoinPath(pictures, L"Vantrel");
  if (!MakeFolders(folder)) {
    saved.fault = "无法创建文件夹";
    return saved;
  }
  SYSTEMTIME now{};
  GetLocalTime(&now);
  std::wstring file;
  for (int repeat = 1;; ++repeat) {
    file = JoinPath(folder, TablePictureName(now, repeat));
    if (!PathExists(file)) break;
  }
  try {
    // Whole or not at all: a session that ends during the write leaves no half picture.
    WriteNewFileWhole(file.c_str(), EncodePng(picture));
  } catch (const std::exception& e) {
    saved.fault = std::string("无法写入：") + e.what();
    return saved;
  }
  saved.file = file;
  return saved;
}

struct TablePictureWriter::Job {
  Bitmap picture;
  std::wstring folder;
  TablePictureWrite write;
  HWND reply_to;
  UINT message;
  SavedTablePicture result;
};

TablePictureWriter::TablePictureWriter(UINT message, TablePictureWrite write)
    : message_(message), write_(std::move(write)) {}

TablePictureWriter::~TablePictureWriter() {
  if (!thread_) return;
  WaitForSingleObject(thread_.Get(), kEndWaitMs);
  // A job whose message was posted but never taken is freed here; one still running when the
  // wait ended frees itself, its window being gone by then.
  MSG msg;
  while (PeekMessageW(&msg, reply_to_, message_, message_, PM_REMOVE)) {
    if (pending_ != nullptr && reinterpret_cast<Job*>(msg.lParam) == pending_) {
      delete pending_;
      pending_ = nullptr;
    }
  }
}

DWORD WINAPI TablePictureWriter::Run(void* param) {
  std::unique_ptr<Job> job(static_cast<Job*>(param));
  try {
    job->result = job->write ? job->write(job->picture, job->folder)
                             : WriteTablePicture(job->picture, job->folder);
  } catch (const std::exception& e) {
    job->result = SavedTablePicture{{}, std::string("无法写入：") + e.what()};
  }
  job->picture = Bitmap();
  if (PostMessageW(job->reply_to, job->message, 0, reinterpret_cast<LPARAM>(job.get()))) {
    job.release();  // the window's now
  }
  return 0;
}

bool TablePictureWriter::Start(HWND reply_to, Bitmap picture, std::wstring pictures_folder,
                               SavedTablePicture& refused) {
  if (Busy()) return false;
  auto job = std::make_unique<Job>(
      Job{std::move(picture), std::move(pictures_folder), write_, reply_to, message_, {}});
  Job* const started = job.get();
  HANDLE thread = CreateThread(nullptr, 0, &Run, started, 0, nullptr);
  if (thread == nullptr) {
    refused = SavedTablePicture{{}, "无法保存"};
    return true;
  }
  job.release();  // the thread's now
  thread_.Reset(thread);
  pending_ = started;
  reply_to_ = reply_to;
  return true;
}

bool TablePictureWriter::Finish(LPARAM job, SavedTablePicture& result) {
  if (pending_ == nullptr || reinterpret_cast<Job*>(job) != pending_) return false;
  const std::unique_ptr<Job> done(pending_);
  pending_ = nullptr;
  // The thread has posted its last word and is ending.
  WaitForSingleObject(thread_.Get(), INFINITE);
  thread_.Close();
  result = std::move(done->result);
  return true;
}

}  // namespace vantrel
