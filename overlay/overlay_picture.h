// The overlay strip exactly as the overlay window shows it: W x 137 pixels, composed from the
// window's children in their painting order (a later child covers an earlier one):
//   imgBackGround at (0, 1), the surface - overlay rows 1..135 show surface rows 0..134, and
//     columns beyond the surface's width show the form's own colour;
//   shp1, row 0 white; shp2, row 136 white;
//   (imgLogo and imgBG lie below row 137 and are never seen);
//   img1 at (5, 19), img2 at (5, 59), img3 at (5, 94);
//   imgBtnQuit at (W - its width, 137 - its height - 1), (W - 158, 109) for the real button.
// The Win32 overlay paints this picture in WM_PAINT and the tools write it, so both show the same
// pixels.
#pragma once

#include "graphics/bitmap.h"
#include "graphics/geometry.h"
#include "resources/program_pictures.h"

namespace vantrel {

// The form's own colour, seen where the surface does not reach (a screen narrower than the game
// window). The overlay's background colour RGB(69, 77, 69), so the strip looks continuous.
inline constexpr Colour kOverlayFormColour = 0x454D45;
inline constexpr Colour kOverlayLineColour = 0xFFFFFF;

inline constexpr Point kImg1Pos{5, 19};
inline constexpr Point kImg2Pos{5, 59};
inline constexpr Point kImg3Pos{5, 94};

// Where FormShow places the exit button for a strip w wide.
Point ExitButtonPos(int w, const Bitmap& button);

// Composes the strip for a game window w pixels wide into `out` (resized to w x 137; empty for
// w <= 0).
void ComposeOverlayPicture(Bitmap& out, const Bitmap& surface, int w,
                           const ProgramPictures& pictures);
Bitmap ComposeOverlayPicture(const Bitmap& surface, int w, const ProgramPictures& pictures);

// Puts the strip into a picture of the whole game window the way the child window shows: its
// top-left at client (0, 62), clipped to the client area `client` (in window coordinates).
void PlaceOverlayInWindow(Bitmap& window, const Rect& client, const Bitmap& strip);

}  // namespace vantrel
