// The tray hint from its parts: the plain name, the parts joined, and a hint too long for the tray
// shortened in its longest part, whole characters only, to exactly the limit.
#include "shell/tray_hint.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

TEST(TrayHint, NamesTheProgramAndThePartsThatHaveSomethingToSay) {
  struct Case {
    std::vector<std::string> parts;
    std::string hint;
  } cases[] = {
      {{}, "Vantrel"},
      {{"", ""}, "Vantrel"},
      {{"vantrel-cards.bmp", ""}, "Vantrel：vantrel-cards.bmp"},
      {{"", kHotKeyTakenHint}, "Vantrel：F2 已被占用"},
      {{"vantrel-cards.bmp", kHotKeyTakenHint}, "Vantrel：vantrel-cards.bmp；F2 已被占用"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComposeTrayHint(c.parts), c.hint);
  }
}

TEST(TrayHint, ALongPartIsShortenedSoThatTheWholeFitsAndTheShortOnesStay) {
  const std::string reason(200, 'x');
  const std::string strip = "vantrel-cards.bmp 无法使用（" + reason + "）";
  const std::string hint = ComposeTrayHint({strip, kHotKeyTakenHint});
  EXPECT_EQ(Utf16Length(hint), kTrayHintLimit);
  EXPECT_EQ(hint.rfind("Vantrel：vantrel-cards.bmp 无法使用（xxx", 0), 0u) << hint;
  const std::string tail = std::string("…；") + kHotKeyTakenHint;
  ASSERT_GE(hint.size(), tail.size());
  EXPECT_EQ(hint.substr(hint.size() - tail.size()), tail) << "F2's part was cut";

  // One unit over the limit loses one character; at the limit nothing is cut (the control).
  const std::string head = "Vantrel：";
  const std::string fits(kTrayHintLimit - Utf16Length(head), 'y');
  EXPECT_EQ(ComposeTrayHint({fits}), head + fits);
  const std::string over = fits + "y";
  EXPECT_EQ(ComposeTrayHint({over}), head + fits.substr(0, fits.size() - 1) + "…");
}

TEST(TrayHint, CharactersAreCountedAsTheTrayCountsThemAndNeverCutInHalf) {
  EXPECT_EQ(Utf16Length("F2 已被占用"), 7u);
  EXPECT_EQ(Utf16Length("\U0001F0A1"), 2u);  // beyond the first plane: a surrogate pair
  // Parts of characters that take three bytes and of ones that take four, too long either way.
  for (const std::string& unit : {std::string("牌"), std::string("\U0001F0A1")}) {
    std::string part;
    for (int i = 0; i < 150; ++i) part += unit;
    const std::string hint = ComposeTrayHint({part});
    EXPECT_LE(Utf16Length(hint), kTrayHintLimit);
    EXPECT_GE(Utf16Length(hint), kTrayHintLimit - 1) << "shortened more than it had to be";
    const std::string rest = hint.substr(std::string("Vantrel：").size());
    ASSERT_GE(rest.size(), std::string("…").size());
    const std::string body = rest.substr(0, rest.size() - std::string("…").size());
    ASSERT_EQ(body.size() % unit.size(), 0u) << "a character was cut";
    for (std::size_t i = 0; i < body.size(); i += unit.size()) {
      ASSERT_EQ(body.substr(i, unit.size()), unit);
    }
  }
}

}  // namespace
}  // namespace vantrel
