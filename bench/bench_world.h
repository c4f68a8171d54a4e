// The pictures every benchmark runs on, made once before any timing: the program's own pictures
// and template bank, and still images of the game window painted by the simulated game's painter
// for a few fixed table states. Making the world also checks that each picture reads back as it
// was painted, so that no figure is taken on a path that reads nothing (it throws
// std::runtime_error naming the first check that fails).
#pragma once

#include "graphics/bitmap.h"
#include "recognition/code_list.h"
#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"
#include "simulator/cards.h"
#include "simulator/table_painter.h"
#include "simulator/table_state.h"

namespace vantrel::bench {

struct BenchWorld {
  BenchWorld();

  ProgramPictures program;
  TemplateBank bank;
  sim::TablePainter painter;

  // Deal starts: the bottom cards have just turned face up and the landlord holds them. In both
  // the user holds 17 cards; in the first the left opponent is the landlord (a stack of 20), in
  // the second the right one. Two deals, so that every deal start finds an unseen row that
  // differs from the one drawn before, as a real deal start does.
  sim::TableState deal_start_left;
  sim::TableState deal_start_right;
  // The user is the landlord and holds 20 cards.
  sim::TableState own_landlord;
  // Play under way in the first deal: all three seats' last plays lie on the table.
  sim::TableState three_piles;

  Bitmap deal_start_left_frame;
  Bitmap deal_start_right_frame;
  Bitmap own_landlord_frame;
  Bitmap three_piles_frame;

  // The codes the own hand of each frame reads as, left to right.
  CodeList hand17;
  CodeList hand20;

  // The third art, whose corners are all one shape under the two-colour rule, with the bank of a
  // strip learned from its own corners (read by colour), and a hand of 17 holding both jokers.
  TemplateBank learned_bank;
  Bitmap learned_frame;
  CodeList learned_hand17;
};

// The card codes of `cards`, in order.
CodeList Codes(const sim::Cards& cards);

}  // namespace vantrel::bench
