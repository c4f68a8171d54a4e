// The learned strip when its file was read and serves, else the built-in one, with its part of
// the tray hint.
#include "shell/template_choice.h"

#include "recognition/card_names.h"

namespace vantrel {
namespace {

// Why a file that is there gives no strip before it is decoded; empty when it was read.
std::string FileFault(StripFile::Found found) {
  // kBytes gets no words here, since its fault, if any, comes from decoding; kNone has no file to
  // blame.
  switch (found) {
    case StripFile::Found::kNotAFile:
      return "不是文件";
    case StripFile::Found::kTooLarge:
      return "文件过大";
    case StripFile::Found::kUnreadable:
      return "无法读取";
    case StripFile::Found::kNone:
    case StripFile::Found::kBytes:
      break;
  }
  return "";
}

}  // namespace

// kNothingLearned, and any kind the switch does not return for, falls to the last line.
std::string StripProblemText(const StripProblem& problem) {
  switch (problem.kind) {
    case StripProblem::Kind::kUnreadable:
      return "不是可读的 BMP 图片";
    case StripProblem::Kind::kWrongSize:
      return "大小为 " + std::to_string(problem.width) + "×" + std::to_string(problem.height) +
             "，应为 " + std::to_string(kStripWidth) + "×" + std::to_string(kStripHeight);
    case StripProblem::Kind::kCardsAlike:
      return CardChineseName(problem.card) + " 与 " + CardChineseName(problem.other) +
             " 的牌角相同";
    case StripProblem::Kind::kNothingLearned:
      break;
  }
  return "一张牌也没有学会";
}

std::string LearnedCountText(int learned) {
  return "已学 " + std::to_string(learned) + " 张牌";
}

std::string LearnedStripHintPart(int learned) {
  return LearnedCountText(learned) + "\uFF08" + kLearnedStripFile + "\uFF09";
}

// A decoded strip replaces the one held only when written strictly later, so on a tie the first
// file in order stays; the first serving file is taken even with written 0 because learned is
// still false.
TemplateChoice ChooseTemplateStrip(std::span<const StripFile> files, Bitmap built_in) {
  TemplateChoice choice;
  std::uint64_t chosen_written = 0;
  for (const StripFile& file : files) {
    std::string fault = FileFault(file.found);
    if (file.found == StripFile::Found::kBytes) {
      LoadedStrip loaded = LoadTemplateStrip(file.bytes);
      if (!loaded.problem) {
        if (!choice.learned || file.written > chosen_written) {
          choice.strip = std::move(loaded.strip);
          choice.learned = true;
          chosen_written = file.written;
        }
        continue;
      }
      fault = StripProblemText(*loaded.problem);
    }
    // Only the first file present and refused sets the hint, with FileFault's words or the
    // decoding's problem; a kNone file never does.
    if (file.found != StripFile::Found::kNone && choice.hint_part.empty()) {
      choice.hint_part = std::string(kLearnedStripFile) + " 无法使用\uFF08" + fault + "\uFF09";
    }
  }
  // A strip that serves overwrites any refusal's hint, so a refused file goes unmentioned when
  // another file serves.
  if (choice.learned) {
    choice.hint_part = LearnedStripHintPart(LearnedCellCount(choice.strip));
  } else {
    choice.strip = std::move(built_in);
  }
  return choice;
}

TemplateChoice ChooseTemplateStrip(const StripFile& file, Bitmap built_in) {
  return ChooseTemplateStrip(std::span<const StripFile>(&file, 1), std::move(built_in));
}

}  // namespace vantrel
