// The teaching window as the player meets it, without being a window: where everything stands in
// the client area at any size and DPI, what a click or a key there means, which corner is
// selected after a choice, which cards of the grid are taken, the frames, the words and whether a
// close must ask. The window (win32/frmTeach) draws what this says and hands it its messages.
//
// The window: two lines of advice and progress at the top; on the left a grid of the cards, a
// row per rank ("2" at the top, "3" at the foot) and a column per suit under its name, the two
// jokers above and "不是牌（牌背等）" below; under the grid "用推测", "保存" and "取消"; on the
// right the corners, enlarged by whole pixels, each with its name below, scrolled when they do
// not fit. Texts are UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "graphics/geometry.h"
#include "shell/teaching_sheet.h"

namespace vantrel {

// Where the window's parts are, in client pixels, for one size and DPI.
struct TeachingLayout {
  unsigned dpi = 96;
  int zoom = 3;  // each pixel of a corner is zoom x zoom on the screen
  Rect advice;
  Rect progress;
  Rect grid;  // the cards' grid with its suits' names
  Rect use_proposal;
  Rect save;
  Rect cancel;
  Rect keys;     // what the keys do, under the buttons
  Rect corners;  // the corners' view, scrolled
  int tile_width = 0;
  int tile_height = 0;
  int columns = 1;
  int content_height = 0;  // of every corner's tile, unscrolled
};

// What a point of the client area is.
struct TeachingHit {
  enum class Kind { kNothing, kCorner, kCard, kUseProposal, kSave, kCancel };
  Kind kind = Kind::kNothing;
  std::size_t corner = 0;  // kCorner
  int choice = 0;          // kCard: a card 0..53 or TeachingSheet::kNotACard
  friend bool operator==(const TeachingHit&, const TeachingHit&) = default;
};

// The keys the window acts on.
enum class TeachingKey {
  kLeft,
  kRight,
  kUp,
  kDown,
  kTab,
  kShiftTab,
  kSpace,
  kDelete,
  kEnter,
  kEscape
};

// What the window is to do after a click or a key, besides drawing itself anew.
enum class TeachingAction { kNone, kSave, kClose };

// How a cell of the grid shows.
struct GridCellLook {
  bool chosen = false;  // the selected corner's card
  bool taken = false;   // another corner's card: greyed, and still a choice
  bool cursor = false;  // where the keyboard is in the grid
  bool red = false;
};

// How a corner's tile shows.
struct CornerLook {
  bool selected = false;
  bool asked = false;     // red frame: the player is asked to name it
  bool fault = false;     // orange frame: named in the fault
  bool named = false;     // a name of the player's, drawn as text; else a proposal, in grey
  bool nameless = false;  // no name at all: drawn in red
};

class TeachingModel {
 public:
  enum class Focus { kCorners, kGrid };

  // The sheet as the window opens over it: its choices are the ones saved already, which a close
  // does not ask about. `known` are the cards the program knows besides (a learned strip's).
  explicit TeachingModel(TeachingSheet sheet, std::vector<int> known = {});

  const TeachingSheet& Sheet() const { return sheet_; }

  // The client area's size and the DPI; everything is laid out anew and the scroll kept within.
  void SetClientSize(int width, int height, unsigned dpi);
  const TeachingLayout& Layout() const { return layout_; }
  // Pixels at 96 DPI at the layout's DPI.
  int Scale(int pixels_at_96) const;

  // The corner's enlarged picture and the tile around it (picture, padding and name), scrolled.
  Rect CornerRect(std::size_t corner) const;
  Rect TileRect(std::size_t corner) const;
  Rect LabelRect(std::size_t corner) const;
  int Scroll() const { return scroll_; }
  void SetScroll(int to);
  // Scrolls so that the corner's tile is in view.
  void ScrollTo(std::size_t corner);

  // The grid: every choice it offers (the 54 cards and kNotACard), where it is, its text.
  static const std::vector<int>& GridChoices();
  Rect GridCellRect(int choice) const;
  static std::string GridCellText(int choice);
  // The suits' names above their columns: 黑桃, 红桃, 梅花, 方块 (kinds 1, 2, 4, 3).
  static const std::vector<int>& GridSuits();
  Rect SuitHeaderRect(int kind) const;
  static std::string SuitName(int kind);
  GridCellLook CellLook(int choice) const;
  CornerLook LookOf(std::size_t corner) const;

  TeachingHit HitTest(Point at) const;

  // The corner the grid names; Sheet().Size() for none.
  std::size_t Selected() const { return selected_; }
  void Select(std::size_t corner);
  Focus FocusOn() const { return focus_; }
  int GridCursor() const { return cursor_; }

  // The selected corner is `choice`: a corner that had it as its choice goes back to its preset.
  // The selection then moves to a corner the fault names, else the next corner still asked for,
  // else the next one without a name.
  void Give(int choice);
  // "用推测": the selected corner goes back to its preset (the proposal, or not a card for a
  // corner twice in one row).
  void UseProposal();

  TeachingAction Click(Point at);
  TeachingAction Key(TeachingKey key);

  bool CanSave() const { return !sheet_.Fault().has_value(); }
  // How many corners' choices differ from those the window opened with.
  int Unsaved() const;
  // "放弃已选的 3 个名字？" when a close would drop choices; empty when it may close at once.
  std::string CloseQuestion() const;

  // What the player is to do next (the sheet's advice); `Progress` what is known of the 54.
  std::string Advice() const { return sheet_.Advice(); }
  // Whether the advice is a fault to put right (shown in red).
  bool AdviceIsFault() const { return sheet_.FaultToSay().has_value(); }
  // "已认出 40/54；还没见过：梅花3、方块7…，再打几局": the cards known (before, chosen or
  // proposed), and those no corner is or may be by its proposal.
  std::string Progress() const;
  // The cards no corner is or may be by its proposal, and the program does not know, in order.
  std::vector<int> Unseen() const;

  static constexpr const char* kUseProposalText = "用推测";
  static constexpr const char* kSaveText = "保存";
  static constexpr const char* kCancelText = "取消";
  static constexpr const char* kKeysText =
      "方向键选牌，Tab 到牌表，空格选定，Delete 用推测，Enter 保存，Esc 关闭";

 private:
  // The corner `step` places on in the tiles' order, or up/down a row of them; none off the end.
  std::optional<std::size_t> Neighbour(std::size_t corner, int step) const;
  // Moves the grid's cursor by rows and columns.
  void MoveCursor(int rows, int columns);
  // The selection after a choice for `chosen`.
  std::size_t NextAfter(std::size_t chosen) const;

  TeachingSheet sheet_;
  std::vector<int> opened_with_;
  std::vector<int> known_;
  TeachingLayout layout_;
  int scroll_ = 0;
  std::size_t selected_ = 0;
  Focus focus_ = Focus::kCorners;
  int cursor_ = 0;
};

}  // namespace vantrel
