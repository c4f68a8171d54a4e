// The picture of the table that the tray menu saves: the attached game window's outer rectangle
// read through the capture context, so in the game's own pixels (on a scaled display a
// screenshot shows the window stretched and smoothed), written as PNG into the folder "Vantrel"
// under the user's Pictures folder, named by the local date and time. Taken only when the user
// asks; the one file the program writes.
//
// The capture is made on the user-interface thread, where the capture context lives; encoding
// and writing, which take long enough to be felt (and far longer on a slow or network disk), run
// on a thread of their own, so that neither the program nor the game, whose input is tied to the
// program's while the strip is its child, waits for them.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "graphics/bitmap.h"
#include "win32/win32_capture_context.h"
#include "win32/win32_handles.h"

namespace vantrel {

// The whole outer rectangle of the attached window at its size of the moment (it may have been
// resized since the attachment); empty when the window has gone or is larger than a bitmap may be
// (Bitmap::Fits).
Bitmap ReadTablePicture(Win32CaptureContext& capture);

// "vantrel-YYYYMMDD-HHMMSS.png"; a second picture within the same second gets "-2", and so on.
std::wstring TablePictureName(const SYSTEMTIME& local_time, int repeat);

struct SavedTablePicture {
  std::wstring file;  // where it went, when it went somewhere
  std::string fault;  // UTF-8, empty on success
};

// Writes `picture` under `pictures_folder`\Vantrel, making that folder if need be; an empty
// `pictures_folder` is the user's Pictures folder as Windows names it now. Any thread.
SavedTablePicture WriteTablePicture(const Bitmap& picture, const std::wstring& pictures_folder);

using TablePictureWrite =
    std::function<SavedTablePicture(const Bitmap& picture, const std::wstring& folder)>;

// One picture at a time written on a thread of its own. When it is done, `message` is posted to
// the window the writing was started for, its lParam naming the job, which Finish() takes.
class TablePictureWriter {
 public:
  // `write` stands in for WriteTablePicture (a test's seam); empty, that is used.
  explicit TablePictureWriter(UINT message, TablePictureWrite write = {});
  TablePictureWriter(const TablePictureWriter&) = delete;
  TablePictureWriter& operator=(const TablePictureWriter&) = delete;
  // At the end of the program a picture being written is waited for this long at most: the
  // program ends within a second even on a slow disk. One not written by then is left to its
  // thread, which ends with the process; it is written under a new name and moved to its own only
  // whole (WriteNewFileWhole), so no half picture ever takes a picture's name.
  static constexpr DWORD kEndWaitMs = 300;
  // Waits for a picture being written, kEndWaitMs at most.
  ~TablePictureWriter();

  // Starts writing `picture`; false while another is being written. When the thread cannot be
  // started, `refused` says so and nothing is under way.
  bool Start(HWND reply_to, Bitmap picture, std::wstring pictures_folder,
             SavedTablePicture& refused);
  bool Busy() const { return static_cast<bool>(thread_); }
  // The result that the posted message names; false (and nothing done) for a message that
  // names no job of this writer.
  bool Finish(LPARAM job, SavedTablePicture& result);

 private:
  struct Job;
  static DWORD WINAPI Run(void* job);

  UINT message_;
  TablePictureWrite write_;
  OwnedKernelHandle thread_{nullptr};
  Job* pending_ = nullptr;
  HWND reply_to_ = nullptr;
};

}  // namespace vantrel
