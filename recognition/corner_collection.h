// The card corners of pictures of the game window, gathered to be learned: every distinct corner
// with its colours, its two fingerprints and every place it was seen, and what each picture
// showed. Corners are distinct by the pair (two-colour fingerprint, colour fingerprint), so
// corners of one shape in different colours (a red and a black joker drawn alike) stay apart.
//
// The places a corner was seen are the evidence for naming it: the rows (a fanned hand, a pile,
// the three bottom cards read together) it stood in, at which position, beside which other
// corners. A corner that stands twice in one row is no single card: one card shows once in a row,
// so such a corner is two or more cards the game draws alike, or no card at all (the back of
// face-down bottom cards).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "capture/capture_context.h"
#include "graphics/bitmap.h"
#include "graphics/geometry.h"

namespace vantrel {

// What the cards of a region are to the game: what their order and company tell of them.
enum class RegionKind {
  kPile,     // one play's cards
  kOwnHand,  // the own hand, as the client sorts it
  kBottom,   // a bottom card, face up
};

// A region the row reader's walk is run on, with the name a player reads ("OwnHandRect").
struct NamedRegion {
  const char* name;
  Rect rect;
  RegionKind kind = RegionKind::kPile;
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

struct SeenCorner {
  Bitmap colour;  // 20 x 30 as the game draws it, pixel (0, 0) black
  std::uint32_t two_colour_fingerprint = 0;
  std::uint32_t colour_fingerprint = 0;
  std::vector<CornerSighting> seen;  // in the order seen; the first is where it was first seen

  // The corner reduced to two colours, as the two-colour rule sees it.
  Bitmap TwoColour() const;
};

// One row of corners: one region of one picture, or a group of regions read together.
struct SeenRow {
  std::size_t picture = 0;
  RegionKind kind = RegionKind::kPile;  // its first region's
  std::vector<const char*> regions;     // the regions it was read in, each once
  std::vector<std::size_t> corners;     // the corners, left to right (and region after region)
  std::vector<const char*> region_of;   // per corner of the row, its region
};

// What one picture showed the collection.
struct SeenPicture {
  std::string name;  // as the player gave it
  int width = 0;
  std::size_t corners_found = 0;  // corners cut, counted with repeats
  // Corners cut (counted with repeats) that hold no pixel of pure white: each reduces to solid
  // black, and only colour tells such corners apart.
  std::size_t corners_without_white = 0;
  // Whether a pixel of pure black lies in any of the regions looked at: without one no card's
  // outline is there (an empty table, or cards whose edges are not pure black).
  bool black_in_regions = false;
  std::vector<const char*> regions_looked_at;
};

class CornerCollection {
 public:
  // Cuts the corners of every region of the picture, in the order given, as the row reader's
  // walk finds them, and adds them.
  void Add(const std::string& name, CaptureContext& picture, std::span<const NamedRegion> regions);

  const std::vector<SeenCorner>& Corners() const { return corners_; }
  const std::vector<SeenRow>& Rows() const { return rows_; }
  const std::vector<SeenPicture>& Pictures() const { return pictures_; }

  // The corner with both fingerprints, if any.
  std::optional<std::size_t> Find(std::uint32_t two_colour, std::uint32_t colour) const;
  // The corners a key names: one for a key with its colour, all of its shape for one without.
  std::vector<std::size_t> Named(const CornerKey& key) const;
  // Whether another corner has the same two-colour fingerprint: then only colour tells them
  // apart, and labels.txt names the corner with both fingerprints.
  bool SharesShape(std::size_t corner) const;
  // A row in which the corner stands more than once, if any.
  std::optional<std::size_t> RowWithTwice(std::size_t corner) const;
  // The row of the picture read in the region of that name, if it held corners.
  std::optional<std::size_t> RowIn(std::size_t picture, const std::string& region) const;
  // "frame-0002.png OwnHandRect card 3": where a sighting is, for a player.
  std::string Where(const CornerSighting& sighting) const;

 private:
  std::vector<SeenCorner> corners_;
  std::vector<SeenRow> rows_;
  std::vector<SeenPicture> pictures_;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> by_fingerprints_;
  std::map<std::uint32_t, std::vector<std::size_t>> by_shape_;
};

}  // namespace vantrel
