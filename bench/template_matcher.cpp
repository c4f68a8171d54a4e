// The template-matching baseline. Our bitmaps hold 0x00RRGGBB per pixel, which in memory is the
// byte order blue, green, red, unused: OpenCV's BGRA, so a picture is viewed without a copy.
#include "bench/template_matcher.h"

#include <algorithm>
#include <cstdlib>
#include <opencv2/imgproc.hpp>

#include "recognition/fingerprint.h"
#include "recognition/poke_table.h"

namespace vantrel::bench {
namespace {

// Two candidates closer than this in both directions are one place: cells of fanned cards lie
// 20 columns apart, cells of raised and lowered cards 20 rows apart.
constexpr int kNeighbourX = kCellWidth / 2;
constexpr int kNeighbourY = kCellHeight / 2;

cv::Mat View(const Bitmap& image) {
  // OpenCV's headers take a non-const pointer; the view is only ever read.
  return cv::Mat(image.Height(), image.Width(), CV_8UC4, const_cast<Colour*>(image.Pixels().data()),
                 static_cast<std::size_t>(image.Width()) * sizeof(Colour));
}

}  // namespace

TemplateMatcher::TemplateMatcher(const Bitmap& strip, double threshold) : threshold_(threshold) {
  const cv::Mat view = View(strip);
  for (int k = 0; k < kCardCount; ++k) {
    cv::Mat grey;
    cv::cvtColor(view(cv::Rect(kCellWidth * k, 0, kCellWidth, kCellHeight)), grey,
                 cv::COLOR_BGRA2GRAY);
    templates_.push_back(grey);
  }
}

std::vector<TemplateMatch> TemplateMatcher::Find(const Bitmap& image, const Rect& region) {
  const int left = std::max(region.Left, 0), top = std::max(region.Top, 0);
  const int right = std::min(region.Right, image.Width());
  const int bottom = std::min(region.Bottom, image.Height());
  std::vector<TemplateMatch> kept;
  if (right - left < kCellWidth || bottom - top < kCellHeight) return kept;
  cv::cvtColor(View(image)(cv::Rect(left, top, right - left, bottom - top)), grey_,
               cv::COLOR_BGRA2GRAY);

  candidates_.clear();
  for (int k = 0; k < kCardCount; ++k) {
    cv::matchTemplate(grey_, templates_[k], scores_, cv::TM_CCOEFF_NORMED);
    for (int y = 0; y < scores_.rows; ++y) {
      const float* row = scores_.ptr<float>(y);
      for (int x = 0; x < scores_.cols; ++x) {
        if (row[x] >= threshold_) candidates_.push_back({k, x, y, row[x]});
      }
    }
  }

  std::stable_sort(
      candidates_.begin(), candidates_.end(),
      [](const TemplateMatch& a, const TemplateMatch& b) { return a.score > b.score; });
  for (const TemplateMatch& c : candidates_) {
    const bool covered = std::any_of(kept.begin(), kept.end(), [&](const TemplateMatch& m) {
      return std::abs(m.x - c.x) < kNeighbourX && std::abs(m.y - c.y) < kNeighbourY;
    });
    if (!covered) kept.push_back(c);
  }
  std::sort(kept.begin(), kept.end(), [](const TemplateMatch& a, const TemplateMatch& b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
  });
  return kept;
}

CodeList TemplateMatcher::Codes(const std::vector<TemplateMatch>& matches) {
  CodeList codes;
  for (const TemplateMatch& m : matches) codes.Append(CardCode(m.card));
  return codes;
}

}  // namespace vantrel::bench
