// The teaching window's layout, hit tests, selection, keys and words.
#include "shell/teaching_model.h"

#include <algorithm>

#include "recognition/card_names.h"
#include "recognition/display_order.h"
#include "recognition/fingerprint.h"
#include "recognition/poke_table.h"

namespace vantrel {
namespace {

// The layout in pixels at 96 DPI.
constexpr int kMargin = 12;
constexpr int kLineHeight = 20;
constexpr int kTextLines = 2;  // of the advice, and of the progress: longer text wraps
constexpr int kGridHeaderWidth = 30;
constexpr int kGridCellWidth = 34;
constexpr int kGridCellHeight = 20;
constexpr int kGridRows = 16;  // the suits' names, the jokers, 13 ranks, not a card
constexpr int kButtonHeight = 28;
constexpr int kGap = 6;
constexpr int kTilePadding = 8;
constexpr int kLabelHeight = 20;

// The grid's columns from left to right: GridPlace and SuitHeaderRect find a suit's column by its
// position here.
constexpr int kSuitsInGrid[] = {kSpade, kHeart, kClub, kDiamond};
// Row 0 holds the suit headers, so the cards start at row 1; the not-a-card row is 15, the last of
// kGridRows.
constexpr int kJokerRow = 1;
constexpr int kFirstRankRow = 2;
constexpr int kNotACardRow = kFirstRankRow + 13;
// The cards a progress line names before "…".
constexpr std::size_t kUnseenNamed = 3;

// Scales a 96-DPI length to dpi, rounding to nearest by adding half of 96 before dividing: 3 at
// 120 DPI gives (360 + 48) / 96 = 4.
int Round(int value, unsigned dpi) {
  return (value * static_cast<int>(dpi) + 48) / 96;
}

// Cards 0 and 1 are the jokers here: 0 counts as red and 1 never does, and from card 2 on the
// card's kind decides.
bool IsRedCard(int card) {
  return card == 0 || (card >= 2 && IsRedKind(PokeTable[card].kind));
}

// The grid's row and column (0..3) of a choice.
std::pair<int, int> GridPlace(int choice) {
  // The jokers sit at columns 0 and 2, each spanning two columns. Cards from 2 on come four to a
  // rank row, so card 9 lies in row 2 + 7 / 4 = 3, in its suit's column.
  if (choice == TeachingSheet::kNotACard) return {kNotACardRow, 0};
  if (choice <= 1) return {kJokerRow, choice == 0 ? 0 : 2};
  const int kind = PokeTable[choice].kind;
  const int column = static_cast<int>(
      std::find(std::begin(kSuitsInGrid), std::end(kSuitsInGrid), kind) - std::begin(kSuitsInGrid));
  return {kFirstRankRow + (choice - 2) / 4, column};
}

// Inverts GridPlace: either column of a joker's pair gives that joker, and a rank row gives the
// card of that rank in the column's suit.
int GridChoiceAt(int row, int column) {
  if (row == kNotACardRow) return TeachingSheet::kNotACard;
  if (row == kJokerRow) return column < 2 ? 0 : 1;
  return CardIndex(row - kFirstRankRow, kSuitsInGrid[column]);
}

}  // namespace

// opened_with_ keeps each corner's choice as the window opened, for Unsaved to compare against.
// The layout starts at 904 x 600 at 96 DPI until SetClientSize is called again. The first
// selection is the first asked corner, else the first faulted one, else the first with neither a
// card nor a choice.
TeachingModel::TeachingModel(TeachingSheet sheet, std::vector<int> known)
    : sheet_(std::move(sheet)), known_(std::move(known)) {
  for (std::size_t c = 0; c < sheet_.Size(); ++c) opened_with_.push_back(sheet_.Choice(c));
  SetClientSize(904, 600, 96);
  std::size_t first = sheet_.Size();
  if (!sheet_.Asked().empty()) {
    first = sheet_.Asked().front();
  } else if (const auto fault = sheet_.Fault(); fault && !fault->corners.empty()) {
    first = fault->corners.front();
  } else {
    for (std::size_t c = 0; c < sheet_.Size() && first == sheet_.Size(); ++c) {
      if (sheet_.CardOf(c) < 0 && sheet_.Choice(c) == TeachingSheet::kNoChoice) first = c;
    }
  }
  Select(first < sheet_.Size() ? first : 0);
}

int TeachingModel::Scale(int pixels_at_96) const {
  return Round(pixels_at_96, layout_.dpi);
}

void TeachingModel::SetClientSize(int width, int height, unsigned dpi) {
  TeachingLayout& l = layout_;
  // A DPI of 0 is taken as 96. The zoom of a corner's image is 3 at 96 DPI and 4 at 120, and never
  // under 2.
  l.dpi = dpi == 0 ? 96 : dpi;
  l.zoom = std::max(2, Round(3, l.dpi));
  const int m = Scale(kMargin);
  const int line = Scale(kLineHeight);
  const int right = std::max(m, width - m);
  l.advice = {m, m / 2, right, m / 2 + line * kTextLines};
  l.progress = {m, l.advice.Bottom, right, l.advice.Bottom + line * kTextLines};
  const int top = l.progress.Bottom + Scale(kGap);
  const int grid_width = Scale(kGridHeaderWidth) + 4 * Scale(kGridCellWidth);
  l.grid = {m, top, m + grid_width, top + kGridRows * Scale(kGridCellHeight)};
  const int button = Scale(kButtonHeight);
  const int gap = Scale(kGap);
  l.use_proposal = {m, l.grid.Bottom + gap, l.grid.Right, l.grid.Bottom + gap + button};
  // Save and cancel split the grid's width around a gap: at 96 DPI the grid is 30 + 4 * 34 = 166
  // wide, so save spans 12 to 92 and cancel spans 98 to 178.
  const int half = m + (grid_width - gap) / 2;
  l.save = {m, l.use_proposal.Bottom + gap, half, l.use_proposal.Bottom + gap + button};
  l.cancel = {half + gap, l.save.Top, l.grid.Right, l.save.Bottom};
  l.keys = {m, l.save.Bottom + gap, l.grid.Right, std::max(l.save.Bottom + gap, height - m)};
  l.corners = {l.grid.Right + m, top, right, std::max(top, height)};
  // With 20 x 30 corner cells at 96 DPI, a tile is 60 + 16 = 76 wide and 90 + 16 + 20 = 126 high.
  // The 904-wide default leaves a corners pane from 190 to 892, 702 wide, which gives 9 columns.
  l.tile_width = kCellWidth * l.zoom + Scale(kTilePadding) * 2;
  l.tile_height = kCellHeight * l.zoom + Scale(kTilePadding) * 2 + Scale(kLabelHeight);
  // There is at least one column even when the pane is narrower than a tile; rows round up, so 10
  // corners in 9 columns need 2 rows.
  l.columns = std::max(1, l.corners.Width() / l.tile_width);
  const int rows = (static_cast<int>(sheet_.Size()) + l.columns - 1) / l.columns;
  l.content_height = rows * l.tile_height;
  SetScroll(scroll_);
}

void TeachingModel::SetScroll(int to) {
  scroll_ = std::clamp(to, 0, std::max(0, layout_.content_height - layout_.corners.Height()));
}

// Tiles fill the pane row by row. The image sits inside the tile's padding and moves up by the
// scroll, so it may lie outside the pane.
Rect TeachingModel::CornerRect(std::size_t corner) const {
  const int column = static_cast<int>(corner) % layout_.columns;
  const int row = static_cast<int>(corner) / layout_.columns;
  const int left = layout_.corners.Left + column * layout_.tile_width + Scale(kTilePadding);
  const int top = layout_.corners.Top + row * layout_.tile_height + Scale(kTilePadding) - scroll_;
  return {left, top, left + kCellWidth * layout_.zoom, top + kCellHeight * layout_.zoom};
}

Rect TeachingModel::TileRect(std::size_t corner) const {
  const Rect image = CornerRect(corner);
  const int pad = Scale(kTilePadding);
  return {image.Left - pad, image.Top - pad, image.Right + pad,
          image.Bottom + pad + Scale(kLabelHeight)};
}

Rect TeachingModel::LabelRect(std::size_t corner) const {
  const Rect image = CornerRect(corner);
  const int pad = Scale(kTilePadding);
  return {image.Left - pad, image.Bottom + pad / 2, image.Right + pad,
          image.Bottom + pad / 2 + Scale(kLabelHeight)};
}

// Scrolls by the least amount needed: a tile above the pane is brought to its top, one below it to
// its bottom, and a visible tile leaves the scroll as it is.
void TeachingModel::ScrollTo(std::size_t corner) {
  if (corner >= sheet_.Size()) return;
  const Rect tile = TileRect(corner);
  if (tile.Top < layout_.corners.Top) {
    SetScroll(scroll_ - (layout_.corners.Top - tile.Top));
  } else if (tile.Bottom > layout_.corners.Bottom) {
    SetScroll(scroll_ + (tile.Bottom - layout_.corners.Bottom));
  }
}

const std::vector<int>& TeachingModel::GridChoices() {
  static const std::vector<int> choices = [] {
    std::vector<int> all;
    for (int card = 0; card < kCardCount; ++card) all.push_back(card);
    all.push_back(TeachingSheet::kNotACard);
    return all;
  }();
  return choices;
}

const std::vector<int>& TeachingModel::GridSuits() {
  static const std::vector<int> suits(std::begin(kSuitsInGrid), std::end(kSuitsInGrid));
  return suits;
}

Rect TeachingModel::GridCellRect(int choice) const {
  const auto [row, column] = GridPlace(choice);
  const int cell = Scale(kGridCellWidth);
  const int left = layout_.grid.Left + Scale(kGridHeaderWidth);
  const int top = layout_.grid.Top + row * Scale(kGridCellHeight);
  const int bottom = top + Scale(kGridCellHeight);
  // The jokers take two columns each, "不是牌（牌背等）" the whole row with the ranks' column.
  if (row == kNotACardRow) return {layout_.grid.Left, top, layout_.grid.Right, bottom};
  // A joker's cell runs two columns from its own, so joker 1 at column 2 covers columns 2 and 3.
  if (row == kJokerRow) return {left + column * cell, top, left + (column + 2) * cell, bottom};
  return {left + column * cell, top, left + (column + 1) * cell, bottom};
}

Rect TeachingModel::SuitHeaderRect(int kind) const {
  const int column = static_cast<int>(
      std::find(std::begin(kSuitsInGrid), std::end(kSuitsInGrid), kind) - std::begin(kSuitsInGrid));
  const int cell = Scale(kGridCellWidth);
  const int left = layout_.grid.Left + Scale(kGridHeaderWidth) + column * cell;
  return {left, layout_.grid.Top, left + cell, layout_.grid.Top + Scale(kGridCellHeight)};
}

std::string TeachingModel::SuitName(int kind) {
  switch (kind) {
    case kSpade:
      return "黑桃";
    case kHeart:
      return "红桃";
    case kClub:
      return "梅花";
    case kDiamond:
      return "方块";
    default:
      return "";
  }
}

std::string TeachingModel::GridCellText(int choice) {
  if (choice == TeachingSheet::kNotACard) return "不是牌（牌背等）";
  if (choice <= 1) return CardChineseName(choice);
  return RankNameText(RankNameOf(choice));
}

// Red and cursor hold even with no selection, while chosen and taken only describe the selected
// corner. Taken marks a card that another corner already holds, and the search stops at the first
// such corner.
GridCellLook TeachingModel::CellLook(int choice) const {
  GridCellLook look;
  look.red = choice >= 0 && IsRedCard(choice);
  look.cursor = focus_ == Focus::kGrid && cursor_ == choice;
  if (selected_ >= sheet_.Size()) return look;
  look.chosen = choice == TeachingSheet::kNotACard
                    ? sheet_.Choice(selected_) == TeachingSheet::kNotACard
                    : sheet_.CardOf(selected_) == choice;
  if (choice >= 0) {
    for (std::size_t c = 0; c < sheet_.Size() && !look.taken; ++c) {
      look.taken = c != selected_ && sheet_.CardOf(c) == choice;
    }
  }
  return look;
}

CornerLook TeachingModel::LookOf(std::size_t corner) const {
  CornerLook look;
  look.selected = corner == selected_;
  look.asked = sheet_.IsAsked(corner);
  if (const auto fault = sheet_.Fault()) {
    look.fault =
        std::find(fault->corners.begin(), fault->corners.end(), corner) != fault->corners.end();
  }
  look.named = sheet_.Choice(corner) != TeachingSheet::kNoChoice;
  const Proposal& proposal = sheet_.ProposalFor(corner);
  look.nameless = !look.named && proposal.card < 0 && proposal.rank < 0;
  return look;
}

// Buttons are tested first, then the grid, then the tiles; a point in the grid that is on no cell,
// as on the headers, hits nothing. Tiles are tried only inside the pane, so a tile scrolled past
// its edge cannot be clicked.
TeachingHit TeachingModel::HitTest(Point at) const {
  using Kind = TeachingHit::Kind;
  if (layout_.use_proposal.Contains(at.x, at.y)) return {Kind::kUseProposal};
  if (layout_.save.Contains(at.x, at.y)) return {Kind::kSave};
  if (layout_.cancel.Contains(at.x, at.y)) return {Kind::kCancel};
  if (layout_.grid.Contains(at.x, at.y)) {
    for (const int choice : GridChoices()) {
      if (GridCellRect(choice).Contains(at.x, at.y)) return {Kind::kCard, 0, choice};
    }
    return {};
  }
  if (!layout_.corners.Contains(at.x, at.y)) return {};
  for (std::size_t c = 0; c < sheet_.Size(); ++c) {
    if (TileRect(c).Contains(at.x, at.y)) return {Kind::kCorner, c};
  }
  return {};
}

void TeachingModel::Select(std::size_t corner) {
  // A value at or past Size means no selection. The grid cursor follows the corner's card or its
  // not-a-card choice; for a corner with neither, the cursor stays where it was.
  selected_ = std::min(corner, sheet_.Size());
  if (selected_ == sheet_.Size()) return;
  ScrollTo(selected_);
  if (sheet_.Choice(selected_) == TeachingSheet::kNotACard) {
    cursor_ = TeachingSheet::kNotACard;
  } else if (const int card = sheet_.CardOf(selected_); card >= 0) {
    cursor_ = card;
  }
}

void TeachingModel::Give(int choice) {
  if (selected_ >= sheet_.Size()) return;
  // A card belongs to one corner: any other corner already holding this card goes back to its
  // preset. Only non-negative choices are kept to one corner this way.
  if (choice >= 0) {
    for (std::size_t c = 0; c < sheet_.Size(); ++c) {
      if (c != selected_ && sheet_.Choice(c) == choice) sheet_.Choose(c, sheet_.Preset(c));
    }
  }
  const std::size_t chosen = selected_;
  sheet_.Choose(chosen, choice);
  // Select moves the cursor to the next corner's card, so the old cursor is saved first.
  const int keep_cursor = cursor_;
  Select(NextAfter(chosen));
  // The keyboard stays where the player was in the grid.
  if (focus_ == Focus::kGrid) cursor_ = keep_cursor;
}

void TeachingModel::UseProposal() {
  if (selected_ >= sheet_.Size()) return;
  sheet_.Choose(selected_, sheet_.Preset(selected_));
}

// The order: the faulted corner other than the one just chosen; else the next asked corner,
// searched cyclically and ending with chosen itself (n = 5, chosen 3: 4, 0, 1, 2, 3); else the
// next corner with no card and no choice; else chosen.
std::size_t TeachingModel::NextAfter(std::size_t chosen) const {
  const std::size_t n = sheet_.Size();
  if (const auto fault = sheet_.Fault(); fault && !fault->corners.empty()) {
    // Of two corners given one card, the other one: the one just chosen the player knows.
    for (const std::size_t c : fault->corners) {
      if (c != chosen) return c;
    }
    return fault->corners.front();
  }
  for (std::size_t k = 1; k <= n; ++k) {
    const std::size_t c = (chosen + k) % n;
    if (sheet_.IsAsked(c)) return c;
  }
  for (std::size_t k = 1; k <= n; ++k) {
    const std::size_t c = (chosen + k) % n;
    if (sheet_.CardOf(c) < 0 && sheet_.Choice(c) == TeachingSheet::kNoChoice) return c;
  }
  return chosen;
}

std::optional<std::size_t> TeachingModel::Neighbour(std::size_t corner, int step) const {
  // Computed signed, so a step past either end gives none instead of wrapping: Left on corner 0,
  // or Up in the first row, does nothing.
  const long long to = static_cast<long long>(corner) + step;
  if (to < 0 || to >= static_cast<long long>(sheet_.Size())) return std::nullopt;
  return static_cast<std::size_t>(to);
}

void TeachingModel::MoveCursor(int rows, int columns) {
  auto [row, column] = GridPlace(cursor_);
  if (columns != 0) {
    // In the joker row a step moves two columns, from one joker to the other.
    if (row == kJokerRow) {
      column = std::clamp(column + 2 * columns, 0, 2);
    } else if (row != kNotACardRow) {
      column = std::clamp(column + columns, 0, 3);
    }
  }
  // The header row 0 is never reached. Entering the joker row snaps to column 0 or 2, and entering
  // the not-a-card row snaps to 0: Up from the first rank row at column 3 lands on joker 1.
  row = std::clamp(row + rows, kJokerRow, kNotACardRow);
  if (row == kJokerRow) column = column < 2 ? 0 : 2;
  if (row == kNotACardRow) column = 0;
  cursor_ = GridChoiceAt(row, column);
}

TeachingAction TeachingModel::Click(Point at) {
  const TeachingHit hit = HitTest(at);
  switch (hit.kind) {
    case TeachingHit::Kind::kCorner:
      focus_ = Focus::kCorners;
      Select(hit.corner);
      break;
    // Clicking a card both moves the focus and the cursor to the grid and gives the card to the
    // selected corner.
    case TeachingHit::Kind::kCard:
      focus_ = Focus::kGrid;
      cursor_ = hit.choice;
      Give(hit.choice);
      break;
    case TeachingHit::Kind::kUseProposal:
      UseProposal();
      break;
    case TeachingHit::Kind::kSave:
      return CanSave() ? TeachingAction::kSave : TeachingAction::kNone;
    case TeachingHit::Kind::kCancel:
      return TeachingAction::kClose;
    case TeachingHit::Kind::kNothing:
      break;
  }
  return TeachingAction::kNone;
}

TeachingAction TeachingModel::Key(TeachingKey key) {
  const bool grid = focus_ == Focus::kGrid;
  const auto move = [&](int step) {
    if (const auto to = Neighbour(selected_, step)) Select(*to);
  };
  switch (key) {
    case TeachingKey::kTab:
    case TeachingKey::kShiftTab:
      focus_ = grid ? Focus::kCorners : Focus::kGrid;
      break;
    case TeachingKey::kLeft:
      grid ? MoveCursor(0, -1) : move(-1);
      break;
    case TeachingKey::kRight:
      grid ? MoveCursor(0, 1) : move(1);
      break;
    case TeachingKey::kUp:
      // In the corners, a vertical step moves by a whole row of tiles.
      grid ? MoveCursor(-1, 0) : move(-layout_.columns);
      break;
    case TeachingKey::kDown:
      grid ? MoveCursor(1, 0) : move(layout_.columns);
      break;
    case TeachingKey::kSpace:
      if (grid) Give(cursor_);
      break;
    case TeachingKey::kDelete:
      // Delete restores the preset whichever part has focus, while Space gives a card only from
      // the grid.
      UseProposal();
      break;
    case TeachingKey::kEnter:
      return CanSave() ? TeachingAction::kSave : TeachingAction::kNone;
    case TeachingKey::kEscape:
      return TeachingAction::kClose;
  }
  return TeachingAction::kNone;
}

int TeachingModel::Unsaved() const {
  int count = 0;
  // Counts the corners whose choice differs from the one at opening, so choosing a corner and then
  // restoring it counts zero.
  for (std::size_t c = 0; c < sheet_.Size(); ++c) count += sheet_.Choice(c) != opened_with_[c];
  return count;
}

std::string TeachingModel::CloseQuestion() const {
  const int unsaved = Unsaved();
  if (unsaved == 0) return "";
  return "放弃已选的 " + std::to_string(unsaved) + " 个名字？";
}

// A card is unseen unless it is known, held by a corner, or of a rank named by an unnamed corner's
// rank-only proposal; such a corner may be any card of that rank.
std::vector<int> TeachingModel::Unseen() const {
  std::vector<bool> may_be(kCardCount, false);
  for (const int card : known_) {
    if (card >= 0 && card < kCardCount) may_be[card] = true;
  }
  std::vector<bool> rank_may_be(kRankNames, false);
  for (std::size_t c = 0; c < sheet_.Size(); ++c) {
    if (const int card = sheet_.CardOf(c); card >= 0) may_be[card] = true;
    const Proposal& proposal = sheet_.ProposalFor(c);
    if (sheet_.Choice(c) == TeachingSheet::kNoChoice && proposal.card < 0 && proposal.rank >= 0) {
      rank_may_be[proposal.rank] = true;
    }
  }
  std::vector<int> unseen;
  for (int card = 0; card < kCardCount; ++card) {
    if (!may_be[card] && !rank_may_be[RankNameOf(card)]) unseen.push_back(card);
  }
  return unseen;
}

std::string TeachingModel::Progress() const {
  std::vector<bool> known(kCardCount, false);
  for (const int card : known_) {
    if (card >= 0 && card < kCardCount) known[card] = true;
  }
  for (std::size_t c = 0; c < sheet_.Size(); ++c) {
    if (const int card = sheet_.CardOf(c); card >= 0) known[card] = true;
  }
  // Counts distinct cards that are known or held by a corner. Rank-only proposals are not counted
  // here, though they keep cards out of the unseen list, so the two need not add up to the total.
  const auto count = std::count(known.begin(), known.end(), true);
  std::string text = "已认出 " + std::to_string(count) + "/" + std::to_string(kCardCount);
  const std::vector<int> unseen = Unseen();
  if (unseen.empty()) return text;
  text += "；还没见过：";
  // Names at most kUnseenNamed cards, in index order, and marks the rest with an ellipsis.
  for (std::size_t k = 0; k < unseen.size() && k < kUnseenNamed; ++k) {
    text += (k > 0 ? "、" : "") + CardChineseName(unseen[k]);
  }
  if (unseen.size() > kUnseenNamed) text += "…";
  return text + "，再打几局";
}

}  // namespace vantrel
