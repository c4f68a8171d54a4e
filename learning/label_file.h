// labels.txt, the file in which a player names collected corners: one line per distinct corner,
// "NUMBER FINGERPRINT LABEL # WHERE", UTF-8, LF line ends, fields separated by single spaces.
// The number is the player's guide only; the fingerprint is what the label belongs to: the
// corner's two-colour fingerprint as 8 lower-case hex digits, or, where another corner has the
// same shape, that and its colour fingerprint joined by '/' ("ed9ee5de/0a1b2c3d"). LABEL is a
// card's code or name, or "??" for none; a name followed by '?' ("AS?") is a proposal, which reads
// as the name, and a rank alone ("10x?", "王x?") is no card and reads as "??". The rest after '#'
// is a note that is not read. Files
// written before colour fingerprints came in have the plain form only and still read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "learning/card_proposals.h"
#include "learning/corner_collection.h"

namespace vantrel {

struct LabelLine {
  int number = 0;
  CornerKey key;
  std::string label;  // a card's code or name, or "??"
  std::string where;  // "frame-0002.png OwnHandRect card 3", and any note
};

// The proposal as a label: the card's short name and "?" ("AS?", "10H?", "BJ?"), a rank alone as
// the rank, "x" and "?" ("10x?", "Ax?", "王x?" for a joker not told big from small); empty for
// no proposal.
std::string ProposalLabel(const Proposal& proposal);

// The name a label gives: the label without a proposal's '?'.
std::string_view AcceptedName(std::string_view label);
// Whether the label is a proposal of a rank alone, rank and "x?": no card.
bool IsRankAlone(std::string_view label);
// Whether a rank alone as written ("10x?", "ax?": letters in either case) is the rank of `card`.
bool IsRankAloneOf(std::string_view label, int card);

// The text of labels.txt.
std::string FormatLabels(const std::vector<LabelLine>& lines);

// A line of labels.txt as read: its line number in the file (from 1) and its card, -1 for "??".
struct ReadLabel {
  int line = 0;
  CornerKey key;
  std::string label;  // as written
  int card = -1;
};

// Why a labels file cannot be read from a line on; the tool words it.
struct LabelFileFault {
  enum class Kind {
    kNotALine,     // not of the form "NUMBER FINGERPRINT LABEL # WHERE"
    kUnknownName,  // LABEL is no card's code or name
  };
  Kind kind;
  int line = 0;       // from 1
  std::string label;  // kUnknownName: the label as written
};

struct LabelFile {
  std::vector<ReadLabel>
      labels;  // every line with a label or "??", in file order, before any fault
  std::optional<LabelFileFault> fault;
};

// Reads the text of a labels file as a player may leave it: blank lines and lines without a
// number are skipped; a byte-order mark and CR line ends, as editors may leave them, are taken.
LabelFile ParseLabelFile(std::string_view text);

}  // namespace vantrel
