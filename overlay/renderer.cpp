// The renderer's rows. Cells are drawn left to right in one pass, and a mark is drawn at the cell
// that completes its combination, so the cells after it paint over the marks' overhang; only the
// part under the combination and whatever lies right of the last cell drawn stays visible.
#include "overlay/renderer.h"

#include "recognition/poke_table.h"

namespace vantrel {
namespace {

// The catalogue entry of a card index, or none for an index outside the catalogue.
const PokeInfoType* Info(int index) {
  return index >= 0 && index < kCardCount ? &PokeTable[index] : nullptr;
}

}  // namespace

Renderer::Renderer(Surface& surface, const Bitmap& face_strip, RendererMemory& memory,
                   const OverlayTrackerState& deal, const ProgramTrackerState& lasting)
    : surface_(surface), face_strip_(face_strip), memory_(memory), deal_(deal), lasting_(lasting) {}

void Renderer::DrawCardCell(int index, CellMode mode, int x, int y) {
  int k = kEmptyCell;
  if (mode == CellMode::Back) {
    k = kBackCell;
  } else if (mode == CellMode::Face && Info(index) != nullptr) {
    k = index;
  }
  surface_.CopyIn({x, y}, face_strip_,
                  Rect{kFaceCellWidth * k, 0, kFaceCellWidth * (k + 1), kFaceCellHeight});
}

void Renderer::DrawMark(int first, int last) {
  const MarkLine yellow = YellowMarkLine(first, last);
  surface_.SetPenColour(kMarkYellow);
  surface_.MoveTo(yellow.from);
  surface_.LineTo(yellow.to);
  const MarkLine black = BlackMarkLine(first, last);
  surface_.SetPenColour(kBlack);
  surface_.MoveTo(black.from);
  surface_.LineTo(black.to);
}

void Renderer::DrawUnseenRow() {
  const CodeList& unseen = deal_.UnseenList;
  std::string text = unseen.CommaText();
  if (text == memory_.LastUnseenText) return;
  memory_.LastUnseenText = std::move(text);

  const int n = static_cast<int>(unseen.Count());
  const auto info_at = [&](int position) { return Info(CodeToIndex(unseen[position])); };
  for (int i = 0; i < n; ++i) {
    const int c = CodeToIndex(unseen[i]);
    DrawCardCell(c, CellMode::Face, CellX(i), kUnseenRowTop);
    const PokeInfoType* card = Info(c);
    if (card == nullptr) continue;  // only valid codes ever stand in UnseenList
    if (card->kind == kClub && i >= 3) {
      bool bomb = true;
      for (int back = 1; back <= 3; ++back) {
        const PokeInfoType* other = info_at(i - back);
        bomb = bomb && other != nullptr && other->name == card->name;
      }
      if (bomb) DrawMark(i - 3, i);
    } else if (card->kind == kJoker && i >= 1) {
      const PokeInfoType* before = info_at(i - 1);
      if (before != nullptr && before->kind == kJoker) DrawMark(i - 1, i);
    }
  }
  for (int j = n; j < kUnseenRowPositions; ++j) {
    DrawCardCell(-1, CellMode::Empty, CellX(j), kUnseenRowTop);
  }
}

void Renderer::DrawOpponentRows() {
  // One set of flags for the whole call: a bottom card seen in the left row also counts as
  // played when the right row draws its bottom cells.
  bool shown[3] = {true, true, true};
  DrawOpponentRow(deal_.LeftPlayedList, memory_.LastLeftText, kLeftRowTop, lasting_.LeftHandSize,
                  lasting_.LandlordSeat == kLandlordLeft, shown);
  DrawOpponentRow(deal_.RightPlayedList, memory_.LastRightText, kRightRowTop,
                  lasting_.RightHandSize, lasting_.LandlordSeat == kLandlordRight, shown);
}

void Renderer::DrawOpponentRow(const CodeList& played, std::string& last_text, int y, int hand_size,
                               bool is_landlord, bool (&shown)[3]) {
  std::string text = played.CommaText();
  if (text == last_text) return;
  last_text = std::move(text);

  const int n = static_cast<int>(played.Count());
  for (int i = 0; i < n; ++i) {
    const std::string& s = played[i];
    DrawCardCell(CodeToIndex(s), CellMode::Face, CellX(i), y);
    for (int k = 1; k <= 3; ++k) {
      if (s == lasting_.BottomCard(k)) shown[k - 1] = false;
    }
  }
  for (int j = n; j < hand_size; ++j) DrawCardCell(-1, CellMode::Back, CellX(j), y);
  if (!is_landlord) return;
  for (int k = 1; k <= 3; ++k) {
    if (shown[k - 1]) {
      DrawCardCell(CodeToIndex(lasting_.BottomCard(k)), CellMode::Face,
                   CellX(kFirstBottomPosition + k - 1), y);
    }
  }
  for (int k = 1; k <= 3; ++k) {
    if (!shown[k - 1]) DrawCardCell(-1, CellMode::Empty, CellX(kFirstBottomPosition + k - 1), y);
  }
}

}  // namespace vantrel
