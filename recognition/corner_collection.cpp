// Collecting corners: the row reader's own walk cuts them, so a corner collected is exactly what
// recognition will see there.
#include "recognition/corner_collection.h"

#include <algorithm>

#include "recognition/card_row_reader.h"

namespace vantrel {
namespace {

// Feeds corners_without_white: a cut cell with no pure white pixel reduces to solid black.
bool AnyWhite(const Bitmap& cell) {
  const auto pixels = cell.Pixels();
  return std::find(pixels.begin(), pixels.end(), kWhite) != pixels.end();
}

// Run on a fresh capture of each region, so black is noted even where no corner is cut.
bool AnyBlack(const Bitmap& pixels) {
  const auto all = pixels.Pixels();
  return std::find(all.begin(), all.end(), kBlack) != all.end();
}

}  // namespace

Bitmap SeenCorner::TwoColour() const {
  // Works on a copy, so the stored colour cell keeps its colours.
  Bitmap cell = colour;
  cell.ReduceToTwoColours();
  return cell;
}

void CornerCollection::Add(const std::string& name, CaptureContext& picture,
                           std::span<const NamedRegion> regions) {
  // The picture's future index, stamped on each new row; the picture itself is pushed only at the
  // end.
  const std::size_t index = pictures_.size();
  SeenPicture seen{name, picture.Width(), 0, 0, false, {}};
  // The row each group of regions is gathered into, once it holds a corner.
  std::map<int, std::size_t> group_rows;
  for (const NamedRegion& region : regions) {
    seen.regions_looked_at.push_back(region.name);
    seen.black_in_regions = seen.black_in_regions || AnyBlack(picture.CaptureRegion(region.rect));
    std::vector<CardCorner> cut = FindCardCorners(picture, region.rect);
    // A region with no corners makes no row, so RowIn finds nothing for it.
    if (cut.empty()) continue;
    seen.corners_found += cut.size();

    std::size_t row_index;
    // Group -1 never joins: each such region opens its own row. The first region of a group with
    // corners opens the group's row and sets its kind.
    if (const auto it = group_rows.find(region.row_group);
        region.row_group >= 0 && it != group_rows.end()) {
      row_index = it->second;
    } else {
      row_index = rows_.size();
      rows_.push_back({index, region.kind, {}, {}, {}});
      if (region.row_group >= 0) group_rows[region.row_group] = row_index;
    }
    SeenRow& row = rows_[row_index];
    row.regions.push_back(region.name);
    for (CardCorner& corner : cut) {
      seen.corners_without_white += !AnyWhite(corner.cell);
      const auto key = std::make_pair(corner.fingerprint, corner.colour_fingerprint);
      // The fingerprint pair decides identity: a pair already seen yields its old index, so only
      // new corners are stored.
      auto [at, added] = by_fingerprints_.emplace(key, corners_.size());
      if (added) {
        corners_.push_back(
            {std::move(corner.cell), corner.fingerprint, corner.colour_fingerprint, {}});
        // Corners of one shape collect here in the order first seen, which SharesShape and Named
        // rely on.
        by_shape_[corner.fingerprint].push_back(at->second);
      }
      // The position is the row's length before this corner joins, so grouped regions continue
      // numbering where the previous one stopped.
      corners_[at->second].seen.push_back({row_index, row.corners.size()});
      row.corners.push_back(at->second);
      row.region_of.push_back(region.name);
    }
  }
  pictures_.push_back(std::move(seen));
}

std::optional<std::size_t> CornerCollection::Find(std::uint32_t two_colour,
                                                  std::uint32_t colour) const {
  const auto it = by_fingerprints_.find({two_colour, colour});
  if (it == by_fingerprints_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::size_t> CornerCollection::Named(const CornerKey& key) const {
  if (key.colour) {
    if (const auto corner = Find(key.two_colour, *key.colour)) return {*corner};
    return {};
  }
  const auto it = by_shape_.find(key.two_colour);
  return it == by_shape_.end() ? std::vector<std::size_t>{} : it->second;
}

bool CornerCollection::SharesShape(std::size_t corner) const {
  // Every stored corner's fingerprint was entered in Add, so at() finds it for any valid index.
  return by_shape_.at(corners_[corner].two_colour_fingerprint).size() > 1;
}

std::optional<std::size_t> CornerCollection::RowWithTwice(std::size_t corner) const {
  const std::vector<CornerSighting>& seen = corners_[corner].seen;
  // With fewer than two sightings the loop never runs and none is returned.
  for (std::size_t i = 1; i < seen.size(); ++i) {
    // Sightings are in order, so two in one row follow each other.
    if (seen[i].row == seen[i - 1].row) return seen[i].row;
  }
  return std::nullopt;
}

std::optional<std::size_t> CornerCollection::RowIn(std::size_t picture,
                                                   const std::string& region) const {
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (rows_[r].picture != picture) continue;
    for (const char* name : rows_[r].regions) {
      // Compares by text, and returns the first row of that picture listing the region.
      if (region == name) return r;
    }
  }
  return std::nullopt;
}

std::string CornerCollection::Where(const CornerSighting& sighting) const {
  const SeenRow& row = rows_[sighting.row];
  const char* region = row.region_of[sighting.position];
  std::size_t in_region = 1;
  // Counts earlier corners of the same region by name pointer: with region A giving positions 0
  // and 1, position 3 of region B is "card 2".
  for (std::size_t i = 0; i < sighting.position; ++i) in_region += row.region_of[i] == region;
  return pictures_[row.picture].name + " " + region + " card " + std::to_string(in_region);
}

}  // namespace vantrel
