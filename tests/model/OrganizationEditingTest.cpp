/*
 * Tests the organization editor's model helpers. These join command-line words into one path, load
 * a saved set or throw, and list every problem that blocks a save. They also save the set under
 * its acronym, copy a logo into the Logos folder, map champion lists to eight texts, and name the
 * day's log file. Each test writes into a fresh TempDir or WritableRoot folder. The last test
 * reads a saved set back the way the simulator lists and loads organizations.
 */
#include "OrganizationEditing.h"

#include <gtest/gtest.h>

#include "ApplicationUtils.h"
#include "Errors.h"
#include "Paths.h"
#include "TempDir.h"
#include "TextFile.h"
#include "WritableRoot.h"

namespace zvk {
namespace {

// Words that the command line split at a blank are joined back with single blanks, so a path
// holding a space survives. No arguments give an empty string.
TEST(OrganizationEditing, CommandLineArgumentsJoinIntoOnePath) {
  EXPECT_EQ(JoinCommandLine({"C:\\Data\\Organizations\\My", "Org.txt"}),
            "C:\\Data\\Organizations\\My Org.txt");
  EXPECT_EQ(JoinCommandLine({"/root/Organizations/MFL.txt"}), "/root/Organizations/MFL.txt");
  EXPECT_EQ(JoinCommandLine({}), "");
}

TEST(OrganizationEditing, LoadsTheSetNamedByAPathWithBlanks) {
  test::TempDir dir;
  TOrganization saved;
  saved.Name = "My League";
  saved.Acronym = "ML";
  saved.Rosters[2] = {"Lee"};
  saved.Referees = {"Herb"};
  // The set is saved under the base name "My Org", and it is loaded from the full path whose file
  // name holds the blank.
  saved.Save(dir.Folder(), "My Org");

  POrganization loaded = LoadOrganizationFile(dir.File("My Org.txt"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Name, "My League");
  EXPECT_EQ(loaded->Rosters[2], TStrings{"Lee"});
  EXPECT_EQ(loaded->Referees, TStrings{"Herb"});
}

// A file that fails anywhere in the set gives no organization at all: the caller keeps its own.
TEST(OrganizationEditing, AFailedLoadGivesNoOrganization) {
  test::TempDir dir;
  // A missing file throws EFileError; it does not return an empty pointer.
  EXPECT_THROW(LoadOrganizationFile(dir.File("Missing.txt")), EFileError);

  TOrganization saved;
  saved.Acronym = "ABC";
  saved.Save(dir.Folder(), "ABC");
  // Overwriting the main file with two lines makes it too short. This raises EListError even
  // though the set's other files are present.
  WriteLines(dir.File("ABC.txt"), {"Name", "ABC"});
  EXPECT_THROW(LoadOrganizationFile(dir.File("ABC.txt")), EListError);
}

TEST(OrganizationEditing, SaveProblems) {
  struct Case {
    TStrings referees;
    std::string acronym, name;
    std::string problem;
  };
  const std::string semicolon = kSemicolonInNameText;
  // A name of blanks only counts as no name. A ';' in the name is a problem of its own. The last
  // case shows the order: referees, acronym, then name.
  const Case cases[] = {
      {{}, "ABC", "League", kNoRefereesText},
      {{"Herb"}, "", "League", kNoAcronymText},
      {{"Herb"}, "ABC", "", kNoNameText},
      {{"Herb"}, "ABC", "  ", kNoNameText},
      {{"Herb"}, "ABC", "League", ""},
      {{"Herb"}, "ABC", "Fight; League", semicolon},
      // Every problem is listed, one a line, in the order of the form.
      {{}, "ABC", "", std::string(kNoRefereesText) + "\n" + kNoNameText},
      {{}, "", ";", std::string(kNoRefereesText) + "\n" + kNoAcronymText + "\n" + semicolon},
  };
  for (const Case& c : cases) {
    TOrganization o;
    o.Referees = c.referees;
    o.Acronym = c.acronym;
    o.Name = c.name;
    EXPECT_EQ(OrganizationSaveProblem(o), c.problem) << c.acronym << "/" << c.name;
  }
}

TEST(OrganizationEditing, SavesTheSetUnderTheAcronym) {
  test::TempDir dir;
  TOrganization o;
  o.Acronym = "NEW";
  o.Referees = {"Herb"};
  // The returned path is the main file, named after the acronym; Name is empty here.
  EXPECT_EQ(SaveOrganizationSet(o, dir.Folder()), dir.File("NEW.txt"));
  EXPECT_TRUE(FileExists(dir.File("NEW.txt")));
  // Rosters go to Fighters/"<acronym> <class>.txt" and referees to RefList/"<acronym> Ref.txt",
  // one name a line.
  EXPECT_TRUE(FileExists(dir.File("Fighters/NEW BW.txt")));
  EXPECT_EQ(ReadLines(dir.File("RefList/NEW Ref.txt")), TStrings{"Herb"});
}

TEST(OrganizationEditing, LogoIsCopiedByteForByteAndReplacesTheOldOne) {
  test::TempDir dir;
  const std::string organizations = dir.Folder() + "Organizations/";
  // Organizations exists but Logos does not, so CopyLogo has to create it.
  ForceDirectories(organizations);  // no Logos folder yet
  // The explicit length keeps the embedded zero bytes, which the C-string constructor would cut at
  // the first one.
  const std::string bytes("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\r\n\x1A\xFF\xD9", 16);
  WriteBytes(dir.File("logo.jpg"), bytes);

  // The copy lands at Logos/<acronym>.jpg and the source file is left as it was.
  EXPECT_EQ(CopyLogo(dir.File("logo.jpg"), organizations, "ABC"), organizations + "Logos/ABC.jpg");
  EXPECT_EQ(ReadBytes(organizations + "Logos/ABC.jpg"), bytes);
  EXPECT_EQ(ReadBytes(dir.File("logo.jpg")), bytes);

  WriteBytes(dir.File("other.jpg"), "second");
  // A second copy under the same acronym overwrites the first.
  CopyLogo(dir.File("other.jpg"), organizations, "ABC");
  EXPECT_EQ(ReadBytes(organizations + "Logos/ABC.jpg"), "second");
}

TEST(OrganizationEditing, ALogoThatCannotBeCopiedLeavesTheOldOne) {
  test::TempDir dir;
  const std::string organizations = dir.Folder();
  WriteBytes(LogoPath(organizations, "ABC"), "old");
  WriteBytes(dir.File("logo.jpg"), "new");

  // A source that cannot be read throws and leaves the existing logo unchanged.
  EXPECT_THROW(CopyLogo(dir.File("missing.jpg"), organizations, "ABC"), EFileError);
  EXPECT_EQ(ReadBytes(LogoPath(organizations, "ABC")), "old");
  // The acronym becomes the file name: it must not lead out of the Logos folder.
  for (const char* acronym : {"", "..", "../ABC", "A/B"}) {
    EXPECT_THROW(CopyLogo(dir.File("logo.jpg"), organizations, acronym), EFileError) << acronym;
  }
  EXPECT_EQ(ReadBytes(LogoPath(organizations, "ABC")), "old");
  // Only the source logo sits among the folder's jpg files, so no refused acronym left a file
  // beside it.
  EXPECT_EQ(ListFolder(organizations, "jpg"), std::vector<std::string>{"logo.jpg"});
}

TEST(OrganizationEditing, ChampionTextsReadMissingLinesAsVacant) {
  struct Case {
    TStrings list;
    TChampionTexts texts;
  };
  // An empty list gives the default texts. Shorter lists are padded with empty titles, and a ninth
  // line is dropped.
  const Case cases[] = {
      {{}, {}},
      {{"A"}, {"A", "", "", "", "", "", "", ""}},
      {{"", "B", "", "", "", "", "C"}, {"", "B", "", "", "", "", "C", ""}},
      // A file's nine-line list: the ninth line is no class.
      {{"A", "", "", "", "", "", "", "H", "ninth"}, {"A", "", "", "", "", "", "", "H"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChampionTexts(c.list), c.texts) << c.list.size();
}

TEST(OrganizationEditing, ChampionsListHasEightLines) {
  const TStrings list = ChampionsList({"A", "", "", "", "", "", "", "H"});
  EXPECT_EQ(list, (TStrings{"A", "", "", "", "", "", "", "H"}));
  TOrganization o;
  // A nine-line list goes through ChampionTexts and comes back as eight lines. ChampionOf reads an
  // empty title as "Vacant".
  o.Champions = ChampionsList(ChampionTexts({"A", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(o.Champions.size(), 8u);
  EXPECT_EQ(o.ChampionOf(0), "A");
  EXPECT_EQ(o.ChampionOf(1), "Vacant");
}

TEST(OrganizationEditing, LogFileOfTheDay) {
  // tm_mon counts from 0, so 2 is March, and tm_year counts from 1900. The name is "log-", the
  // user, and the day as dd-mm-yyyy. The folder string is kept as given, "..", included.
  std::tm t{};
  t.tm_mday = 5;
  t.tm_mon = 2;
  t.tm_year = 2026 - 1900;
  EXPECT_EQ(EditorLogPath("/root/ZVK/../Log/", "Kelmark", t),
            "/root/ZVK/../Log/log-Kelmark05-03-2026.txt");
}

// The simulator reads every organization of its organizations folder by the listing's names
// without extension; a set the editor saved must be found that way, with everything it holds.
TEST(OrganizationEditing, ASavedSetIsFoundTheWayTheSimulatorReadsOrganizations) {
  test::WritableRoot root;
  // TApplicationUtils over the writable root supplies the OrganizationsDir that the simulator
  // reads.
  TApplicationUtils utils(root.program, nullptr, false);
  TOrganization o;
  o.Name = "Kelmark Test League";
  o.Acronym = "KTL";
  o.Rosters[0] = {"Bantam One", "Bantam Two"};
  o.Rosters[7] = {"Big One"};
  o.Champions = ChampionsList({"Bantam One", "", "", "", "", "", "", ""});
  o.Referees = {"Herb"};
  ASSERT_EQ(OrganizationSaveProblem(o), "");
  SaveOrganizationSet(o, utils.OrganizationsDir);

  std::vector<TOrganization> organizations;
  // Names are listed with ListTxtNames and loaded without their extension, exactly as the
  // simulator does.
  for (const std::string& name : TApplicationUtils::ListTxtNames(utils.OrganizationsDir)) {
    TOrganization read;
    read.Load(utils.OrganizationsDir, TApplicationUtils::NameWithoutExt(name));
    organizations.push_back(read);
  }
  // Exactly one set is found; the files the save wrote into subfolders are not listed as
  // organizations.
  ASSERT_EQ(organizations.size(), 1u);
  const TOrganization& found = organizations[0];
  EXPECT_EQ(found.Name, "Kelmark Test League");
  EXPECT_EQ(found.FighterCount(), 3);  // the explorer shows organizations of three or more
  EXPECT_EQ(found.ChampionOf(0), "Bantam One");
  EXPECT_EQ(found.ChampionOf(7), "Vacant");
  EXPECT_EQ(found.Referees, TStrings{"Herb"});
  // Equal ToLines shows that every line of the main file survives the round trip.
  EXPECT_EQ(found.ToLines(), o.ToLines());
}

}  // namespace
}  // namespace zvk
