/*
 * Checks that SplitString, SplitFields and SplitStringViews split a text at a delimiter into the
 * same fields, that SplitString appends to the list it is given, and that GetNextToken reads one
 * token from a position and moves that position past it.
 */
#include "SplitStrings.h"

#include <gtest/gtest.h>

namespace zvk {
namespace {

TEST(SplitString, FieldsAreRunsBetweenDelimiters) {
  struct Case {
    std::string text;
    TStrings tokens;
  };
  // An empty run between two fields is dropped ("a;;b" gives a, b), but a text ending in two or
  // more delimiters keeps one trailing empty field, a lone ";" gives one empty field, and the
  // empty text gives none.
  const Case cases[] = {
      {"a;b;c", {"a", "b", "c"}}, {"a;;b", {"a", "b"}},        {";a", {"a"}}, {"a;", {"a"}},
      {"a;;", {"a", ""}},         {"a;;;", {"a", ""}},         {";", {""}},   {"", {}},
      {"a; b", {"a", " b"}},      {"1;2;;4", {"1", "2", "4"}},
  };
  for (const auto& c : cases) {
    TStrings list;
    SplitString(c.text, ';', list);
    EXPECT_EQ(list, c.tokens) << '"' << c.text << '"';
    EXPECT_EQ(SplitFields(c.text), c.tokens) << '"' << c.text << '"';
    // The views the engine reads a move record through split the same way.
    std::vector<std::string_view> views;
    SplitStringViews(c.text, ';', views);
    EXPECT_EQ(TStrings(views.begin(), views.end()), c.tokens) << '"' << c.text << '"';
  }
}

TEST(SplitString, AppendsToWhatTheListHolds) {
  TStrings list{"kept"};
  SplitString("x;y", ';', list);
  EXPECT_EQ(list, (TStrings{"kept", "x", "y"}));
}

TEST(GetNextToken, MovesThePositionPastTheToken) {
  // Positions count from 1: from 1 in ";;ab;c" the delimiters are skipped, "ab" at 3 and 4 is
  // read, and pos lands on 6, past the delimiter at 5.
  size_t pos = 1;
  EXPECT_EQ(GetNextToken(";;ab;c", ';', pos), "ab");
  EXPECT_EQ(pos, 6u);
  EXPECT_EQ(GetNextToken(";;ab;c", ';', pos), "c");
  EXPECT_EQ(pos, 8u);
  pos = 1;
  EXPECT_EQ(GetNextToken(";;", ';', pos), "");
  EXPECT_EQ(pos, 3u);
}

}  // namespace
}  // namespace zvk
