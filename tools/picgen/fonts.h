// The fonts the generator draws with, all from Debian packages: fonts-dejavu-extra (the condensed
// bolds of the ranks, sans for the classic art and serif for the second, so that "10" fits a card
// corner), fonts-dejavu-core (suit pips, stars, Latin text, the second art's court letters, the
// third art's ranks and court letters) and fonts-wqy-microhei (Chinese text).
#pragma once

#include "tools/picgen/font.h"

namespace vantrel::picgen {

struct Fonts {
  Font condensed_bold{"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"};
  Font sans{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
  Font sans_bold{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
  Font serif{"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"};
  Font serif_bold{"/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"};
  Font serif_condensed_bold{"/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf"};
  Font mono_bold{"/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"};
  Font mono{"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"};
  Font cjk{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0};
};

}  // namespace vantrel::picgen
