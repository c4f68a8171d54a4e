// A run of repaints of the game window through the still-image shell, each one tracker step with
// the overlay's drawing, over frames made from the input. Each frame starts with an operation
// byte:
//   bits 0-1 = 0  a painted table (frame k of a simulated deal) with up to 7 rectangles filled
//                 with one colour each, so the fuzzer reaches deal starts and table reads;
//   bits 0-1 = 1  a cut of a painted table: any size, at any offset, partly or wholly beyond it;
//   bits 0-1 = 2  a picture of up to 255 x 255 pixels straight from the bytes (fuzz_input.h);
//   bits 0-1 = 3  bit 2 set: a new attachment (a fresh overlay, no step); clear: the window
//                 as it shows now (the last picture with the logo stamped) once more.
// Bits 6 and 7 both set also compose the overlay strip and the window with the overlay after the
// step. After every step the tracker state must keep its invariants and change only as the step's
// rules allow. The screen is 1024 pixels wide: the surface's cost grows with it, its paths do not.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/painted_deal.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "shell/still_image_shell.h"
#include "simulator/table_painter.h"
#include "tracking/deal_tracker.h"
#include "tracking/table_geometry.h"

namespace vantrel::fuzz {
namespace {

// Every frame costs a copy of a whole window, slow under AddressSanitizer; ten repaints reach
// through a deal start, table reads, a new attachment and a deal end.
constexpr int kMaxFrames = 10;
constexpr int kMaxCutSide = 1200;
constexpr int kScreenWidth = 1024;

// What every input starts from, made once: the program's pictures and bank, and the frames of
// one simulated deal as the game paints them.
struct Table {
  Table()
      : pictures(LoadProgramPictures()),
        bank(BuildTemplateBank(pictures.imgTemplet)),
        painter(LoadTablePictures()) {
    for (const sim::Frame& f : PaintedDeal()) {
      frames.push_back(painter.PaintWindow(f.table));
    }
  }
  ProgramPictures pictures;
  TemplateBank bank;
  sim::TablePainter painter;
  std::vector<Bitmap> frames;
};

const Table& TheTable() {
  static const Table table;
  return table;
}

Bitmap EditedFrame(FuzzInput& in, const Table& table) {
  Bitmap frame = table.frames[in.U8() % table.frames.size()];
  for (int edits = in.U8() % 8; edits > 0; --edits) {
    const int x = in.U16() % 1024, y = in.U16() % 768, w = in.U8(), h = in.U8();
    const Colour c = Rgb332(in.U8());
    for (int row = y; row < y + h; ++row) {
      for (int col = x; col < x + w; ++col) frame.SetPixel(col, row, c);
    }
  }
  return frame;
}

Bitmap CutFrame(FuzzInput& in, const Table& table) {
  const Bitmap& frame = table.frames[in.U8() % table.frames.size()];
  const int left = in.I16(), top = in.I16();
  const int w = in.U16() % (kMaxCutSide + 1), h = in.U16() % (kMaxCutSide + 1);
  Bitmap cut(w, h);
  CopyRect(cut, {0, 0}, frame, Rect{left, top, left + w, top + h});
  return cut;
}

bool CardCodeText(const std::string& code) {
  return code.size() == 2 && code[0] >= '0' && code[0] <= '5' && code[1] >= '0' && code[1] <= '9' &&
         code <= "53";
}

bool Unique(const CodeList& list) {
  for (std::size_t i = 0; i < list.Count(); ++i) {
    if (list.Find(list[i]) != i) return false;
  }
  return true;
}

bool Within(const CodeList& part, const CodeList& whole) {
  return std::all_of(part.begin(), part.end(),
                     [&](const std::string& c) { return whole.Contains(c); });
}

bool StartsWith(const CodeList& list, const CodeList& prefix) {
  return prefix.Count() <= list.Count() && std::equal(prefix.begin(), prefix.end(), list.begin());
}

// What holds of every tracker state.
void CheckState(const TrackerSnapshot& s) {
  FuzzCheck(s.DealState == kNoDeal || s.DealState == kDealUnderWay, "DealState is neither 0 nor 2");
  FuzzCheck(std::all_of(s.UnseenList.begin(), s.UnseenList.end(), CardCodeText),
            "UnseenList holds a code that is no card");
  FuzzCheck(std::is_sorted(s.UnseenList.begin(), s.UnseenList.end()) && Unique(s.UnseenList),
            "UnseenList is not ascending without repeats");
  for (const CodeList* played : {&s.LeftPlayedList, &s.RightPlayedList}) {
    FuzzCheck(Unique(*played), "a played list holds a repeat");
    FuzzCheck(std::all_of(played->begin(), played->end(),
                          [](const std::string& c) { return c == "-1" || CardCodeText(c); }),
              "a played list holds a code that is no card code");
  }
  // The stacks' regions are 217 rows high.
  for (const int size : {s.LeftHandSize, s.RightHandSize}) {
    FuzzCheck(size >= -47 && size <= 24, "a hand size is out of the gauge's range");
  }
  FuzzCheck(s.LandlordSeat == LandlordFromHandSizes(s.LeftHandSize, s.RightHandSize),
            "LandlordSeat does not follow from the hand sizes");
  const bool none = s.BottomCard1.empty() && s.BottomCard2.empty() && s.BottomCard3.empty();
  for (const std::string* b : {&s.BottomCard1, &s.BottomCard2, &s.BottomCard3}) {
    FuzzCheck(none || *b == "-1" || CardCodeText(*b), "a bottom card is no card code");
  }
}

// What one step may change.
void CheckStep(const TrackerSnapshot& before, const TrackerSnapshot& after) {
  CheckState(after);
  if (before.DealState == kNoDeal && after.DealState == kNoDeal) {
    FuzzCheck(after == before, "a step without a deal changed the state");
  } else if (before.DealState == kNoDeal) {
    // A deal start reads the own hand and the bottom cards, no play area.
    FuzzCheck(after.LeftPlayedList.Count() == 0 && after.RightPlayedList.Count() == 0,
              "a deal start left cards in a played list");
    FuzzCheck(
        !after.BottomCard1.empty() && !after.BottomCard2.empty() && !after.BottomCard3.empty(),
        "a deal start left a bottom card unset");
  } else if (after.DealState == kNoDeal) {
    TrackerSnapshot ended = before;
    ended.DealState = kNoDeal;
    FuzzCheck(after == ended, "a deal end changed more than DealState");
  } else {
    // A table read only takes cards off UnseenList and adds to the played lists.
    FuzzCheck(Within(after.UnseenList, before.UnseenList), "a table read added an unseen card");
    FuzzCheck(StartsWith(after.LeftPlayedList, before.LeftPlayedList) &&
                  StartsWith(after.RightPlayedList, before.RightPlayedList),
              "a table read changed what was played before");
    TrackerSnapshot lasting = after;
    lasting.UnseenList = before.UnseenList;
    lasting.LeftPlayedList = before.LeftPlayedList;
    lasting.RightPlayedList = before.RightPlayedList;
    FuzzCheck(lasting == before, "a table read changed hand sizes, landlord or bottom cards");
  }
}

void CheckPictures(const StillImageShell& shell, int window_width, const Rect& client) {
  FuzzCheck(shell.Context().Width() == window_width, "W is not the width taken at attachment");
  const Bitmap strip = shell.OverlayStrip();
  FuzzCheck(strip.Width() == window_width && (window_width == 0 || strip.Height() == 137),
            "the overlay strip is not W x 137");
  const Bitmap window = shell.WindowWithOverlay(client);
  FuzzCheck(window.Width() == shell.Context().Image().Width() &&
                window.Height() == shell.Context().Image().Height(),
            "the window with the overlay changed size");
}

}  // namespace

void FuzzTrackerSteps(Input data) {
  const Table& table = TheTable();
  FuzzInput in(data);
  StillImageShell shell(table.pictures, table.bank, kScreenWidth);
  int window_width = 0;
  for (int n = 0; n < kMaxFrames && !in.Empty(); ++n) {
    const std::uint8_t op = in.U8();
    Bitmap frame;
    switch (op & 3) {
      case 0:
        frame = EditedFrame(in, table);
        break;
      case 1:
        frame = CutFrame(in, table);
        break;
      case 2: {
        const int w = in.U8(), h = in.U8();
        frame = TakePicture(in, w, h);
        break;
      }
      default:
        if (op & 4) {
          if (!shell.Attached()) continue;
          const TrackerSnapshot before = shell.State();
          shell.Reattach();
          window_width = shell.Context().Image().Width();
          TrackerSnapshot fresh = before;
          fresh.DealState = kNoDeal;
          fresh.UnseenList.Clear();
          fresh.LeftPlayedList.Clear();
          fresh.RightPlayedList.Clear();
          FuzzCheck(shell.State() == fresh, "a new attachment kept the deal or lost what lasts");
          continue;
        }
        if (!shell.Attached()) continue;
        frame = shell.Context().Image();
        break;
    }
    if (!shell.Attached()) window_width = frame.Width();
    const TrackerSnapshot before = shell.State();
    shell.Repaint(std::move(frame));
    CheckStep(before, shell.State());
    if ((op & 0xC0) == 0xC0) CheckPictures(shell, window_width, table.painter.Frame().Client());
  }
}

}  // namespace vantrel::fuzz
