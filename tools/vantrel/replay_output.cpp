// Step pictures and state descriptions.
#include "tools/vantrel/replay_output.h"

#include <cstdio>

#include "tools/vantrel/template_option.h"

namespace vantrel::cli {

Recogniser::Recogniser(const std::string& templates)
    : pictures(LoadProgramPictures()), bank(LoadTemplateBank(templates)) {}

// The step is zero-padded to four digits and longer numbers are kept whole: step 12 gives "0012",
// step 12345 gives "12345".
std::string StepPictureName(const std::string& kind, int step) {
  char number[16];
  std::snprintf(number, sizeof number, "%04d", step);
  return kind + "-" + number + ".png";
}

bool IsStepPictureName(const std::string& name) {
  // For the kind whose prefix matches, the answer is final: at least four digits, then exactly
  // ".png"; "window-0012.png" passes, "window-12.png" and "window-0012.png.bak" do not.
  for (const std::string kind : {"window-", "overlay-"}) {
    if (name.rfind(kind, 0) != 0) continue;
    const std::string rest = name.substr(kind.size());
    const std::size_t digits = rest.find_first_not_of("0123456789");
    return digits >= 4 && digits != std::string::npos && rest.substr(digits) == ".png";
  }
  return false;
}

void WriteStepPictures(OutputFolder& folder, int step, const StillImageShell& shell,
                       const Rect& client) {
  folder.WritePicture(StepPictureName("overlay", step), shell.OverlayStrip());
  folder.WritePicture(StepPictureName("window", step), shell.WindowWithOverlay(client));
}

std::string DescribeMarks(const CodeList& unseen) {
  std::string marks;
  // Marks are joined with ", ": the rocket first, then the bombs in rank order.
  const auto add = [&marks](const std::string& mark) {
    marks += (marks.empty() ? "" : ", ") + mark;
  };
  if (unseen.Contains("00") && unseen.Contains("01")) add("rocket");
  // A rank is a bomb only if all four kinds from kSpade to kClub are still unseen; the rank's name
  // is read from the spade card's PokeTable entry.
  for (int r = 0; r < 13; ++r) {
    bool all = true;
    for (int kind = kSpade; kind <= kClub; ++kind)
      all = all && unseen.Contains(CardCode(CardIndex(r, kind)));
    if (all) add("bomb of " + std::string(PokeTable[CardIndex(r, kSpade)].name) + "s");
  }
  return marks;
}

std::string DescribeState(const TrackerSnapshot& s) {
  if (s.DealState != kDealUnderWay) {
    // An empty first bottom card is read as no deal start seen yet; otherwise the last deal has
    // ended.
    return s.BottomCard1.empty() ? "no deal seen yet" : "no deal under way";
  }
  // Gives, for example, "5 played (20 cards, landlord)" for the seat that LandlordSeat names.
  const auto seat = [&s](int which, int size, std::size_t played) {
    std::string text = std::to_string(played) + " played (" + std::to_string(size) + " cards";
    if (s.LandlordSeat == which) text += ", landlord";
    return text + ")";
  };
  std::string text = "deal under way, " + std::to_string(s.UnseenList.Count()) + " unseen, left " +
                     seat(kLandlordLeft, s.LeftHandSize, s.LeftPlayedList.Count()) + ", right " +
                     seat(kLandlordRight, s.RightHandSize, s.RightPlayedList.Count());
  if (s.LandlordSeat == kLandlordNeither) text += ", neither opponent landlord";
  const std::string marks = DescribeMarks(s.UnseenList);
  if (!marks.empty()) text += "; marks: " + marks;
  return text;
}

}  // namespace vantrel::cli
