// vantrel_repaint_delay_bench.exe: the delay from a repaint of the game to the tracker step that
// reads it, over a played deal. Wine never draws an overlay that lives in another process's
// window, and the tracker's step cannot be seen from outside, so game and program share this
// process: the stand-in game's window (vantrel::table::TableWindow) on a second thread with its
// own message loop, the main form TfrmMain on this thread with the loop below, which dates every
// change of the overlay's state to the message that made it. The game's paints are dated by a
// PaintClock on its window.
//
// Each frame of the deal is stepped after a random pause (so the repaint falls at every phase of
// the 100 ms repaint watch), and the next frame waits until this one has been tracked and the
// program is idle again. The delay splits into the wait for the watch's tick, the 10 ms card
// timer, and the step itself.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>

#include "bench/windows/bench_options.h"
#include "bench/windows/delay_summary.h"
#include "bench/windows/paint_clock.h"
#include "bench/windows/timed_pump.h"
#include "tests/windows/game_thread.h"
#include "tests/windows/wine_harness.h"
#include "tools/vantrel-table/table_messages.h"
#include "tools/vantrel-table/table_window.h"
#include "win32/Main.h"
#include "win32/win32_folders.h"

namespace vantrel::bench {
namespace {

constexpr DWORD kTimeoutMs = 10000;

// The stand-in game on a thread of its own, its paints dated by a clock made on that thread.
class DatedGame {
 public:
  DatedGame(std::uint64_t seed, int deals)
      : game_(wine_test::SteppedTable(seed, deals), [this](table::TableWindow& table) {
          auto clock = std::make_shared<PaintClock>(table.Handle());
          clock_ = clock.get();
          return std::shared_ptr<void>(clock);
        }) {}
  const table::TableWindow* Table() const { return game_.Table(); }
  const PaintClock& Clock() const { return *clock_; }

 private:
  // Written on the game's thread before the game is reported made.
  PaintClock* clock_ = nullptr;
  wine_test::GameThread game_;
};

// One stepped frame, in performance-counter ticks.
struct FrameTimes {
  LONGLONG painted = 0;   // the game's paint ended
  LONGLONG detected = 0;  // the repaint watch's tick that saw it ended (the card timer armed)
  LONGLONG stepping = 0;  // the card timer's message began to be dispatched
  LONGLONG stepped = 0;   // ... and ended, the tracker step done
};

class DelayBench {
 public:
  DelayBench(DatedGame& game, TfrmMain& form) : game_(game), form_(form) {}

  bool Idle() const { return wine_test::OverlayIdle(form_, game_.Table()->Handle()); }

  // Steps the game one frame and dates it; none (with `error`) if it went otherwise.
  std::optional<FrameTimes> StepFrame(std::size_t expected_index, std::string& error) {
    TfrmInsertType& overlay = *form_.Overlay();
    const std::uint64_t steps = overlay.CardSteps();
    const std::size_t paints = game_.Clock().Count();
    FrameTimes t;
    PostMessageW(game_.Table()->Handle(), table::kStepMessage, 0, 0);
    const bool stepped = PumpTimed(
        [&](LONGLONG before, LONGLONG after) {
          if (t.detected == 0 && overlay.tmrWatchCard.Enabled()) t.detected = after;
          if (overlay.CardSteps() == steps) return false;
          t.stepping = before;
          t.stepped = after;
          return true;
        },
        kTimeoutMs);
    if (!stepped) {
      error = "the frame was not tracked";
      return std::nullopt;
    }
    const std::optional<LONGLONG> painted = game_.Clock().End(paints);
    if (!painted || t.detected == 0 || *painted > t.detected) {
      error = "the tracker step came without a paint of the game before it";
      return std::nullopt;
    }
    t.painted = *painted;
    if (!wine_test::WaitUntil([&] { return Idle(); }, kTimeoutMs)) {
      error = "the program did not come back to rest";
      return std::nullopt;
    }
    if (overlay.CardSteps() != steps + 1) extra_steps_ += overlay.CardSteps() - steps - 1;
    if (game_.Clock().Count() != paints + 1) extra_paints_ += game_.Clock().Count() - paints - 1;
    const LRESULT index = wine_test::AskWindow(game_.Table()->Handle(), table::kFrameIndexMessage);
    if (index != static_cast<LRESULT>(expected_index)) {
      error = "the game shows frame " + std::to_string(index) + ", not " +
              std::to_string(expected_index);
      return std::nullopt;
    }
    return t;
  }

  std::uint64_t ExtraSteps() const { return extra_steps_; }
  std::size_t ExtraPaints() const { return extra_paints_; }

 private:
  DatedGame& game_;
  TfrmMain& form_;
  std::uint64_t extra_steps_ = 0;
  std::size_t extra_paints_ = 0;
};

void PrintRow(const char* what, const std::vector<double>& ms) {
  const DelaySummary s = Summarise(ms);
  std::printf("  %-40s %7.1f %7.1f %7.1f %7.1f %7.1f\n", what, s.best, s.median, s.p90, s.worst,
              s.mean);
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "vantrel_repaint_delay_bench: %s\n", what.c_str());
  return 1;
}

int Run(const NumberOptions& options) {
  const auto seed = static_cast<std::uint64_t>(options.at("seed").value);
  const auto pause_ms = static_cast<int>(options.at("pause-ms").value);
  DatedGame game(seed, static_cast<int>(options.at("deals").value));
  if (game.Table() == nullptr) return Fail("the game window could not be made");
  TApplication application;
  auto form = std::make_unique<TfrmMain>(application, FormFolders{ProgramFolder(), {}, {}},
                                         wine_test::OneThread());
  DelayBench bench(game, *form);
  if (!wine_test::WaitUntil([&] { return bench.Idle(); }, kTimeoutMs)) {
    return Fail("the main form did not attach to the game and come to rest");
  }

  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> pause(0, pause_ms);
  std::vector<double> total, watch, card_timer, step;
  const std::size_t frames = game.Table()->Frames().size();
  std::string error;
  for (std::size_t k = 1; k < frames; ++k) {
    wine_test::PumpFor(static_cast<DWORD>(pause(random)));
    const std::optional<FrameTimes> t = bench.StepFrame(k, error);
    if (!t) return Fail("frame " + std::to_string(k) + ": " + error);
    total.push_back(TicksToMs(t->stepped - t->painted));
    watch.push_back(TicksToMs(t->detected - t->painted));
    card_timer.push_back(TicksToMs(t->stepping - t->detected));
    step.push_back(TicksToMs(t->stepped - t->stepping));
  }
  bool can_close = true;
  form->FormCloseQuery(can_close);
  form.reset();

  std::printf(
      "== Repaint of the game to the tracker step that reads it, in one process "
      "(seed %llu)\n",
      static_cast<unsigned long long>(seed));
  std::printf(
      "  frames stepped: %zu, each after a pause of 0 to %d ms; extra paints: %zu, "
      "extra tracker steps: %llu\n",
      total.size(), pause_ms, bench.ExtraPaints(),
      static_cast<unsigned long long>(bench.ExtraSteps()));
  std::printf("  %-40s %7s %7s %7s %7s %7s\n", "milliseconds", "best", "median", "p90", "worst",
              "mean");
  PrintRow("paint -> watch tick that sees it", watch);
  PrintRow("watch tick -> card timer fires (10 ms)", card_timer);
  PrintRow("tracker step itself", step);
  PrintRow("paint -> tracker step done", total);
  std::vector<double> beyond;
  for (std::size_t i = 0; i < total.size(); ++i) beyond.push_back(total[i] - watch[i] - 10.0);
  PrintRow("beyond the watch's wait and the 10 ms", beyond);
  const DelaySummary s = Summarise(total);
  std::printf(
      "  By construction (a 100 ms watch, then a 10 ms card timer) the delay is up to "
      "about 110 ms;\n  measured: median %.1f ms, worst %.1f ms over %zu frames.\n",
      s.median, s.worst, total.size());
  return 0;
}

}  // namespace
}  // namespace vantrel::bench

int main(int argc, char** argv) {
  using vantrel::bench::NumberOption;
  vantrel::bench::NumberOptions options{
      {"seed", NumberOption{1, 0, 1LL << 40, "seed of the deal and of the pauses"}},
      {"deals", NumberOption{1, 1, 20, "deals to play"}},
      {"pause-ms", NumberOption{100, 0, 1000, "longest random pause before a frame"}},
  };
  return vantrel::bench::RunWithOptions(argc, argv, "vantrel_repaint_delay_bench", options,
                                        vantrel::bench::Run);
}
