// The rig's wiring, in the order the overlay's FormCreate and FormShow make it: the surface over
// the background tile, cleared for the window's width; the renderer over the face strip; one
// tracker per picture over the shared state.
#include "bench/tracker_rig.h"

#include "tracking/table_search.h"

namespace vantrel::bench {

TrackerRig::TrackerRig(const ProgramPictures& pictures, const TemplateBank& bank,
                       std::vector<Bitmap> frames, Drawing drawing)
    : draw_(drawing == Drawing::kOnSurface),
      table_(TableAt({}, kOverlayTop, pictures.imgLogo.Width())),
      surface_(1920, pictures.imgBG),
      renderer_(surface_, pictures.imgPokeBmp, memory_, deal_, lasting_) {
  surface_.ClearSurface(kGameWindowWidth);
  TrackerDrawing& requests = *this;
  for (Bitmap& frame : frames) {
    contexts_.push_back(std::make_unique<StillImageContext>(std::move(frame)));
    checks_.push_back(std::make_unique<BottomCardsCheck>(*contexts_.back(), table_));
    trackers_.push_back(std::make_unique<DealTracker>(
        *contexts_.back(), bank, deal_, lasting_, requests, table_, nullptr, checks_.back().get()));
  }
}

TableCheck::Answer TrackerRig::BottomCardsCheck::BottomCardsInPlace() {
  const std::optional<bool> there = BottomCardsAt(context_, table_.offset);
  if (!there) return Answer::kUnreadable;
  return *there ? Answer::kInPlace : Answer::kNotInPlace;
}

}  // namespace vantrel::bench
