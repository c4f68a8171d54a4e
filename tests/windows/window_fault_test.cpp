// What the game window and the desktop can do to Vantrel.exe while it is attached, with the
// stand-in game under Wine, both as separate programs: the game closed or killed in the middle of
// a deal, minimised, covered, resized, a second window with the game's caption, F2 already taken
// by another program, and a hundred attachments and detachments, after which the program holds
// as many GDI and USER objects as it did after the first. In every case the program neither
// crashes nor hangs (its main window keeps answering) and attaches again as soon as it should.
#include <gtest/gtest.h>

#include "tests/windows/counting_window.h"
#include "tests/windows/gui_objects.h"
#include "tests/windows/two_programs.h"

namespace vantrel::wine_test {
namespace {

using WindowFaults = TwoPrograms;

TEST_F(WindowFaults, AGameClosedInTheMiddleOfADealLeavesTheProgramReadyForTheNext) {
  ASSERT_TRUE(StartVantrel());
  struct Case {
    const char* how;
    bool kill;
  } cases[] = {{"closed", false}, {"killed", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // A game in real time, so the program is busy stamping and tracking when it goes.
    HWND game = StartTable(L"--pace 60 --deals 2", 0, 0, /*real_time=*/true);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(WaitForOverlay(game), nullptr);
    ASSERT_TRUE(
        WaitUntil([&] { return AskWindow(game, table::kFrameIndexMessage) >= 8; }, kStartTimeout))
        << "the deal did not get going";
    ChildProcess& process = *tables_.back();
    if (c.kill) {
      ASSERT_TRUE(process.Kill());
    } else {
      PostMessageW(game, WM_CLOSE, 0, 0);
      ASSERT_TRUE(process.WaitForExit(kReactTimeout));
    }
    EXPECT_TRUE(HoldsFor([&] { return VantrelAlive(); }, kQuietPeriod))
        << "Vantrel.exe crashed or hung when the game went";
  }
  // The next game is attached as any other.
  HWND next = StartTable(L"", 30, 30);
  ASSERT_NE(next, nullptr);
  ASSERT_NE(WaitForOverlay(next, kReactTimeout), nullptr);
  EXPECT_TRUE(WaitUntil([&] { return LogoIntact(next); }, kReactTimeout));
}

TEST_F(WindowFaults, AMinimisedGameKeepsItsOverlayAndIsStampedAgainWhenRestored) {
  HWND overlay = nullptr;
  HWND game = StartAttached(overlay);
  ASSERT_NE(game, nullptr);

  ShowWindow(game, SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(game));
  // The probe cannot be read: the watch fires on every tick, and nothing else changes; the
  // window still has the game's caption, so the poll neither detaches nor restores it.
  EXPECT_TRUE(HoldsFor([&] { return VantrelAlive() && Marked(OverlayIn(game)) && IsIconic(game); },
                       kQuietPeriod));

  ShowWindow(game, SW_RESTORE);
  ASSERT_FALSE(IsIconic(game));
  EXPECT_TRUE(WaitUntil([&] { return LogoIntact(game); }, kReactTimeout))
      << "no stamp after the game came back";
  EXPECT_TRUE(Marked(OverlayIn(game))) << "the overlay was made anew";
}

TEST_F(WindowFaults, ACoveredGameIsStampedOnlyWhereItShowsAndAgainWhenUncovered) {
  HWND overlay = nullptr;
  HWND game = StartAttached(overlay);
  ASSERT_NE(game, nullptr);

  const Point at = UnfoundProbes(game).LogoPos;
  const RECT logo_area{at.x, at.y, at.x + kLogoSize, at.y + kLogoSize};
  const Bitmap logo = CaptureWindow(game, logo_area);

  // Another program's window over the logo.
  HWND cover = StartTable(L"--caption cover", 300, 0);
  ASSERT_NE(cover, nullptr);
  // The game's outer corner is at (0, 0).
  const POINT probe{UnfoundProbes(game).LogoProbe.x, UnfoundProbes(game).LogoProbe.y};
  ASSERT_EQ(GetAncestor(WindowFromPoint(probe), GA_ROOT), cover);
  // Until its first paint is on the screen: it plays the same first frame as the game, so a
  // band of its client area that does not cover the game reads as the game's same band.
  const POINT origin = ClientOrigin(game);
  const RECT band{origin.x, origin.y + 220, origin.x + 250, origin.y + 230};
  ASSERT_TRUE(WaitUntil(
      [&] {
        const Bitmap seen = CaptureWindow(cover, band);
        const Bitmap under = CaptureWindow(game, band);
        for (int x = 0; x < seen.Width(); ++x) {
          if (seen.Pixel(x, 0) != under.Pixel(x, 0)) return false;
        }
        return true;
      },
      kReactTimeout));
  // Whatever the watch reads there (Wine keeps what the game painted under the cover, so the
  // logo reads as intact), a stamp into the game is clipped to what shows of it: the logo never
  // shows on the covering window.
  const auto logo_pixels_on_cover = [&] {
    const Bitmap seen =
        CaptureWindow(cover, RECT{at.x - 300, at.y, at.x - 300 + kLogoSize, at.y + kLogoSize});
    int same = 0;
    for (int y = 0; y < 17; ++y) {
      for (int x = 0; x < 17; ++x) same += seen.Pixel(x, y) == logo.Pixel(x, y) ? 1 : 0;
    }
    return same;
  };
  EXPECT_TRUE(HoldsFor(
      [&] { return VantrelAlive() && Marked(OverlayIn(game)) && logo_pixels_on_cover() < 17 * 8; },
      kQuietPeriod));

  // Uncovered, the game repaints what showed through: the logo is stamped again.
  PostMessageW(cover, WM_CLOSE, 0, 0);
  ASSERT_TRUE(tables_.back()->WaitForExit(kReactTimeout));
  EXPECT_TRUE(WaitUntil([&] { return LogoIntact(game); }, kReactTimeout));
  PaintOverLogo(game);
  EXPECT_TRUE(WaitUntil([&] { return LogoIntact(game); }, kReactTimeout));
  EXPECT_TRUE(Marked(OverlayIn(game)));
}

TEST_F(WindowFaults, AGameResizedAfterAttachmentKeepsTheWidthTakenAtAttachment) {
  HWND overlay = nullptr;
  HWND game = StartAttached(overlay);
  ASSERT_NE(game, nullptr);
  RECT outer{};
  GetWindowRect(game, &outer);
  ASSERT_EQ(outer.right - outer.left, 1000);

  struct Case {
    const char* what;
    int width, height;
  } cases[] = {{"wider", 1200, 820}, {"too small for the logo", 400, 40}, {"as before", 1000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int height = c.height != 0 ? c.height : outer.bottom - outer.top;
    SetWindowPos(game, nullptr, 0, 0, c.width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT now{};
    ASSERT_TRUE(
        WaitUntil([&] { return GetWindowRect(game, &now) && now.right - now.left == c.width; },
                  kReactTimeout));
    EXPECT_TRUE(HoldsFor([&] { return VantrelAlive(); }, kQuietPeriod / 2));
    // The overlay keeps the width and place it was given; the probe stays where it was.
    overlay = OverlayIn(game);
    ASSERT_TRUE(Marked(overlay)) << "the overlay was made anew";
    const RECT placed = RectInParentClient(overlay);
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 62);
    EXPECT_EQ(placed.right - placed.left, 1000);
    const Point probe = UnfoundProbes(game).LogoProbe;
    if (c.width > probe.x && height > probe.y) {
      PaintOverLogo(game);
      EXPECT_TRUE(WaitUntil([&] { return LogoIntact(game); }, kReactTimeout))
          << "no stamp at the probe taken at attachment";
    }
  }
}

TEST_F(WindowFaults, OfTwoGameWindowsTheOneFoundKeepsTheOverlayUntilF2MovesItOrItCloses) {
  HWND one = StartTable(L"", 0, 0);
  HWND two = StartTable(L"", 120, 200);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  const HWND found = FindWindowW(nullptr, kGame);
  ASSERT_TRUE(found == one || found == two);
  const HWND other = found == one ? two : one;
  ASSERT_TRUE(StartVantrel());
  HWND overlay = WaitForOverlay(found);
  ASSERT_NE(overlay, nullptr);
  Mark(overlay);

  // The other one comes to the front and is now the one a search finds: the overlay stays.
  SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(other);
  ASSERT_TRUE(WaitUntil([&] { return FindWindowW(nullptr, kGame) == other; }, kReactTimeout));
  EXPECT_TRUE(HoldsFor([&] { return Marked(OverlayIn(found)) && OverlayIn(other) == nullptr; },
                       kQuietPeriod));

  // F2 over the other one attaches there.
  RECT r{};
  GetWindowRect(other, &r);
  ASSERT_TRUE(MovePointer(r.left + 500, r.top + 400));
  ASSERT_EQ(GetAncestor(WindowFromPoint(POINT{r.left + 500, r.top + 400}), GA_ROOT), other);
  PressKeys({VK_F2});
  EXPECT_NE(WaitForOverlay(other, kReactTimeout), nullptr);
  EXPECT_TRUE(WaitUntil([&] { return LogoIntact(other); }, kReactTimeout));
  EXPECT_TRUE(HoldsFor([&] { return OverlayIn(found) == nullptr; }, kQuietPeriod / 2));

  // The attached one closes while the first is still there: the strip goes back to the first.
  PostMessageW(other, WM_CLOSE, 0, 0);
  ASSERT_TRUE(tables_[other == one ? 0 : 1]->WaitForExit(kReactTimeout));
  EXPECT_NE(WaitForOverlay(found, kReactTimeout), nullptr);
  EXPECT_TRUE(WaitUntil([&] { return LogoIntact(found); }, kReactTimeout));
  EXPECT_TRUE(VantrelAlive());
}

TEST_F(WindowFaults, WithF2TakenByAnotherProgramTheGameIsStillAttached) {
  constexpr int kTakersId = 0x51;
  CountingWindow taker(CountingWindow::Kind::kMessageOnly, WM_HOTKEY, kTakersId);
  ASSERT_TRUE(RegisterHotKey(taker.Handle(), kTakersId, 0, VK_F2));
  HWND overlay = nullptr;
  HWND game = StartAttached(overlay);
  ASSERT_NE(game, nullptr) << "no automatic attachment";

  // F2 over another window goes to the program that holds it; the overlay stays where it is.
  HWND other = StartTable(L"--caption other", 200, 400);
  ASSERT_NE(other, nullptr);
  RECT r{};
  GetWindowRect(other, &r);
  ASSERT_TRUE(MovePointer(r.left + 500, r.top + 300));
  PressKeys({VK_F2});
  ASSERT_TRUE(WaitUntil([&] { return taker.Count() == 1; }, kReactTimeout))
      << "F2 did not reach the program that took it";
  EXPECT_TRUE(HoldsFor(
      [&] { return VantrelAlive() && OverlayIn(other) == nullptr && Marked(OverlayIn(game)); },
      kQuietPeriod));
}

TEST_F(WindowFaults, AHundredAttachmentsAndDetachmentsLeaveTheObjectCountsWhereTheyStarted) {
  HWND overlay = nullptr;
  HWND game = StartAttached(overlay);
  ASSERT_NE(game, nullptr);
  // At rest: the logo stamped and seen and the game not painting, before and after two counts
  // that agree (a tracker step in between would change them). `wanted`, if given, is the
  // count to wait for.
  GuiObjects counted{};
  const auto at_rest = [&](const GuiObjects* wanted) {
    return WaitUntil(
        [&] {
          const LRESULT paints = AskWindow(game, table::kPaintCountMessage);
          if (!LogoIntact(game)) return false;
          const GuiObjects first = CountGuiObjects(vantrel_->Id());
          counted = CountGuiObjects(vantrel_->Id());
          return first == counted && LogoIntact(game) &&
                 AskWindow(game, table::kPaintCountMessage) == paints &&
                 (wanted == nullptr || counted == *wanted);
        },
        kStartTimeout);
  };
  ASSERT_TRUE(at_rest(nullptr)) << "never at rest";
  const GuiObjects start = counted;
  ASSERT_GT(start.gdi, 0);
  ASSERT_GT(start.user, 0);

  for (int cycle = 0; cycle < 100; ++cycle) {
    SCOPED_TRACE(cycle);
    Mark(overlay);
    PostMessageW(game, table::kHideCaptionMessage, 1, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(overlay); }, kReactTimeout))
        << "not detached";
    PostMessageW(game, table::kHideCaptionMessage, 0, 0);
    ASSERT_TRUE(WaitUntil(
        [&] {
          overlay = OverlayIn(game);
          return overlay != nullptr && !Marked(overlay) && IsWindowVisible(overlay);
        },
        kReactTimeout))
        << "not attached again";
  }
  EXPECT_TRUE(at_rest(&start)) << "GDI " << counted.gdi << " (" << start.gdi
                               << " at the start), USER " << counted.user << " (" << start.user
                               << ")";
  EXPECT_TRUE(VantrelAlive());
}

}  // namespace
}  // namespace vantrel::wine_test
