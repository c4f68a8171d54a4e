// The card corners gathered to be learned, from pictures of the game window (`vantrel learn`) or
// from the rows the tracker reads while the player plays (the teaching window): every distinct
// corner in its colours, the rows it stood in, and what each picture showed. Corners are distinct
// by the pair (two-colour fingerprint, colour fingerprint), so corners of one shape in different
// colours (a red and a black joker drawn alike) stay apart.
//
// Bounded: at most kMaxCorners distinct corners (later new ones stand in their rows as corners
// not collected) and the rows of the last kMaxDeals deals the tracker began; rows from pictures
// belong to the deal they are added in, and a collection that no deal is begun in keeps them all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "capture/capture_context.h"
#include "graphics/geometry.h"
#include "learning/corner_evidence.h"
#include "recognition/card_row_reader.h"

namespace vantrel {

// A region the row reader's walk is run on, with the name a player reads ("OwnHandRect").
struct NamedRegion {
  const char* name;
  Rect rect;
  RowKind kind = RowKind::kPile;
  // Regions of one group form one row together: the three bottom cards, each read on its own.
  int row_group = -1;
};

// The two fingerprints that tell corners apart, as labels.txt names them. A key without a colour
// fingerprint names every corner of its shape.
struct CornerKey {
  std::uint32_t two_colour = 0;
  std::optional<std::uint32_t> colour;
  friend bool operator==(const CornerKey&, const CornerKey&) = default;
};

// One place a corner was seen: in row `row` of the collection, at `position` (from 0).
struct CornerSighting {
  std::size_t row = 0;
  std::size_t position = 0;
};

// What one picture showed the collection.
struct SeenPicture {
  std::string name;  // as the player gave it
  int width = 0;
  std::size_t corners_found = 0;  // corners cut, counted with repeats
  // Corners cut (counted with repeats) that hold no pixel of pure white: each reduces to solid
  // black, and only colour tells such corners apart.
  std::size_t corners_without_white = 0;
  // Corners cut (counted with repeats) that were new past the bound, and so not collected.
  std::size_t corners_not_kept = 0;
  // Whether a pixel of pure black lies in any of the regions looked at: without one no card's
  // outline is there (an empty table, or cards whose edges are not pure black).
  bool black_in_regions = false;
  std::vector<const char*> regions_looked_at;
};

class CornerCollection {
 public:
  static constexpr std::size_t kMaxCorners = 256;
  static constexpr std::size_t kMaxDeals = 64;

  // Cuts the corners of every region of the picture, in the order given, as the row reader's
  // walk finds them, and adds them: a row per region, or per group of regions, that holds any.
  void Add(const std::string& name, CaptureContext& picture, std::span<const NamedRegion> regions);

  // A deal has started: the rows that follow are its evidence.
  void BeginDeal();
  // One row of `length` corners the tracker read, and those of them that the bank did not know;
  // the known ones stand in the row as corners not collected. A row without an unknown corner
  // adds nothing, and a row the deal has already given (a pile shown over several repaints)
  // counts once.
  void AddRow(RowKind kind, std::size_t length, const UnknownCorners& unknown);

  bool Empty() const { return corners_.empty(); }
  std::size_t CornerCount() const { return corners_.size(); }
  std::size_t DealCount() const { return deal_rows_.size(); }
  const std::vector<CardCorner>& Corners() const { return corners_; }
  // The rows of the deals kept, oldest first.
  const std::vector<CornerRow>& Rows() const { return rows_; }
  const std::vector<SeenPicture>& Pictures() const { return pictures_; }

  // Every corner kept and the rows kept, as evidence, with `named` as the names known.
  ProposalEvidence Evidence(std::vector<ProposalEvidence::Named> named = {}) const;

  // The corner with both fingerprints, if any.
  std::optional<std::size_t> Find(std::uint32_t two_colour, std::uint32_t colour) const;
  // The corners a key names: one for a key with its colour, all of its shape for one without.
  std::vector<std::size_t> Named(const CornerKey& key) const;
  // Whether another corner has the same two-colour fingerprint: then only colour tells them
  // apart, and labels.txt names the corner with both fingerprints.
  bool SharesShape(std::size_t corner) const;
  // The key labels.txt names the corner by: its shape, and its colour where it shares its shape.
  CornerKey KeyOf(std::size_t corner) const;
  // Per corner, the first row in which it stands more than once (RowsWithTwice), if any.
  std::vector<std::optional<std::size_t>> RowsWithTwice() const;
  // Every place the corner stands in the rows kept, in order.
  std::vector<CornerSighting> Sightings(std::size_t corner) const;
  // The row of the picture read in the region of that name, if it held corners.
  std::optional<std::size_t> RowIn(std::size_t picture, const std::string& region) const;
  // "frame-0002.png OwnHandRect card 3": where a sighting in a picture's row is, for a player.
  std::string Where(const CornerSighting& sighting) const;

 private:
  // The corner's index, the corner added if it is new and there is room; -1 past the bound.
  int Index(const CardCorner& corner);
  // The deal rows are added to, begun when none is.
  void InDeal();

  std::vector<CardCorner> corners_;
  std::vector<CornerRow> rows_;
  std::vector<SeenPicture> pictures_;
  std::deque<std::size_t> deal_rows_;  // per deal kept, how many of the rows are its
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> by_fingerprints_;
  std::map<std::uint32_t, std::vector<std::size_t>> by_shape_;
};

}  // namespace vantrel
