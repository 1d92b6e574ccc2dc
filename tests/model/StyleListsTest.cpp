// The style lists' items: a line that explains its level shows its name alone in the forms' lists.
#include "StyleLists.h"

#include <gtest/gtest.h>

namespace zvk {
namespace {

TEST(StyleItemName, TheNameBeforeTheExplanation) {
  const struct {
    const char* line;
    const char* name;
  } cases[] = {
      {"Power shots (big damage, fewer clean hits)", "Power shots"},
      {"Relentless (fast pace, wide open)", "Relentless"},
      {"Heavy hands", "Heavy hands"},
      {"", ""},
      {"(only an explanation)", "(only an explanation)"},
      {" (blank name)", " (blank name)"},
      {"Open (unclosed", "Open (unclosed"},
      {"Two (a) (b)", "Two"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StyleItemName(c.line), c.name) << c.line;
}

}  // namespace
}  // namespace zvk
