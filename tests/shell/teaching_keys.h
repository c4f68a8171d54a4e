// The keys a player presses to move the teaching window's grid cursor to a cell, found by where
// the cells are: up or down while the cell is above or below, then left or right. Shared by the
// model's test and the window's, which press them.
#pragma once

#include <vector>

#include "shell/teaching_model.h"

namespace vantrel::testing {

// The arrow keys from the model's cursor to `choice`, pressed on a copy; empty when the cursor
// is there. Gives up (returns what it has) after more presses than the grid has rows and columns.
inline std::vector<TeachingKey> ArrowsToCell(TeachingModel model, int choice) {
  std::vector<TeachingKey> keys;
  const Rect target = model.GridCellRect(choice);
  for (int step = 0; step < 40 && model.GridCursor() != choice; ++step) {
    const Rect at = model.GridCellRect(model.GridCursor());
    TeachingKey key = TeachingKey::kRight;
    if (target.Bottom <= at.Top) {
      key = TeachingKey::kUp;
    } else if (target.Top >= at.Bottom) {
      key = TeachingKey::kDown;
    } else if (target.Right <= at.Left) {
      key = TeachingKey::kLeft;
    }
    model.Key(key);
    keys.push_back(key);
  }
  return keys;
}

}  // namespace vantrel::testing
