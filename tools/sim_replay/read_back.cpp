// The read-back: probes by single pixel reads, rows and stacks through the system's own row
// reader and gauge over a still image of the window.
#include "tools/sim_replay/read_back.h"

#include "capture/still_image_context.h"
#include "recognition/card_row_reader.h"
#include "recognition/poke_table.h"
#include "recognition/template_strip.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "simulator/ground_truth.h"
#include "simulator/table_layout.h"

namespace vantrel::sim {
namespace {

// An empty card list gives an empty code list, which is what an area without cards must read as.
CodeList Codes(const Cards& cards) {
  CodeList codes;
  for (int c : cards) codes.Append(CardCode(c));
  return codes;
}

// The picture is read in place, without a copy (a long check reads tens of thousands of frames).
class Checker {
 public:
  // The context reads `image` in place, so the image and the bank must outlive the Checker. Faults
  // are appended to the caller's vector.
  Checker(const Bitmap& image, const TemplateBank& bank, std::vector<std::string>& faults)
      : context_(StillImageContext::Reading(image)), bank_(bank), faults_(faults) {}

  bool Black(Point p) { return context_.ReadPixel(p.x, p.y) == kBlack; }

  void Probe(const char* name, Point p, bool expected) {
    if (Black(p) != expected)
      Fault(std::string(name) + " is " + (expected ? "not black" : "black"));
  }
  void Row(const char* name, const Rect& region, const Cards& cards) {
    const CodeList read = ReadCardRow(context_, bank_, region);
    if (read != Codes(cards))
      Fault(std::string(name) + " reads " + read.CommaText() + " for " + Codes(cards).CommaText());
  }
  // With backs expected, the count must match exactly: expecting 17 and reading 16 gives
  // "LeftHandRect counts 16 for 17". With none expected, any positive count is a fault.
  void Stack(const char* name, const Rect& region, int cards) {
    const int read = CountHandCards(context_, region);
    if (cards > 0 ? read != cards : read > 0)
      Fault(std::string(name) + " counts " + std::to_string(read) + " for " +
            std::to_string(cards));
  }
  // Right and Bottom are exclusive, and only the first black pixel met, row by row from the top,
  // is reported.
  void NoBlackIn(const char* name, const Rect& r) {
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (Black({x, y})) {
          return Fault(std::string(name) + " has black at " + std::to_string(x) + "," +
                       std::to_string(y));
        }
  }

 private:
  void Fault(std::string s) { faults_.push_back(std::move(s)); }

  StillImageContext context_;
  const TemplateBank& bank_;
  std::vector<std::string>& faults_;
};

}  // namespace

// The bank is built on the first call, and every later call returns that same object.
const TemplateBank& ProgramBank() {
  static const TemplateBank bank = BuildTemplateBank(LoadProgramPictures().imgTemplet);
  return bank;
}

// Cell k takes the top-left kCellWidth x kCellHeight of face k: for k = 2 the source starts at x =
// 2 * kCardWidth and is copied to x = 2 * kCellWidth.
Bitmap CornerStrip(const Bitmap& cards) {
  Bitmap strip(kCellWidth * kCardCount, kCellHeight);
  for (int k = 0; k < kCardCount; ++k)
    CopyRect(strip, {kCellWidth * k, 0}, cards,
             Rect{kCardWidth * k, 0, kCardWidth * k + kCellWidth, kCellHeight});
  return strip;
}

TemplateBank CornerBank(const Bitmap& cards) {
  return BuildLearnedBank(CornerStrip(cards));
}

std::optional<StripProblem> CornerBankProblem(const Bitmap& cards) {
  return CheckTemplateStrip(CornerStrip(cards));
}

// The checks run in a fixed order, so the faults come out as probes, logo, play rows, own hand,
// stacks, then bottom cards.
std::vector<std::string> ReadBackFaults(const Bitmap& image, const TableState& t,
                                        const TemplateBank& bank, const TableGeometry& where) {
  std::vector<std::string> faults;
  Checker c(image, bank, faults);
  const ProbePoints& probes = where.probes;
  c.Probe("DealProbe", probes.DealProbe, DealProbeBlack(t));
  c.Probe("the pixel below DealProbe", {probes.DealProbe.x, probes.DealProbe.y + 1},
          BelowDealProbeBlack(t));
  c.NoBlackIn("the logo's place", Rect{probes.LogoPos.x, probes.LogoPos.y,
                                       probes.LogoPos.x + kLogoSize, probes.LogoPos.y + kLogoSize});

  // A play probe must be black exactly when that seat's area shows cards, and its row is read only
  // then.
  const auto shows = [&](int seat) { return t.areas[seat].shown == Shown::kCards; };
  c.Probe("LeftPlayProbe", probes.LeftPlayProbe, shows(kLeftSeat));
  c.Probe("OwnPlayProbe", probes.OwnPlayProbe, shows(kOwnSeat));
  c.Probe("RightPlayProbe", probes.RightPlayProbe, shows(kRightSeat));
  if (shows(kLeftSeat)) c.Row("LeftPlayRect", where.LeftPlayRect, t.areas[kLeftSeat].cards);
  if (shows(kOwnSeat)) c.Row("OwnPlayRect", where.OwnPlayRect, t.areas[kOwnSeat].cards);
  if (shows(kRightSeat)) c.Row("RightPlayRect", where.RightPlayRect, t.areas[kRightSeat].cards);

  // The own hand is read only once a deal is on and the hand holds cards. The stacks are always
  // checked and expect 0 before a deal, so any backs counted then are a fault.
  if (t.phase != Phase::kNoDeal && !t.hands[kOwnSeat].empty())
    c.Row("OwnHandRect", where.OwnHandRect, t.hands[kOwnSeat]);
  const bool hands_shown = t.phase != Phase::kNoDeal;
  c.Stack("LeftHandRect", where.LeftHandRect,
          hands_shown ? static_cast<int>(t.hands[kLeftSeat].size()) : 0);
  c.Stack("RightHandRect", where.RightHandRect,
          hands_shown ? static_cast<int>(t.hands[kRightSeat].size()) : 0);
  // Each bottom card is read alone through its own region, and only while the bottom cards are
  // face up.
  if (t.BottomFaceUp()) {
    const Rect bottoms[3] = {where.BottomRect1, where.BottomRect2, where.BottomRect3};
    const char* names[3] = {"BottomRect1", "BottomRect2", "BottomRect3"};
    for (int k = 0; k < 3; ++k) c.Row(names[k], bottoms[k], {t.bottom[k]});
  }
  return faults;
}

}  // namespace vantrel::sim
