// Seeded deals of the simulated game through the tracker, frame by frame: each frame is painted,
// shown to a StillImageShell as one repaint of the game, and the tracker state that the step
// leaves is set beside the game's ground truth for that frame. The demo, the long check and the
// tests all run deals this way.
#pragma once

#include "shell/still_image_shell.h"
#include "simulator/game.h"
#include "simulator/ground_truth.h"
#include "simulator/table_painter.h"

namespace vantrel {

class SimulatedReplay {
 public:
  // Everything is lent and must outlive the replay.
  SimulatedReplay(const ProgramPictures& pictures, const TemplateBank& bank,
                  const sim::TablePainter& painter);

  // Paints `frame`, runs the tracker step on it and follows the truth; true when they agree.
  bool Step(const sim::Frame& frame);

  const StillImageShell& Shell() const { return shell_; }
  TrackerSnapshot Tracker() const { return shell_.State(); }
  const TrackerSnapshot& Truth() const { return truth_.State(); }
  Rect Client() const { return painter_.Frame().Client(); }

 private:
  const sim::TablePainter& painter_;
  StillImageShell shell_;
  sim::TruthFollower truth_;
};

}  // namespace vantrel
