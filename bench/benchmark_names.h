// The benchmarks' names, shared by their registration and the summary that compares them.
#pragma once

namespace vantrel::bench {

// Our figures.
inline constexpr char kMatchCardCell[] = "MatchCardCell";
inline constexpr char kReadCardRow17[] = "ReadCardRow17";
// The same with a learned strip in colour, on a row holding both jokers, alike but for colour.
inline constexpr char kReadCardRow17Learned[] = "ReadCardRow17LearnedInColour";
inline constexpr char kReadCardRow20[] = "ReadCardRow20";
inline constexpr char kCountHandCards20[] = "CountHandCards20";
inline constexpr char kDealStartStep[] = "DealStartStep";
inline constexpr char kDealStartReading[] = "DealStartStepReadingOnly";
inline constexpr char kTableReadStep[] = "TableReadStep3Piles";
inline constexpr char kDrawUnseenRow[] = "DrawUnseenRowFull";
inline constexpr char kPaintFrame[] = "PaintFrame";
inline constexpr char kProposeCards64Deals[] = "ProposeCards64Deals";
// A repaint's search for the table while it is unfound: a window of another frame whose bottom
// cards lie face down (every offset tried, nothing found), and one where they have just turned
// face up far from the first place tried (found after trying every offset before it).
inline constexpr char kTableSearchNothing[] = "TableSearchFaceDown";
inline constexpr char kTableSearchFinds[] = "TableSearchFindsFarOff";
inline constexpr char kProposeCardsFirstDeal[] = "ProposeCardsFirstDealNamed";

// The yardsticks: the template-matching baseline and plain copies of the pixels read.
inline constexpr char kTemplateMatchOwnHandRect[] = "TemplateMatchOwnHandRect";
inline constexpr char kCopyOwnHandRect[] = "CopyOwnHandRect";
inline constexpr char kCopyLeftHandRect[] = "CopyLeftHandRect";
inline constexpr char kCopyDealStartRegions[] = "CopyDealStartRegions";
inline constexpr char kCopyTableReadRegions[] = "CopyTableReadRegions";

}  // namespace vantrel::bench
