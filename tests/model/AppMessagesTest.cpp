/*
 * Tests the message catalogue. FillMessageParams puts the parameters into %param1, %param2 and so
 * on, one parameter at a time. TAppMessages loads a catalogue file from a folder and returns its
 * lines by zero-based index, filling in up to two parameters. A missing catalogue throws an
 * EFileError that names the file and leaves the list already held unchanged.
 */
#include "AppMessages.h"

#include <gtest/gtest.h>

#include "Errors.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

TEST(AppMessagesTest, FillsPlaceholdersInOrder) {
  const std::string text = "Move %param1 to %param2.";
  struct Case {
    std::vector<std::string> params;
    std::string expected;
  } cases[] = {
      {{}, "Move %param1 to %param2."},
      {{"A"}, "Move A to %param2."},
      {{"A", "B"}, "Move A to B."},
      {{"A", "B", "C"}, "Move A to B."},
      // The second parameter is filled after the first, so a placeholder brought in by the first
      // is filled as well.
      {{"%param2", "B"}, "Move B to B."},
      // A parameter holding its own placeholder is replaced once, not again and again.
      {{"%param1%param1", "x"}, "Move %param1%param1 to x."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FillMessageParams(text, c.params), c.expected);
  EXPECT_EQ(FillMessageParams("%param1 and %param1", {"Z"}), "Z and Z");
  EXPECT_EQ(FillMessageParams("%PARAM1", {"Z"}), "%PARAM1");  // case-sensitive
}

TEST(AppMessagesTest, LoadsTheCatalogueAndAddressesLinesFromZero) {
  test::TempDir dir;
  // The file is written as "messages.TXT" but the error at 55 names "Messages.txt", so the load
  // finds the catalogue whatever the case of its name.
  WriteLines(dir.File("messages.TXT"), {"Saved %param1.", "Could not load %param1 (%param2)."});
  TAppMessages messages;
  messages.Load(dir.Folder());
  EXPECT_EQ(messages.Text(0), "Saved %param1.");
  EXPECT_EQ(messages.Text(0, "Joe.txt"), "Saved Joe.txt.");
  EXPECT_EQ(messages.Text(1, "a", "b"), "Could not load a (b).");
  // Only indices 0 and 1 exist here; anything past the end, negative ones included, throws
  // EListError rather than giving empty text.
  EXPECT_THROW(messages.Text(2), EListError);
  EXPECT_THROW(messages.Text(-1), EListError);
}

TEST(AppMessagesTest, MissingCatalogueFailsAndKeepsTheList) {
  test::TempDir dir;
  TAppMessages messages;
  messages.Messages = {"kept"};
  try {
    messages.Load(dir.Folder());
    FAIL() << "no error";
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find("Messages.txt"), std::string::npos) << e.what();
  }
  EXPECT_EQ(messages.Messages, TStrings{"kept"});
}

TEST(AppMessagesTest, ShippedCatalogueHasTheEditorsPlaceholders) {
  TAppMessages messages;
  // Reads the catalogue shipped under the data root, so this breaks if its first line loses the
  // %param1 placeholder.
  messages.Load(std::string(ZVK_DATA_ROOT) + "/Utils/");
  EXPECT_EQ(messages.Text(0, "X"), "The fighter has been saved in X.");
}

}  // namespace
}  // namespace zvk
