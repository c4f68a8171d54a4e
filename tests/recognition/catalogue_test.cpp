// The card catalogue and card codes.
#include <gtest/gtest.h>

#include <map>

#include "recognition/code_list.h"
#include "recognition/poke_table.h"

namespace vantrel {
namespace {

TEST(CardCode, IndexToCodeAndBack) {
  const struct {
    int index;
    const char* code;
  } cases[] = {{0, "00"}, {1, "01"}, {5, "05"}, {9, "09"}, {10, "10"}, {53, "53"}, {-1, "-1"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CardCode(c.index), c.code);
    EXPECT_EQ(CodeToIndex(c.code), c.index);
  }
  // Every other text gives −1: empty, one digit, past 53, a non-digit, another negative, or three
  // characters.
  for (const char* bad : {"", "5", "54", "99", "0a", "-2", "005"}) EXPECT_EQ(CodeToIndex(bad), -1);
}

TEST(PokeTable, JokersThenFourSuitsPerRankFromTwoDownToThree) {
  EXPECT_EQ(PokeTable[0].name, kJokerName);
  EXPECT_EQ(PokeTable[1].name, kJokerName);
  // Both jokers share kJokerName, pinned here to its exact two bytes.
  EXPECT_EQ(kJokerName, "\xCD\xF5");
  std::map<std::string_view, std::vector<int>> by_name;
  for (int i = 0; i < kCardCount; ++i) {
    if (i >= 2) {
      EXPECT_NE(PokeTable[i].kind, kJoker) << i;
    }
    by_name[PokeTable[i].name].push_back(i);
  }
  // The joker name plus 13 rank names.
  EXPECT_EQ(by_name.size(), 14u);
  const char* ranks[] = {"2", "A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3"};
  for (int r = 0; r < 13; ++r) {
    ASSERT_EQ(by_name[ranks[r]].size(), 4u) << ranks[r];
    for (int s = 0; s < 4; ++s) {
      const int index = by_name[ranks[r]][s];
      // Rank r holds indices 2 + 4r to 5 + 4r with kinds 1..4 in order. "10" is r = 5, indices
      // 22..25, matching the check below.
      EXPECT_EQ(index, 2 + 4 * r + s);
      EXPECT_EQ(PokeTable[index].kind, s + 1);
    }
  }
  EXPECT_EQ(PokeTable[22].name, "10");
}

TEST(CodeList, FindDeleteAndCommaText) {
  // Holds "-1" twice. Find returns the first match, at 1, and after deleting it the second
  // remains.
  CodeList list{"05", "-1", "53", "-1"};
  EXPECT_EQ(list.CommaText(), "05,-1,53,-1");
  EXPECT_EQ(list.Find("-1"), 1u);
  EXPECT_EQ(list.Find("5"), std::nullopt);  // whole texts only
  list.Delete(1);
  EXPECT_EQ(list.CommaText(), "05,53,-1");
  list.Clear();
  EXPECT_EQ(list.CommaText(), "");
  EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
}  // namespace vantrel
