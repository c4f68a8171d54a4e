// The overlay form's portable handlers: show, the logo stamp, the repaint watch, the card step
// with the search for the table, and the picture.
#include "overlay/overlay_core.h"

#include "overlay/overlay_picture.h"
#include "tracking/table_search.h"

namespace vantrel {

OverlayCore::OverlayCore(CaptureContext& context, const ProgramPictures& pictures,
                         const TemplateBank& bank, LastingState& lasting, int screen_width,
                         StepClock clock)
    : context_(context),
      pictures_(pictures),
      bank_(bank),
      place_(lasting.table),
      clock_(clock ? std::move(clock) : StepClock([] { return std::chrono::steady_clock::now(); })),
      surface_(screen_width, pictures.imgBG),
      renderer_(surface_, pictures.imgPokeBmp, lasting.renderer, deal_, lasting.tracker),
      tracker_(context, bank, deal_, lasting.tracker, *this, table_, &lasting.corners, this) {}

TableGeometry OverlayCore::GeometryAt(Point offset) const {
  return TableAt(offset, kOverlayTop, pictures_.imgLogo.Width());
}

Point OverlayCore::ClientOffset() const {
  const std::optional<Point> client = context_.ClientOrigin();
  return client ? OffsetForClient(*client) : Point{};
}

void OverlayCore::FormShow() {
  const int w = context_.Width();
  surface_.ClearSurface(w);
  // While unfound, the logo goes where a game made for the layout's frame would have its table:
  // on a table lower than the layout's the logo's old place may lie over the moved deal probe, or
  // in the caption, which the game never repaints.
  table_ = GeometryAt(place_.Found() ? place_.Offset() : ClientOffset());
  repainted_ = false;
  unrepainted_since_ = clock_();
  StampLogo();
  exit_button_ = ExitButtonPos(w, pictures_.imgBtnQuit);
}

Rect OverlayCore::LogoRect() const {
  const Point at = table_.probes.LogoPos;
  return Rect{at.x, at.y, at.x + pictures_.imgLogo.Width(), at.y + pictures_.imgLogo.Height()};
}

void OverlayCore::StampLogo() {
  // The game's pixels under the logo are kept while a search may move it, so that the move
  // leaves nothing behind.
  if (place_.SearchDue(clock_())) {
    under_logo_ = context_.CaptureRegion(LogoRect());
  } else {
    under_logo_ = Bitmap();
  }
  context_.Stamp(pictures_.imgLogo, table_.probes.LogoPos);
}

bool OverlayCore::tmrWatchUpdateTimer() {
  const Point probe = table_.probes.LogoProbe;
  const Colour seen = context_.ReadPixel(probe.x, probe.y);
  if (seen == kBlack) {
    if (!unrepainted_since_) unrepainted_since_ = clock_();
    return false;
  }
  if (seen == kInvalidColour) {
    unrepainted_since_.reset();
  } else {
    repainted_ = true;
  }
  StampLogo();
  return true;
}

bool OverlayCore::NoPicture() const {
  return !repainted_ && unrepainted_since_ && clock_() - *unrepainted_since_ >= kNoPictureAfter;
}

std::vector<Rect> OverlayCore::Unread() const {
  std::vector<Rect> unread{LogoRect()};
  if (const std::optional<Point> client = context_.ClientOrigin()) {
    unread.push_back(Rect{client->x + kOverlayLeft, client->y + kOverlayTop,
                          client->x + kOverlayLeft + context_.Width(),
                          client->y + kOverlayTop + kOverlayHeight});
  }
  return unread;
}

void OverlayCore::MoveTable(Point offset) {
  if (!under_logo_.Empty()) context_.Stamp(under_logo_, table_.probes.LogoPos);
  table_ = GeometryAt(offset);
  StampLogo();
}

void OverlayCore::tmrWatchCardTimer() {
  const SteadyTime now = clock_();
  if (place_.SearchDue(now)) {
    const Point first = place_.Found() ? place_.Offset() : ClientOffset();
    const std::uint64_t failed_before = context_.FailedCaptures();
    const std::optional<Point> found = FindTable(context_, bank_, {first, Unread()});
    // A window that shows nothing (minimised) was not searched: no step at all.
    if (context_.FailedCaptures() != failed_before) return;
    place_.Searched(now, found);
    if (!place_.Found()) return;  // nothing is read from a table not found
    if (place_.Offset() != table_.offset) MoveTable(place_.Offset());
  }
  tracker_.Step();
}

TableCheck::Answer OverlayCore::BottomCardsInPlace() {
  const SteadyTime now = clock_();
  const std::optional<bool> there = BottomCardsAt(context_, table_.offset);
  if (!there) return Answer::kUnreadable;
  if (!*there) {
    place_.Lost(now);
    return Answer::kNotInPlace;
  }
  place_.DealStarted(now);
  return Answer::kInPlace;
}

void OverlayCore::ComposePicture(Bitmap& out) const {
  ComposeOverlayPicture(out, surface_.Picture(), context_.Width(), pictures_);
}

Bitmap OverlayCore::ComposePicture() const {
  Bitmap out;
  ComposePicture(out);
  return out;
}

Rect OverlayCore::ExitButtonRect() const {
  return Rect{exit_button_.x, exit_button_.y, exit_button_.x + pictures_.imgBtnQuit.Width(),
              exit_button_.y + pictures_.imgBtnQuit.Height()};
}

}  // namespace vantrel
