// The deal tracker: one step per detected repaint of the game. It reads the deal probe and, as the
// probes tell, starts a deal (hand sizes, landlord, own hand, bottom cards, backs), reads the play
// areas, or ends the deal, updating the tracker state and asking for drawing.
//
// How the overlay drives it: the overlay's tmrWatchCard handler disables its timer, then calls
// Step() once. Everything the step needs is lent at construction and must outlive the tracker:
// the capture context (pixel reads and region captures of the game window), the template bank,
// both parts of the tracker state, the drawing, and the table's geometry (its regions and probe
// points where the table was found), which the overlay sets (the tracker reads it through the
// reference at every step). A collector, when lent, is handed every row read that held a corner
// the bank does not know; a table check, when lent, is asked at each deal start whether the
// bottom cards still lie where the geometry says, and the deal start is taken only if they do.
#pragma once

#include "capture/capture_context.h"
#include "graphics/geometry.h"
#include "learning/corner_collection.h"
#include "recognition/code_list.h"
#include "recognition/fingerprint.h"
#include "tracking/table_geometry.h"
#include "tracking/tracker_drawing.h"
#include "tracking/tracker_state.h"

namespace vantrel {

// Appends to `target` each code of `source`, in order, that `target` does not hold yet.
void MergePlayedCards(CodeList& target, const CodeList& source);

// The landlord rule: -1 if the left hand holds more than 17 cards, else 1 if the right one does,
// else 0.
int LandlordFromHandSizes(int left_hand_size, int right_hand_size);

class TableCheck {
 public:
  enum class Answer { kInPlace, kNotInPlace, kUnreadable };
  virtual ~TableCheck() = default;
  virtual Answer BottomCardsInPlace() = 0;
};

class DealTracker {
 public:
  DealTracker(CaptureContext& context, const TemplateBank& bank, OverlayTrackerState& deal,
              ProgramTrackerState& lasting, TrackerDrawing& drawing, const TableGeometry& table,
              CornerCollection* collector = nullptr, TableCheck* table_check = nullptr);

  // One tracker step (the body of tmrWatchCardTimer after its timer is disabled).
  void Step();

  // The operations of a step, public so they can be driven one by one; each does nothing when
  // one of its reads fails.
  void DealStart();
  void TableRead();
  void DealEnd();
  // Reads the own hand, has its order checked (ProgramTrackerState::HandOrder) and takes its cards
  // off UnseenList, then redraws the unseen row.
  void ScanOwnHand();
  // The row in `region` if the pixel at `probe` is black (its cards taken off UnseenList), else
  // an empty list.
  CodeList ScanPlayedArea(Point probe, const Rect& region);

 private:
  // One row as read: its codes and the corners the bank does not know.
  struct RowRead {
    CodeList codes;
    UnknownCorners unknown;
  };
  struct DealStartReads {
    int left_hand_size = 0;
    int right_hand_size = 0;
    RowRead own_hand;
    RowRead bottoms[3];
  };
  // A play area's row where its probe is black.
  using AreaRead = std::optional<RowRead>;
  struct TableReads {
    AreaRead left, own, right;
  };

  // The colour's blackness, none when the pixel cannot be read.
  std::optional<bool> BlackAt(Point p);
  bool CapturesFailedSince(std::uint64_t failed_before) const;
  RowRead ReadRow(const Rect& region);
  std::optional<DealStartReads> ReadDealStart();
  std::optional<AreaRead> ReadArea(Point probe, const Rect& region);
  std::optional<TableReads> ReadTable();
  void ApplyDealStart(DealStartReads& r);
  void ApplyOwnHand(const RowRead& row);
  // Takes the area's cards off UnseenList; its codes, none where the probe was not black.
  CodeList ApplyArea(const AreaRead& area, RowKind kind);
  void ApplyTable(const TableReads& r);
  void TakeOffUnseen(const CodeList& codes);

  CaptureContext& context_;
  const TemplateBank& bank_;
  OverlayTrackerState& deal_;
  ProgramTrackerState& lasting_;
  TrackerDrawing& drawing_;
  const TableGeometry& table_;
  CornerCollection* collector_;
  TableCheck* table_check_;
};

}  // namespace vantrel
