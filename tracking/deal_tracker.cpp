// The deal tracker's step and its operations, each in the order the game's table requires: the
// hand sizes before the landlord, the own hand before the bottom cards, the left play area before
// the own and the right one.
#include "tracking/deal_tracker.h"

#include "recognition/card_row_reader.h"
#include "recognition/poke_table.h"
#include "tracking/overlay_rows.h"

namespace vantrel {

// Keeps target's order and adds new codes in source's order; [a, b] merged with [b, c, c] gives
// [a, b, c], since a code just appended is seen by the next Contains.
void MergePlayedCards(CodeList& target, const CodeList& source) {
  for (const std::string& code : source) {
    if (!target.Contains(code)) target.Append(code);
  }
}

// Left is checked first, so it wins if both exceed 17: sizes 20 and 17 give kLandlordLeft, 17 and
// 20 kLandlordRight, 17 and 17 kLandlordNeither.
int LandlordFromHandSizes(int left_hand_size, int right_hand_size) {
  if (left_hand_size > 17) return kLandlordLeft;
  if (right_hand_size > 17) return kLandlordRight;
  return kLandlordNeither;
}

DealTracker::DealTracker(CaptureContext& context, const TemplateBank& bank,
                         OverlayTrackerState& deal, ProgramTrackerState& lasting,
                         TrackerDrawing& drawing, const TableGeometry& table,
                         CornerCollection* collector, TableCheck* table_check)
    : context_(context),
      bank_(bank),
      deal_(deal),
      lasting_(lasting),
      drawing_(drawing),
      table_(table),
      collector_(collector),
      table_check_(table_check) {}

std::optional<bool> DealTracker::BlackAt(Point p) {
  const Colour c = context_.ReadPixel(p.x, p.y);
  // kInvalidColour marks a pixel that could not be read; any other colour counts as black only
  // when it equals kBlack exactly.
  if (c == kInvalidColour) return std::nullopt;
  return c == kBlack;
}

bool DealTracker::CapturesFailedSince(std::uint64_t failed_before) const {
  // Any change of the failure counter since `failed_before` counts, so one capture failure during
  // a group of reads spoils the whole group.
  return context_.FailedCaptures() != failed_before;
}

void DealTracker::Step() {
  const Point probe = table_.probes.DealProbe;
  const std::optional<bool> deal = BlackAt(probe);
  if (!deal) return;
  if (!*deal) {
    // Ends a deal only if one is under way; repeated steps on an empty table do nothing.
    if (deal_.DealState == kDealUnderWay) DealEnd();
    return;
  }
  if (deal_.DealState == kDealUnderWay) {
    TableRead();
    return;
  }
  const std::optional<bool> below = BlackAt({probe.x, probe.y + 1});
  // The bottom cards have turned face up: the pixel below the probe left the back's black.
  if (!below || *below) return;
  // Without a table check the deal starts here; with one, kNotInPlace and kUnreadable both hold it
  // back until a later step.
  if (table_check_ && table_check_->BottomCardsInPlace() != TableCheck::Answer::kInPlace) return;
  DealStart();
}

DealTracker::RowRead DealTracker::ReadRow(const Rect& region) {
  RowRead row;
  row.codes = ReadCardRow(context_, bank_, region, collector_ ? &row.unknown : nullptr);
  return row;
}

std::optional<DealTracker::DealStartReads> DealTracker::ReadDealStart() {
  // All reads come before any change, so a capture failure in any of them drops the deal start
  // whole and DealState stays as it was, letting the next step retry.
  const std::uint64_t failed_before = context_.FailedCaptures();
  DealStartReads r;
  r.left_hand_size = CountHandCards(context_, table_.LeftHandRect);
  r.right_hand_size = CountHandCards(context_, table_.RightHandRect);
  r.own_hand = ReadRow(table_.OwnHandRect);
  for (int k = 1; k <= 3; ++k) r.bottoms[k - 1] = ReadRow(table_.BottomRect(k));
  if (CapturesFailedSince(failed_before)) return std::nullopt;
  return r;
}

void DealTracker::DealStart() {
  if (std::optional<DealStartReads> r = ReadDealStart()) ApplyDealStart(*r);
}

void DealTracker::ApplyDealStart(DealStartReads& r) {
  deal_.DealState = kDealUnderWay;
  // The lists are refilled from scratch: every code from 0 to kCardCount - 1 goes unseen, then the
  // own hand is taken off; the bottom cards are only recorded, not taken off.
  deal_.UnseenList.Clear();
  deal_.LeftPlayedList.Clear();
  deal_.RightPlayedList.Clear();
  lasting_.LeftHandSize = r.left_hand_size;
  lasting_.RightHandSize = r.right_hand_size;
  lasting_.LandlordSeat = LandlordFromHandSizes(lasting_.LeftHandSize, lasting_.RightHandSize);
  for (int i = 0; i < kCardCount; ++i) deal_.UnseenList.Append(CardCode(i));
  if (collector_) collector_->BeginDeal();
  ApplyOwnHand(r.own_hand);
  // The three bottom cards are one row of the evidence, each read on its own.
  UnknownCorners bottom_unknown;
  std::size_t bottom_length = 0;
  for (int k = 1; k <= 3; ++k) {
    RowRead& row = r.bottoms[k - 1];
    for (std::size_t i = 0; i < row.unknown.corners.size(); ++i) {
      // Positions are shifted by the cards of earlier bottom rows: with one card per row, an
      // unknown corner at 0 in the third row lands at 2.
      bottom_unknown.positions.push_back(bottom_length + row.unknown.positions[i]);
      bottom_unknown.corners.push_back(std::move(row.unknown.corners[i]));
    }
    bottom_length += row.codes.Count();
    // The row reader never returns an empty row; the fallback only keeps an empty one harmless.
    lasting_.BottomCard(k) = row.codes.Count() > 0 ? row.codes[0] : CardCode(-1);
  }
  if (collector_) collector_->AddRow(RowKind::kBottom, bottom_length, bottom_unknown);
  // One back cell per card on each opponent's overlay row; a size of 0 or less draws none.
  for (int i = 0; i < lasting_.LeftHandSize; ++i) {
    drawing_.DrawCardCell(-1, CellMode::Back, CellX(i), kLeftRowTop);
  }
  for (int i = 0; i < lasting_.RightHandSize; ++i) {
    drawing_.DrawCardCell(-1, CellMode::Back, CellX(i), kRightRowTop);
  }
}

// Three outcomes: none when the probe cannot be read, an empty AreaRead when it is not black, the
// row when it is.
std::optional<DealTracker::AreaRead> DealTracker::ReadArea(Point probe, const Rect& region) {
  const std::optional<bool> black = BlackAt(probe);
  if (!black) return std::nullopt;
  if (!*black) return AreaRead{};
  return AreaRead{ReadRow(region)};
}

std::optional<DealTracker::TableReads> DealTracker::ReadTable() {
  const std::uint64_t failed_before = context_.FailedCaptures();
  TableReads r;
  const auto left = ReadArea(table_.probes.LeftPlayProbe, table_.LeftPlayRect);
  if (!left) return std::nullopt;
  const auto own = ReadArea(table_.probes.OwnPlayProbe, table_.OwnPlayRect);
  if (!own) return std::nullopt;
  const auto right = ReadArea(table_.probes.RightPlayProbe, table_.RightPlayRect);
  if (!right || CapturesFailedSince(failed_before)) return std::nullopt;
  return TableReads{*left, *own, *right};
}

void DealTracker::TableRead() {
  if (const std::optional<TableReads> r = ReadTable()) ApplyTable(*r);
}

void DealTracker::ApplyTable(const TableReads& r) {
  // Areas are applied left, own, right, so the collector gets their rows in that order; the
  // overlay rows are redrawn once, after all three.
  MergePlayedCards(deal_.LeftPlayedList, ApplyArea(r.left, RowKind::kPile));
  // The user's own plays only leave UnseenList.
  ApplyArea(r.own, RowKind::kPile);
  MergePlayedCards(deal_.RightPlayedList, ApplyArea(r.right, RowKind::kPile));
  drawing_.DrawUnseenRow();
  drawing_.DrawOpponentRows();
}

void DealTracker::DealEnd() {
  // Only the drawing and DealState change; the lists, hand sizes and bottom cards stay until the
  // next deal start resets them.
  drawing_.ClearSurface();
  deal_.DealState = kNoDeal;
}

void DealTracker::TakeOffUnseen(const CodeList& codes) {
  for (const std::string& code : codes) {
    if (const auto at = deal_.UnseenList.Find(code)) deal_.UnseenList.Delete(*at);
  }
}

void DealTracker::ApplyOwnHand(const RowRead& row) {
  if (collector_) collector_->AddRow(RowKind::kOwnHand, row.codes.Count(), row.unknown);
  lasting_.HandOrder.HandRead(row.codes);
  TakeOffUnseen(row.codes);
  drawing_.DrawUnseenRow();
}

void DealTracker::ScanOwnHand() {
  const std::uint64_t failed_before = context_.FailedCaptures();
  const RowRead row = ReadRow(table_.OwnHandRect);
  if (!CapturesFailedSince(failed_before)) ApplyOwnHand(row);
}

CodeList DealTracker::ApplyArea(const AreaRead& area, RowKind kind) {
  // An area whose probe was not black gives no codes and adds no collector row.
  if (!area) return {};
  if (collector_) collector_->AddRow(kind, area->codes.Count(), area->unknown);
  TakeOffUnseen(area->codes);
  return area->codes;
}

CodeList DealTracker::ScanPlayedArea(Point probe, const Rect& region) {
  const std::uint64_t failed_before = context_.FailedCaptures();
  const std::optional<AreaRead> area = ReadArea(probe, region);
  if (!area || CapturesFailedSince(failed_before)) return {};
  return ApplyArea(*area, RowKind::kPile);
}

}  // namespace vantrel
