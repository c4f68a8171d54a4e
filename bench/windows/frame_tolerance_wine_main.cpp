// vantrel_frame_tolerance_wine.exe: the frame's tolerance under Wine, with the caption height
// changed. A real game paints its table in its client area for the frame of the Windows it was
// made on; here the stand-in game paints for the frame Wine gives a window at the caption height
// it starts with (--paint-for-frame), while the caption height is changed row by row
// (SPI_SETNONCLIENTMETRICS, for this process only), so that its table lies as many rows lower or
// higher in outer coordinates as the caption grew or shrank. For each height, game and main form
// share this process (the game on a thread of its own), a seeded deal is stepped frame by frame,
// and after each frame has been tracked the form's tracker state is set beside the deal's ground
// truth. Prints a line per caption height: the frame Wine gave, the table's offset, and whether
// the deal was followed, or the first frame that went wrong and how.
//   vantrel_frame_tolerance_wine.exe [--seed N] [--changes A,B,...]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/ground_truth.h"
#include "tests/windows/game_thread.h"
#include "tests/windows/test_folders.h"
#include "tests/windows/wine_harness.h"
#include "tools/sim_replay/deal_check.h"
#include "tools/vantrel-table/table_messages.h"
#include "tools/vantrel-table/table_window.h"
#include "tracking/tracker_snapshot.h"
#include "win32/Main.h"

namespace vantrel::bench {
namespace {

constexpr DWORD kTimeoutMs = 10000;

bool SetCaptionHeight(int height) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return false;
  metrics.iCaptionHeight = height;
  return SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0) != FALSE;
}

int CaptionHeight() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  return metrics.iCaptionHeight;
}

// The frame Wine gives the stand-in game's window now.
sim::WindowFrame FrameNow(std::uint64_t seed) {
  wine_test::GameThread game(wine_test::SteppedTable(seed));
  return game.Table() ? table::MeasureWindowFrame(game.Table()->Handle()) : sim::WindowFrame{};
}

// Follows the deal with the game painting for `painted_for`; "followed", or what went wrong.
std::string FollowDeal(std::uint64_t seed, const table::FrameCorner& painted_for, int& real_top) {
  table::TableOptions options = wine_test::SteppedTable(seed);
  options.paint_for_frame = painted_for;
  wine_test::GameThread game(options);
  if (game.Table() == nullptr) return "the game could not be made: " + game.Error();
  const HWND window = game.Table()->Handle();
  real_top = table::MeasureWindowFrame(window).top;
  TApplication application;
  TfrmMain form(application,
                FormFolders{wine_test::FreshTestFolder("frame-no-strip"),
                            wine_test::FreshTestFolder("frame-pictures"),
                            {}},
                wine_test::OneThread());
  std::string verdict = "followed";
  if (!wine_test::WaitUntil([&] { return wine_test::OverlayIdle(form, window); }, kTimeoutMs)) {
    verdict = "not attached";
  } else {
    const std::vector<sim::Frame>& frames = game.Table()->Frames();
    sim::TruthFollower truth;
    truth.Step(frames[0].table);
    for (std::size_t k = 1; k < frames.size(); ++k) {
      const std::uint64_t steps = form.Overlay()->CardSteps();
      PostMessageW(window, table::kStepMessage, 0, 0);
      if (!wine_test::WaitUntil(
              [&] {
                return form.Overlay()->CardSteps() > steps && wine_test::OverlayIdle(form, window);
              },
              kTimeoutMs)) {
        verdict = "frame " + std::to_string(k) + " not tracked (no repaint seen)";
        break;
      }
      const TrackerSnapshot& want = truth.Step(frames[k].table);
      const TrackerSnapshot got =
          Snapshot(form.Overlay()->Core()->DealPart(), form.Lasting().tracker);
      if (got == want) continue;
      const std::vector<std::string> fields = DifferingFields(got, want);
      verdict = (got.DealState != want.DealState ? "lost at frame " : "misread at frame ") +
                std::to_string(k) + " of " + std::to_string(frames.size() - 1) + ": " +
                fields.front();
      break;
    }
  }
  // The overlay goes before the game's window, which would otherwise have to destroy a child of
  // this thread while this thread waits for the game's.
  SetWindowTextW(window, L"not the game");
  wine_test::WaitUntil([&] { return !form.IsAttached(); }, kTimeoutMs);
  bool can_close = true;
  form.FormCloseQuery(can_close);
  return verdict;
}

int Run(int argc, char** argv) {
  std::uint64_t seed = 1;
  std::vector<int> changes = {-6, -3, -2, -1, 0, 1, 2, 3, 6};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--changes" && i + 1 < argc) {
      changes.clear();
      std::stringstream list(argv[++i]);
      for (std::string item; std::getline(list, item, ',');)
        changes.push_back(std::atoi(item.c_str()));
    } else {
      std::fprintf(stderr, "usage: vantrel_frame_tolerance_wine [--seed N] [--changes A,B,...]\n");
      return 2;
    }
  }
  const int base_caption = CaptionHeight();
  const sim::WindowFrame base = FrameNow(seed);
  std::printf(
      "Wine's frame at caption height %d: %d rows above the client area, %d columns left "
      "of it; the game paints for that frame\n\n",
      base_caption, base.top, base.left);
  std::printf("| caption height | rows above the client area | table lower by | deal %llu |\n",
              static_cast<unsigned long long>(seed));
  std::printf("|---|---|---|---|\n");
  int failures = 0;
  for (const int change : changes) {
    if (!SetCaptionHeight(base_caption + change)) {
      std::fprintf(stderr, "the caption height %d was refused\n", base_caption + change);
      ++failures;
      continue;
    }
    int real_top = 0;
    const std::string verdict = FollowDeal(seed, table::FrameCorner{base.top, base.left}, real_top);
    std::printf("| %d (%+d) | %d | %+d | %s |\n", CaptionHeight(), change, real_top,
                real_top - base.top, verdict.c_str());
    std::fflush(stdout);
  }
  SetCaptionHeight(base_caption);
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vantrel::bench

int main(int argc, char** argv) {
  return vantrel::bench::Run(argc, argv);
}
