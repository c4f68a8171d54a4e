// The usual way card-reading programs find cards on a screen, as the baseline our exact reading is
// measured against: every template slid over the region with OpenCV's normalised correlation
// coefficient (cv::matchTemplate, cv::TM_CCOEFF_NORMED) on grey levels, every place that scores
// at least the threshold taken as a candidate, and a greedy non-maximum suppression that keeps the
// best-scoring candidate of each neighbourhood. The templates are the 54 cells of the program's
// template strip; the results are read left to right.
#pragma once

#include <opencv2/core.hpp>
#include <vector>

#include "graphics/bitmap.h"
#include "recognition/code_list.h"

namespace vantrel::bench {

struct TemplateMatch {
  int card;  // card index
  int x;     // the cell's top-left corner in the region
  int y;
  float score;
};

class TemplateMatcher {
 public:
  // Cuts the 54 templates out of `strip` (cell k at columns 20k..20k+19) and turns them grey.
  TemplateMatcher(const Bitmap& strip, double threshold);

  // The matches in `region` of `image`, left to right. The working images are kept between
  // calls, so a call allocates only what the candidate lists need.
  std::vector<TemplateMatch> Find(const Bitmap& image, const Rect& region);

  // The card codes of Find's matches, left to right.
  static CodeList Codes(const std::vector<TemplateMatch>& matches);

 private:
  double threshold_;
  std::vector<cv::Mat> templates_;
  cv::Mat grey_;
  cv::Mat scores_;
  std::vector<TemplateMatch> candidates_;
};

}  // namespace vantrel::bench
