// The deal tracker's step and its operations, each in the order the game's table requires: the
// hand sizes before the landlord, the own hand before the bottom cards, the left play area before
// the own and the right one.
#include "tracking/deal_tracker.h"

#include "recognition/card_row_reader.h"
#include "recognition/poke_table.h"
#include "tracking/overlay_rows.h"

namespace vantrel {

void MergePlayedCards(CodeList& target, const CodeList& source) {
  for (const std::string& code : source) {
    if (!target.Contains(code)) target.Append(code);
  }
}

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

bool DealTracker::IsBlackAt(int x, int y) {
  return context_.ReadPixel(x, y) == kBlack;
}

void DealTracker::Step() {
  const Point probe = table_.probes.DealProbe;
  if (!IsBlackAt(probe.x, probe.y)) {
    if (deal_.DealState == kDealUnderWay) DealEnd();
    return;
  }
  if (deal_.DealState == kDealUnderWay) {
    TableRead();
  } else if (!IsBlackAt(probe.x, probe.y + 1)) {
    // The bottom cards have turned face up: the pixel below the probe left the back's black.
    if (!table_check_ || table_check_->BottomCardsInPlace()) DealStart();
  }
}

void DealTracker::DealStart() {
  deal_.DealState = kDealUnderWay;
  deal_.UnseenList.Clear();
  deal_.LeftPlayedList.Clear();
  deal_.RightPlayedList.Clear();
  lasting_.LeftHandSize = CountHandCards(context_, table_.LeftHandRect);
  lasting_.RightHandSize = CountHandCards(context_, table_.RightHandRect);
  lasting_.LandlordSeat = LandlordFromHandSizes(lasting_.LeftHandSize, lasting_.RightHandSize);
  for (int i = 0; i < kCardCount; ++i) deal_.UnseenList.Append(CardCode(i));
  if (collector_) collector_->BeginDeal();
  ScanOwnHand();
  // The three bottom cards are one row of the evidence, each read on its own.
  UnknownCorners bottom_unknown;
  std::size_t bottom_length = 0;
  for (int k = 1; k <= 3; ++k) {
    UnknownCorners unknown;
    const CodeList row =
        ReadCardRow(context_, bank_, table_.BottomRect(k), collector_ ? &unknown : nullptr);
    for (std::size_t i = 0; i < unknown.corners.size(); ++i) {
      bottom_unknown.positions.push_back(bottom_length + unknown.positions[i]);
      bottom_unknown.corners.push_back(std::move(unknown.corners[i]));
    }
    bottom_length += row.Count();
    // The row reader never returns an empty row; the fallback only keeps an empty one harmless.
    lasting_.BottomCard(k) = row.Count() > 0 ? row[0] : CardCode(-1);
  }
  if (collector_) collector_->AddRow(RowKind::kBottom, bottom_length, bottom_unknown);
  for (int i = 0; i < lasting_.LeftHandSize; ++i) {
    drawing_.DrawCardCell(-1, CellMode::Back, CellX(i), kLeftRowTop);
  }
  for (int i = 0; i < lasting_.RightHandSize; ++i) {
    drawing_.DrawCardCell(-1, CellMode::Back, CellX(i), kRightRowTop);
  }
}

void DealTracker::TableRead() {
  const CodeList left = ScanPlayedArea(table_.probes.LeftPlayProbe, table_.LeftPlayRect);
  MergePlayedCards(deal_.LeftPlayedList, left);
  // The user's own plays only leave UnseenList.
  ScanPlayedArea(table_.probes.OwnPlayProbe, table_.OwnPlayRect);
  const CodeList right = ScanPlayedArea(table_.probes.RightPlayProbe, table_.RightPlayRect);
  MergePlayedCards(deal_.RightPlayedList, right);
  drawing_.DrawUnseenRow();
  drawing_.DrawOpponentRows();
}

void DealTracker::DealEnd() {
  drawing_.ClearSurface();
  deal_.DealState = kNoDeal;
}

void DealTracker::TakeOffUnseen(const CodeList& codes) {
  for (const std::string& code : codes) {
    if (const auto at = deal_.UnseenList.Find(code)) deal_.UnseenList.Delete(*at);
  }
}

CodeList DealTracker::ReadRow(const Rect& region, RowKind kind) {
  if (!collector_) return ReadCardRow(context_, bank_, region);
  UnknownCorners unknown;
  CodeList row = ReadCardRow(context_, bank_, region, &unknown);
  collector_->AddRow(kind, row.Count(), unknown);
  return row;
}

void DealTracker::ScanOwnHand() {
  const CodeList hand = ReadRow(table_.OwnHandRect, RowKind::kOwnHand);
  lasting_.HandOrder.HandRead(hand);
  TakeOffUnseen(hand);
  drawing_.DrawUnseenRow();
}

CodeList DealTracker::ScanPlayedArea(Point probe, const Rect& region) {
  if (!IsBlackAt(probe.x, probe.y)) return {};
  CodeList row = ReadRow(region, RowKind::kPile);
  TakeOffUnseen(row);
  return row;
}

}  // namespace vantrel
