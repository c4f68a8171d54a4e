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

}  // namespace vantrel
