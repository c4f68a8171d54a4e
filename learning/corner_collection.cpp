// Collecting corners: the row reader's own walk cuts them, so a corner collected is exactly what
// recognition will see there. Corners are distinct here alone, by their pair of fingerprints.
#include "learning/corner_collection.h"

#include <algorithm>

namespace vantrel {
namespace {

bool AnyWhite(const Bitmap& cell) {
  const auto pixels = cell.Pixels();
  return std::find(pixels.begin(), pixels.end(), kWhite) != pixels.end();
}

bool AnyBlack(const Bitmap& pixels) {
  const auto all = pixels.Pixels();
  return std::find(all.begin(), all.end(), kBlack) != all.end();
}

}  // namespace

// Looks the corner up by its pair of fingerprints first, so a corner already collected keeps its
// index even once the bound is reached; only a new corner past kMaxCorners gets -1. A new corner
// is entered in both maps: by_shape_ lists every corner under its two-colour fingerprint, which
// SharesShape and Named read.
int CornerCollection::Index(const CardCorner& corner) {
  const std::pair<std::uint32_t, std::uint32_t> key{corner.fingerprint, corner.colour_fingerprint};
  if (const auto at = by_fingerprints_.find(key); at != by_fingerprints_.end()) return at->second;
  if (corners_.size() >= kMaxCorners) return -1;
  const int index = static_cast<int>(corners_.size());
  corners_.push_back(corner);
  by_fingerprints_.emplace(key, index);
  by_shape_[corner.fingerprint].push_back(corners_.size() - 1);
  return index;
}

// Rows are counted into deal_rows_.back(), so at least one deal entry must exist before any row is
// added.
void CornerCollection::InDeal() {
  // Rows read before any deal start (an attachment in the middle of a deal, or pictures) count.
  if (deal_rows_.empty()) deal_rows_.push_back(0);
}

// Rows are only appended, so the oldest deal's rows are the first deal_rows_.front() entries of
// rows_. Dropping them shifts every later row index down, so row numbers taken earlier (sightings,
// RowIn results) no longer point at the same rows.
void CornerCollection::BeginDeal() {
  deal_rows_.push_back(0);
  if (deal_rows_.size() > kMaxDeals) {
    // With counts {3, 5, ...} in 65 entries, the first 3 rows go and 64 deals remain.
    rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(deal_rows_.front()));
    deal_rows_.pop_front();
  }
}

// InDeal runs first so that the ++deal_rows_.back() below has an entry to count into.
void CornerCollection::Add(const std::string& name, CaptureContext& picture,
                           std::span<const NamedRegion> regions) {
  InDeal();
  // Rows refer to this picture by its place in pictures_, which is its SeenPicture's index once it
  // is pushed at the end.
  const std::size_t index = pictures_.size();
  SeenPicture seen;
  seen.name = name;
  seen.width = picture.Width();
  // The row each group of regions is gathered into, once it holds a corner.
  std::map<int, std::size_t> group_rows;
  for (const NamedRegion& region : regions) {
    seen.regions_looked_at.push_back(region.name);
    // Checked on every region, even one in which no corners are cut.
    seen.black_in_regions = seen.black_in_regions || AnyBlack(picture.CaptureRegion(region.rect));
    const std::vector<CardCorner> cut = FindCardCorners(picture, region.rect);
    if (cut.empty()) continue;
    seen.corners_found += cut.size();

    std::size_t row_index;
    // A region joins its group's row only if an earlier region of that group already made one; a
    // group gets its row from its first region that cuts any corner.
    if (const auto it = group_rows.find(region.row_group);
        region.row_group >= 0 && it != group_rows.end()) {
      row_index = it->second;
    } else {
      row_index = rows_.size();
      rows_.push_back({region.kind, {}, index, {}, {}});
      ++deal_rows_.back();
      if (region.row_group >= 0) group_rows[region.row_group] = row_index;
    }
    CornerRow& row = rows_[row_index];
    row.regions.push_back(region.name);
    for (const CardCorner& corner : cut) {
      // Counts are taken per corner cut, so the same corner seen twice counts twice.
      seen.corners_without_white += !AnyWhite(corner.cell);
      const int at = Index(corner);
      // A corner past the bound still stands in the row as -1, so positions stay true.
      seen.corners_not_kept += at < 0;
      row.corners.push_back(at);
      row.region_of.push_back(region.name);
    }
  }
  pictures_.push_back(std::move(seen));
}

// Unknown corners whose position is not below `length` are skipped.
void CornerCollection::AddRow(RowKind kind, std::size_t length, const UnknownCorners& unknown) {
  if (unknown.corners.empty()) return;
  InDeal();
  // A corner not collected, known or past the bound, stands as -1: the proposals take it as a
  // card they cannot name, so the row's order and size stay true.
  CornerRow row{kind, std::vector<int>(length, -1)};
  bool any = false;
  for (std::size_t i = 0; i < unknown.corners.size(); ++i) {
    const int index = Index(unknown.corners[i]);
    if (index < 0 || unknown.positions[i] >= length) continue;
    row.corners[unknown.positions[i]] = index;
    any = true;
  }
  if (!any) return;
  // The current deal's rows are the last deal_rows_.back() entries of rows_, so the search for an
  // equal row covers only this deal.
  const auto deal = rows_.end() - static_cast<std::ptrdiff_t>(deal_rows_.back());
  if (std::find(deal, rows_.end(), row) != rows_.end()) return;
  rows_.push_back(std::move(row));
  ++deal_rows_.back();
}

ProposalEvidence CornerCollection::Evidence(std::vector<ProposalEvidence::Named> named) const {
  return {corners_, rows_, std::move(named)};
}

std::optional<std::size_t> CornerCollection::Find(std::uint32_t two_colour,
                                                  std::uint32_t colour) const {
  const auto it = by_fingerprints_.find({two_colour, colour});
  if (it == by_fingerprints_.end()) return std::nullopt;
  return static_cast<std::size_t>(it->second);
}

std::vector<std::size_t> CornerCollection::Named(const CornerKey& key) const {
  if (key.colour) {
    if (const auto corner = Find(key.two_colour, *key.colour)) return {*corner};
    return {};
  }
  const auto it = by_shape_.find(key.two_colour);
  return it == by_shape_.end() ? std::vector<std::size_t>{} : it->second;
}

// Every collected corner was put in by_shape_ by Index, so at() finds it for any corner below
// CornerCount.
bool CornerCollection::SharesShape(std::size_t corner) const {
  return by_shape_.at(corners_[corner].fingerprint).size() > 1;
}

CornerKey CornerCollection::KeyOf(std::size_t corner) const {
  CornerKey key{corners_[corner].fingerprint, std::nullopt};
  if (SharesShape(corner)) key.colour = corners_[corner].colour_fingerprint;
  return key;
}

std::vector<std::optional<std::size_t>> CornerCollection::RowsWithTwice() const {
  return vantrel::RowsWithTwice(corners_.size(), rows_);
}

// Every row is scanned; -1 entries never match a collected corner.
std::vector<CornerSighting> CornerCollection::Sightings(std::size_t corner) const {
  std::vector<CornerSighting> seen;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const std::vector<int>& row = rows_[r].corners;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (row[i] == static_cast<int>(corner)) seen.push_back({r, i});
    }
  }
  return seen;
}

// Region names are compared by their text. The first row of that picture listing the region is
// returned.
std::optional<std::size_t> CornerCollection::RowIn(std::size_t picture,
                                                   const std::string& region) const {
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (rows_[r].picture != picture) continue;
    for (const char* name : rows_[r].regions) {
      if (region == name) return r;
    }
  }
  return std::nullopt;
}

// A corner's number within its region is 1 plus the earlier entries of the row whose region
// pointer is the same. Example: regions {A, A, B, B}, position 3: one earlier B, so "card 2".
std::string CornerCollection::Where(const CornerSighting& sighting) const {
  const CornerRow& row = rows_[sighting.row];
  const char* region = row.region_of[sighting.position];
  std::size_t in_region = 1;
  for (std::size_t i = 0; i < sighting.position; ++i) in_region += row.region_of[i] == region;
  return pictures_[row.picture].name + " " + region + " card " + std::to_string(in_region);
}

}  // namespace vantrel
