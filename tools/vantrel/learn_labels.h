// The labels a player gives `vantrel learn`: labels.txt as filled in (learning/label_file.h
// reads it) and the names of --hand, both turned into the labels corner resolution takes.
#pragma once

#include <string>
#include <vector>

#include "learning/corner_collection.h"
#include "learning/corner_resolution.h"

namespace vantrel::cli {

// The names of a hand as a player types them, separated by spaces or commas ('，' and '、' too).
std::vector<std::string> SplitNames(const std::string& names);

// A line of a labels file that keeps a proposal of a rank alone ("10x?"): no card yet, but the
// player left the proposal standing, to be completed once the names given fix its suit.
struct RankLeft {
  CornerKey key;
  std::string label;  // as written
};

struct LabelsRead {
  std::vector<GivenLabel> labels;
  std::vector<RankLeft> ranks_left;
};

// The labels of a labels file, "??" lines and ranks alone left out of `labels`, proposals taken
// as named; each labels the corners its fingerprint names, with source "FILE:LINE". Throws
// InputError("FILE:LINE: fault") for a damaged line or an unknown name, InputError("FILE: cannot
// be read") for a file that cannot be read.
LabelsRead ReadLabelsFile(const std::string& path);

// The labels --hand PICTURE "NAMES" gives the own hand of picture `picture` of the collection,
// left to right; "??" leaves a card unnamed. `path` is the picture as the player gave it.
// Throws InputError("PICTURE: --hand: fault") when the names do not fit the hand.
std::vector<GivenLabel> HandLabels(const CornerCollection& corners, std::size_t picture,
                                   const std::string& path, const std::string& names);

}  // namespace vantrel::cli
