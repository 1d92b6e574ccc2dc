#include "Team.h"

#include <gtest/gtest.h>

#include "Errors.h"
#include "Paths.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

TEST(TeamFiles, NewTeamWritesItsThreeFiles) {
  test::TempDir dir;
  TTeam team;
  team.Name = "Iron Gym";
  team.SaveToFolder(dir.Folder());
  EXPECT_EQ(ReadBytes(dir.File("Iron Gym.txt")),
            "Iron Gym\r\n\r\n0\r\n0\r\n0\r\n\r\n0\r\n,00\r\n,00\r\n,00\r\n,00\r\n,00\r\n,00\r\n"
            ",00\r\n,00\r\n0\r\n0\r\n0\r\n");
  EXPECT_EQ(ReadBytes(dir.File("Records/Iron Gym.txt")), "");
  EXPECT_EQ(ReadBytes(dir.File("Members/Iron Gym.txt")), "");
}

TEST(TeamFiles, ValuesAndMembersAsWritten) {
  test::TempDir dir;
  TTeam team;
  team.Name = "Kurotora";
  team.Text1 = "Tokyo";
  team.Int4 = -7;
  team.Real1 = 1.5;
  team.Real8 = 0.005;  // "#.00" rounds half away from zero: ,01
  team.Int7 = 3;
  team.Members = {"Ken Sato", "Yui Mori"};
  team.SaveToFolder(dir.Folder());
  const TStrings lines = ReadLines(dir.File("Kurotora.txt"));
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[1], "Tokyo");
  EXPECT_EQ(lines[6], "-7");
  EXPECT_EQ(lines[7], "1,50");
  EXPECT_EQ(lines[14], ",01");
  EXPECT_EQ(lines[17], "3");
  EXPECT_EQ(ReadLines(dir.File("Members/Kurotora.txt")), team.Members);
}

TEST(TeamFiles, NameThatCannotBeAFileNameWritesNothing) {
  for (const char* name : {"", "..", "a/b", "a\\b"}) {
    SCOPED_TRACE(name);
    test::TempDir dir;
    TTeam team;
    team.Name = name;
    EXPECT_THROW(team.SaveToFolder(dir.Folder()), EFileError);
    EXPECT_TRUE(ListFolder(dir.Folder(), "").empty());
    EXPECT_FALSE(DirectoryExists(dir.File("Records")));
    EXPECT_FALSE(DirectoryExists(dir.File("Members")));
  }
}

// The team file marks a team as created, so it is written last: when the records or members
// cannot be written, no team file stands and the next save creates the team again.
TEST(TeamFiles, FailedRecordsLeaveNoTeamFile) {
  test::TempDir dir;
  WriteLines(dir.File("Records"), {"a file where the folder should be"});
  TTeam team;
  team.Name = "Blue";
  EXPECT_THROW(team.SaveToFolder(dir.Folder()), EFileError);
  EXPECT_FALSE(FileExists(dir.File("Blue.txt")));
}

}  // namespace
}  // namespace zvk
