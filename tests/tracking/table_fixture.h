// Hand-built still images of the game window for the tracker tests, and two recorders: a capture
// context that logs every pixel read and region capture, and a drawing that logs what the tracker
// asks for. Face-up cards are the simulated game's full-size cards (77 x 96); a card of index -1
// is a blank card, outline only, that matches no template. Backs are plain framed rectangles.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "capture/still_image_context.h"
#include "graphics/bitmap.h"
#include "tracking/tracker_drawing.h"
#include "tracking/tracker_state.h"

namespace vantrel::testing {

inline constexpr Colour kFelt = 0x2A6E3C;
inline constexpr int kNoCard = -2;  // a bottom place left empty

class TableBuilder {
 public:
  explicit TableBuilder(int width = 1000, int height = 700);

  // The three bottom cards face up (the middle one's top outline on the deal probe, face below
  // it); kNoCard leaves a place empty.
  TableBuilder& BottomFaceUp(std::array<int, 3> cards);
  // Three backs: the deal probe and the pixel below it black.
  TableBuilder& BottomFaceDown();
  TableBuilder& OwnHand(const std::vector<int>& cards);
  // Left pile left-aligned and right pile right-aligned, their probes on a card's top outline.
  TableBuilder& LeftPlay(const std::vector<int>& cards);
  TableBuilder& RightPlay(const std::vector<int>& cards);
  // The own pile and the marker that makes OwnPlayProbe black.
  TableBuilder& OwnPlay(const std::vector<int>& cards);
  // Only the probe's pixel, black, with no card under it.
  TableBuilder& Pixel(int x, int y, Colour c);
  TableBuilder& LeftStack(int backs);
  TableBuilder& RightStack(int backs);

  const Bitmap& Build() const { return image_; }

 private:
  void Card(int x, int y, int index);
  void Back(int x, int y, int width);
  void Row(int x, int y, const std::vector<int>& cards);

  Bitmap image_;
};

// One entry per pixel read ("read x,y") and per capture ("capture L,T,R,B"), in order.
class RecordingContext final : public CaptureContext {
 public:
  explicit RecordingContext(Bitmap image) : inner_(std::move(image)) {}

  Colour ReadPixel(int x, int y) override;
  void Stamp(const Bitmap& picture, Point at) override;
  int Width() const override { return inner_.Width(); }

  std::optional<Point> ClientOrigin() const override { return client; }

  void Show(Bitmap image) { inner_.Show(std::move(image)); }
  const Bitmap& Image() const { return inner_.Image(); }
  std::vector<std::string> log;
  std::vector<Rect> captures;  // every region captured, in order
  std::vector<Point> reads;    // every pixel read, in order
  // The client area's origin the context tells, none as a still picture.
  std::optional<Point> client;

 private:
  bool CopyRegion(const Rect& region, Bitmap& into) override;

  StillImageContext inner_;
};

// Logs "unseen <UnseenList comma text>", "opponents", "cell <index> <mode> <x> <y>" and "clear".
class RecordingDrawing final : public TrackerDrawing {
 public:
  explicit RecordingDrawing(const OverlayTrackerState& deal) : deal_(deal) {}
  void DrawUnseenRow() override { log.push_back("unseen " + deal_.UnseenList.CommaText()); }
  void DrawOpponentRows() override { log.push_back("opponents"); }
  void DrawCardCell(int index, CellMode mode, int x, int y) override;
  void ClearSurface() override { log.push_back("clear"); }
  std::vector<std::string> log;

 private:
  const OverlayTrackerState& deal_;
};

std::string ReadLog(Point p);
std::string CaptureLog(const Rect& r);

// The 54 codes "00".."53" without those of `cards`, comma-joined.
std::string UnseenWithout(const std::vector<int>& cards);

}  // namespace vantrel::testing
