// Painting, tracking and the truth, one frame at a time.
#include "tools/sim_replay/sim_replay.h"

namespace vantrel {

SimulatedReplay::SimulatedReplay(const ProgramPictures& pictures, const TemplateBank& bank,
                                 const sim::TablePainter& painter)
    : painter_(painter), shell_(pictures, bank) {}

bool SimulatedReplay::Step(const sim::Frame& frame) {
  shell_.Repaint(painter_.PaintWindow(frame.table));
  truth_.Step(frame.table);
  return Tracker() == Truth();
}

TrackerSnapshot SimulatedReplay::Truth() const {
  const sim::TrackerTruth& t = truth_.State();
  return {t.DealState,     t.UnseenList,   t.LeftPlayedList, t.RightPlayedList, t.LeftHandSize,
          t.RightHandSize, t.LandlordSeat, t.BottomCard1,    t.BottomCard2,     t.BottomCard3};
}

}  // namespace vantrel
