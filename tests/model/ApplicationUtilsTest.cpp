/*
 * Tests TApplicationUtils: the folder tree built from the program folder, dice driven by a
 * scripted random source, chance and percentage arithmetic, grade and star lookups, file listings,
 * the 22-line Preferences.txt reader and writer, and the comment catalogue that ties each file to
 * a string-list field. Most tests construct with a trailing false so nothing loads, then call the
 * one load step they test. Construction with the defaults loads Weight.txt and throws if it is
 * absent. Each WritableRoot gives a test its own folder tree, so saves never touch the fixtures.
 */
#include "ApplicationUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "CommentFileNames.h"
#include "Errors.h"
#include "Numbers.h"
#include "Paths.h"
#include "ScriptedRandom.h"
#include "TextFile.h"
#include "TraceLog.h"
#include "WritableRoot.h"

namespace zvk {
namespace {

// ZVK is the program folder, and its sibling folders (Utils, EN-Comments and so on) sit one level
// up, as FolderTreeFromProgramFolder expects.
const std::string kRoot = std::string(ZVK_FIXTURES) + "/utils-root/";
const std::string kProgram = kRoot + "ZVK/";

using test::WritableRoot;

TEST(ApplicationUtilsTest, FolderTreeFromProgramFolder) {
  // The path has no trailing slash. AppPath gains one, and every other folder is reached through
  // "../" without being normalised. The default language EN gives the comments folder its name,
  // EN-Comments.
  TApplicationUtils utils("/data/ZVK", nullptr, false);
  EXPECT_EQ(utils.Language, "EN");
  const std::pair<const std::string*, const char*> folders[] = {
      {&utils.AppPath, "/data/ZVK/"},
      {&utils.FightersDir, "/data/ZVK/../Fighters/"},
      {&utils.UtilsDir, "/data/ZVK/../Utils/"},
      {&utils.RecordsDir, "/data/ZVK/../Records/"},
      {&utils.PicsDir, "/data/ZVK/../Pics/"},
      {&utils.CustomDir, "/data/ZVK/../Custom/"},
      {&utils.CommentsDir, "/data/ZVK/../EN-Comments/"},
      {&utils.LogDir, "/data/ZVK/../Log/"},
      {&utils.ImagesDir, "/data/ZVK/../Utils/Images/"},
      {&utils.RefereesDir, "/data/ZVK/../Referees/"},
      {&utils.OrganizationsDir, "/data/ZVK/../Organizations/"},
      {&utils.EventsDir, "/data/ZVK/../Organizations/Events/"},
  };
  for (const auto& [folder, expected] : folders)
    EXPECT_EQ(*folder, expected);
}

// ---- Dice ----

struct DiceCase {
  const char* name;
  // Takes the object because RandomnessRoll reads the Randomness field; the static rolls ignore
  // it.
  std::function<int(const TApplicationUtils&)> roll;
  std::vector<std::pair<int, int>> draws;  // value, expected n
  int expected;
};

TEST(ApplicationUtilsTest, DiceDrawWhatTheyShould) {
  using U = TApplicationUtils;
  // Traced from the expectations. BellRandom(n) averages five draws of Random(n) and truncates:
  // (0+9+9+9+9)/5 = 7. BellRandomReal first rounds half to even. UpperHalfRandom(n) is a draw of
  // Random(n div 2) plus n div 2 plus 1, so 10 and 11 both give 6..10. A negative argument makes
  // no draw and gives 0, while 0 still makes its draws.
  const std::vector<DiceCase> cases = {
      {"DieRoll low", [](const U&) { return U::DieRoll(); }, {{0, 10}}, 1},
      {"DieRoll high", [](const U&) { return U::DieRoll(); }, {{9, 10}}, 10},
      {"RandomnessRoll", [](const U& u) { return u.RandomnessRoll(); }, {{24, 25}}, 25},
      {"BellRandom(10)",
       [](const U&) { return U::BellRandom(10); },
       {{0, 10}, {9, 10}, {9, 10}, {9, 10}, {9, 10}},
       7},
      {"BellRandom(1)",
       [](const U&) { return U::BellRandom(1); },
       {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
       0},
      {"BellRandom(0)",
       [](const U&) { return U::BellRandom(0); },
       {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
       0},
      {"BellRandom(-1)", [](const U&) { return U::BellRandom(-1); }, {}, 0},
      // Round(2.5) = 2: the draws are Random(2).
      {"BellRandomReal(2.5)",
       [](const U&) { return U::BellRandomReal(2.5); },
       {{1, 2}, {1, 2}, {1, 2}, {0, 2}, {0, 2}},
       0},
      {"BellRandomReal(3.5)",
       [](const U&) { return U::BellRandomReal(3.5); },
       {{3, 4}, {3, 4}, {3, 4}, {3, 4}, {3, 4}},
       3},
      {"BellRandomReal(-0.1)", [](const U&) { return U::BellRandomReal(-0.1); }, {}, 0},
      {"UpperHalfRandom(10) low", [](const U&) { return U::UpperHalfRandom(10); }, {{0, 5}}, 6},
      {"UpperHalfRandom(10) high", [](const U&) { return U::UpperHalfRandom(10); }, {{4, 5}}, 10},
      {"UpperHalfRandom(11) high", [](const U&) { return U::UpperHalfRandom(11); }, {{4, 5}}, 10},
      {"UpperHalfRandom(1)", [](const U&) { return U::UpperHalfRandom(1); }, {{0, 0}}, 1},
      {"UpperHalfRandom(0)", [](const U&) { return U::UpperHalfRandom(0); }, {{0, 0}}, 1},
      {"UpperHalfRandom(-3)", [](const U&) { return U::UpperHalfRandom(-3); }, {}, 0},
      // 7.6: t = 7, h = 3, Round(0.6 + 3 + r + 1) for r in 0..2.
      {"UpperHalfRandomReal(7.6) low",
       [](const U&) { return U::UpperHalfRandomReal(7.6); },
       {{0, 3}},
       5},
      {"UpperHalfRandomReal(7.6) high",
       [](const U&) { return U::UpperHalfRandomReal(7.6); },
       {{2, 3}},
       7},
      {"UpperHalfRandomReal(1.5)",
       [](const U&) { return U::UpperHalfRandomReal(1.5); },
       {{0, 0}},
       2},
      {"UpperHalfRandomReal(-2)", [](const U&) { return U::UpperHalfRandomReal(-2); }, {}, 0},
  };
  TApplicationUtils utils("/data/ZVK", nullptr, false);
  // With Randomness 5, RandomnessRoll asks for a range of 25 and turns a draw of 24 into 25.
  utils.Randomness = 5;
  for (const DiceCase& c : cases) {
    test::ScriptedRandom random;
    // Each pair scripts one draw: the value returned and the range the roll must ask for. Finished
    // and Draws then check that the roll used every draw and no more.
    for (auto [value, n] : c.draws)
      random.Then(value, n);
    // Installs a fresh script for this case only, so draws left over from one case cannot reach
    // the next.
    TRandomScope scope(random);
    EXPECT_EQ(c.roll(utils), c.expected) << c.name;
    EXPECT_TRUE(random.Finished()) << c.name;
    EXPECT_EQ(random.Draws(), static_cast<int>(c.draws.size())) << c.name;
  }
}

// The defaults are KO 40, Sub 22 and Injury 22. Each frequency is added point for point: KO -20
// gives 20, Sub +20 gives 42, Injury -3 gives 19.
TEST(ApplicationUtilsTest, ChancesFollowTheFrequencies) {
  TApplicationUtils utils("/data/ZVK", nullptr, false);
  EXPECT_EQ(utils.KOChance(), 40);
  EXPECT_EQ(utils.SubChance(), 22);
  EXPECT_EQ(utils.InjuryChance(), 22);
  utils.KOFrequency = -20;
  utils.SubFrequency = 20;
  utils.InjuryFrequency = -3;
  EXPECT_EQ(utils.KOChance(), 20);
  EXPECT_EQ(utils.SubChance(), 42);
  EXPECT_EQ(utils.InjuryChance(), 19);
}

// ---- Arithmetic and texts ----

TEST(ApplicationUtilsTest, PercentagesRoundHalfToEven) {
  struct Case {
    double total, part;
    int expected;
  };
  // Percent(total, part) gives part as a share of total, rounded half to even: 1 of 8 = 12.5 gives
  // 12, 3 of 8 = 37.5 gives 38, 1 of 200 = 0.5 gives 0, and 3 of 200 = 1.5 gives 2. A total of
  // zero or below gives 0.
  const Case cases[] = {{0, 5, 0},  {-4, 1, 0},  {8, 1, 12},  {1, 8, 800}, {8, 3, 38},
                        {3, 1, 33}, {200, 1, 0}, {200, 3, 2}, {4, -1, -25}};
  for (const Case& c : cases) {
    EXPECT_EQ(TApplicationUtils::Percent(c.total, c.part), c.expected) << c.total << " " << c.part;
    // The integer form must agree with Percent on the same whole numbers, rounding included.
    EXPECT_EQ(TApplicationUtils::IntPercent(static_cast<int>(c.total), static_cast<int>(c.part)),
              c.expected)
        << c.total << " " << c.part;
  }
  // Fractional inputs work as well: 0.5 of 2.5 is exactly 20.
  EXPECT_EQ(TApplicationUtils::Percent(2.5, 0.5), 20);
}

TEST(ApplicationUtilsTest, ClampTestsMaxFirst) {
  struct Case {
    int value, max, min, expected;
  };
  // Max is tested first. When min is above max (3 and 8), 5 exceeds max and returns 3 though it is
  // below min; 1 is not above max, so it is raised to 8.
  const Case cases[] = {{15, 10, 1, 10}, {-2, 10, 1, 1}, {5, 10, 1, 5}, {10, 10, 1, 10},
                        {1, 10, 1, 1},   {5, 3, 8, 3},   {1, 3, 8, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(TApplicationUtils::Clamp(c.value, c.max, c.min), c.expected) << c.value;
}

TEST(ApplicationUtilsTest, YesNo) {
  EXPECT_EQ(TApplicationUtils::YesNo(true), "Yes");
  EXPECT_EQ(TApplicationUtils::YesNo(false), "No");
}

TEST(ApplicationUtilsTest, GradesAtTheirBoundaries) {
  struct Case {
    int value;
    const char* letter;
    int color;
  };
  // The letter bands are: up to 15 is D; 16-30 C-; 31-40 C; 41-50 C+; 51-60 B-; 61-70 B; 71-75 B+;
  // 76-80 A-; 81-90 A; 91-999 A+. Values below 0 or from 1000 on give D-. GradeColor gives red for
  // D, orange for the Cs and green for the Bs; every other letter, D- included, falls through to
  // light green.
  const Case cases[] = {
      {-1, "D-", kGradeLightGreen},   {0, "D", kGradeRed},          {15, "D", kGradeRed},
      {16, "C-", kGradeOrange},       {30, "C-", kGradeOrange},     {31, "C", kGradeOrange},
      {40, "C", kGradeOrange},        {41, "C+", kGradeOrange},     {50, "C+", kGradeOrange},
      {51, "B-", kGradeGreen},        {60, "B-", kGradeGreen},      {61, "B", kGradeGreen},
      {70, "B", kGradeGreen},         {71, "B+", kGradeGreen},      {75, "B+", kGradeGreen},
      {76, "A-", kGradeLightGreen},   {80, "A-", kGradeLightGreen}, {81, "A", kGradeLightGreen},
      {90, "A", kGradeLightGreen},    {91, "A+", kGradeLightGreen}, {999, "A+", kGradeLightGreen},
      {1000, "D-", kGradeLightGreen},
  };
  for (const Case& c : cases) {
    std::string letter = TApplicationUtils::GradeLetter(c.value);
    EXPECT_EQ(letter, c.letter) << c.value;
    EXPECT_EQ(TApplicationUtils::GradeColor(letter), c.color) << c.value;
  }
  // Pins the constants' values, so a change to any of them shows up here.
  EXPECT_EQ(kGradeRed, 0x0000FF);
  EXPECT_EQ(kGradeOrange, 0x0080FF);
  EXPECT_EQ(kGradeGreen, 0x008000);
  // The comparison is exact: another case is not a grade.
  EXPECT_EQ(TApplicationUtils::GradeColor("d"), kGradeLightGreen);
  EXPECT_EQ(TApplicationUtils::GradeColor("b+"), kGradeLightGreen);
}

TEST(ApplicationUtilsTest, StarPictures) {
  struct Case {
    double scale, value;
    const char* file;
  };
  // The value is first limited to the scale and then taken as a percentage p of it, with a zero
  // scale giving p = 0. p up to 5 gives 0Stars and 6-10 gives 0-5Stars. From 11 the picture steps
  // every ten: 71-80 gives 4Stars, 81-95 gives 4-5Stars and 96 or more gives 5Stars. For example,
  // 4.8 of 5 is 96 and gives 5Stars.
  const Case cases[] = {
      {10, 30, "5Stars.png"},    // the value is first limited to the scale
      {0, 5, "0Stars.png"},      // no scale: p = 0
      {500, 260, "3Stars.png"},  // p = 52
      {100, 5, "0Stars.png"},    {100, 6, "0-5Stars.png"},  {100, 10, "0-5Stars.png"},
      {100, 11, "1Stars.png"},   {100, 21, "1-5Stars.png"}, {100, 31, "2Stars.png"},
      {100, 41, "2-5Stars.png"}, {100, 51, "3Stars.png"},   {100, 61, "3-5Stars.png"},
      {100, 71, "4Stars.png"},   {100, 80, "4Stars.png"},   {100, 81, "4-5Stars.png"},
      {100, 95, "4-5Stars.png"}, {100, 96, "5Stars.png"},   {5, 4.8, "5Stars.png"},
      {5, 2.5, "2-5Stars.png"},  {100, -30, "0Stars.png"},
  };
  TApplicationUtils utils(kProgram, nullptr, false);
  for (const Case& c : cases) {
    EXPECT_EQ(TApplicationUtils::StarPictureFile(c.scale, c.value), c.file)
        << c.scale << " " << c.value;
    // StarPicture is StarPictureFile with ImagesDir in front.
    EXPECT_EQ(utils.StarPicture(c.scale, c.value), utils.ImagesDir + c.file);
  }
}

TEST(ApplicationUtilsTest, WeightClassNames) {
  TApplicationUtils utils(kProgram);
  // The fixture's Weight.txt gives eight classes, one per line, indexed from 0; any other index
  // throws EListError.
  ASSERT_EQ(utils.WeightClasses.size(), 8u);
  EXPECT_EQ(utils.WeightClassName(0), "Bantamweight");
  EXPECT_EQ(utils.WeightClassName(7), "Super Heavyweight");
  EXPECT_THROW(utils.WeightClassName(8), EListError);
  EXPECT_THROW(utils.WeightClassName(-1), EListError);
}

TEST(ApplicationUtilsTest, MissingWeightFileNamesTheFile) {
  WritableRoot root;
  try {
    // The default arguments load Weight.txt during construction, so the error comes from the
    // constructor itself.
    TApplicationUtils utils(root.program);
    FAIL() << "no error for a missing Weight.txt";
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find("Weight.txt"), std::string::npos) << e.what();
  }
  // Without loading, the object is there and the names fail by index.
  TApplicationUtils utils(root.program, nullptr, false);
  // The file is still missing, so an explicit load fails the same way and the list stays empty.
  EXPECT_THROW(utils.LoadWeightClasses(), EFileError);
  EXPECT_THROW(utils.WeightClassName(0), EListError);
}

// ---- Listings ----

TEST(ApplicationUtilsTest, ListingsHoldRegularFilesSortedWithoutCase) {
  TApplicationUtils utils(kProgram, nullptr, false);
  // Amber.QSS sorts before night.qss, so the sort ignores case, and both spellings of the
  // extension match.
  EXPECT_EQ(utils.SkinNames(), (TStrings{"Amber.QSS", "night.qss"}));
  std::string skins = utils.UtilsDir + "Skins/";
  EXPECT_EQ(TApplicationUtils::ListTxtNames(skins), TStrings{"readme.txt"});
  EXPECT_EQ(TApplicationUtils::ListTxtFiles(skins), TStrings{skins + "readme.txt"});
  // The folder is given without a trailing slash, yet the returned paths still carry the
  // separator.
  EXPECT_EQ(TApplicationUtils::ListTxtFiles(kRoot + "Utils"),
            (TStrings{kRoot + "Utils/Preferences.txt", kRoot + "Utils/Weight.txt"}));
  EXPECT_EQ(TApplicationUtils::ListFiles(skins, "QSS"), (TStrings{"Amber.QSS", "night.qss"}));
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(TApplicationUtils::ListTxtFiles(kRoot + "NoSuchFolder/").empty());
}

TEST(ApplicationUtilsTest, DeleteFilesRemovesOnlyThatExtension) {
  WritableRoot root;
  std::string log = root.Path("Log/");
  for (const char* name : {"log01-01-2024.txt", "logError01-01-2024 10-00.TXT", "keep.png"})
    WriteLines(log + name, {"x"});
  ForceDirectories(log + "old.txt");  // a folder is never deleted
  // The extension test ignores case, so the .TXT log goes too.
  TApplicationUtils::DeleteFiles("txt", log);
  // An empty extension lists every regular file, so the folder named old.txt is not listed.
  EXPECT_EQ(TApplicationUtils::ListFiles(log, ""), TStrings{"keep.png"});
  EXPECT_TRUE(DirectoryExists(log + "old.txt"));
  TApplicationUtils::DeleteFiles("txt", root.Path("Missing/"));  // nothing to do, no error
}

TEST(ApplicationUtilsTest, NameWithoutExt) {
  // The folder part is dropped at either kind of separator, and only the last extension is
  // removed. A dot in a folder name, as in dir.d, is not taken for an extension.
  const std::pair<const char*, const char*> cases[] = {
      {"/data/Organizations/Iron Circle.txt", "Iron Circle"},
      {"C:\\Data\\Organizations\\Pro.Fight.txt", "Pro.Fight"},
      {"plain", "plain"},
      {"/data/dir.d/noext", "noext"},
  };
  for (auto [path, name] : cases)
    EXPECT_EQ(TApplicationUtils::NameWithoutExt(path), name);
}

// ---- Preferences ----

TStrings DefaultPreferenceLines() {
  return {"",  "0", "0", "0", "-1", "-1", "0", "0", "",  "0", "0",
          "0", "0", "0", "0", "0",  "0",  "0", "0", "0", "0", "0"};
}

TEST(ApplicationUtilsTest, PreferencesDefaultsWithoutFile) {
  WritableRoot root;
  TApplicationUtils utils(root.program, nullptr, false);
  // With no file, the load keeps the defaults and throws nothing. Saving then creates the file
  // with them.
  utils.LoadPreferences();
  EXPECT_TRUE(utils.EnableMoral);
  EXPECT_TRUE(utils.ColorComments);
  EXPECT_FALSE(utils.QuickSim);
  EXPECT_EQ(utils.DefaultOrganization, "");
  EXPECT_EQ(utils.SkinName, "");
  EXPECT_EQ(utils.Randomness, 0);
  utils.SavePreferences();
  EXPECT_EQ(ReadLines(root.Path("Utils/Preferences.txt")), DefaultPreferenceLines());
}

TEST(ApplicationUtilsTest, PreferencesLoadAndRoundTrip) {
  TApplicationUtils fixture(kProgram, nullptr, false);
  fixture.LoadPreferences();
  EXPECT_EQ(fixture.DefaultOrganization, "Iron Circle");
  EXPECT_EQ(fixture.SimSpeed, 3);
  EXPECT_TRUE(fixture.QuickSim);
  EXPECT_FALSE(fixture.EnableMoral);
  EXPECT_EQ(fixture.SkinName, "night.theme");
  EXPECT_EQ(fixture.Randomness, 7);
  EXPECT_EQ(fixture.KOFrequency, -4);
  EXPECT_EQ(fixture.SubFrequency, 5);
  EXPECT_EQ(fixture.InjuryFrequency, 20);
  EXPECT_TRUE(fixture.MemoryManagement);

  // Saved elsewhere and read back, the 22 values come out as they went in.
  WritableRoot root;
  // Pointing UtilsDir elsewhere is enough to send the save to another folder; the fixture file
  // stays as it was.
  fixture.UtilsDir = root.Path("Utils/");
  fixture.SavePreferences();
  EXPECT_EQ(ReadLines(root.Path("Utils/Preferences.txt")),
            ReadLines(kRoot + "Utils/Preferences.txt"));
  // A second round trip through a fresh object catches a field that is written but never read.
  TApplicationUtils copy(root.program, nullptr, false);
  copy.LoadPreferences();
  copy.UtilsDir = root.Path("Again/");
  copy.SavePreferences();
  EXPECT_EQ(ReadLines(root.Path("Again/Preferences.txt")),
            ReadLines(kRoot + "Utils/Preferences.txt"));
}

// Each line feeds its own field and is written back at its own place: a round trip alone would
// not notice two lines swapped in both the reader and the writer.
TEST(ApplicationUtilsTest, PreferencesEachLineIsItsField) {
  using U = TApplicationUtils;
  struct Case {
    int line;
    const char* text;
    std::function<std::string(const U&)> field;
  };
  // Turn member pointers into readers that format each field as the file stores it, so every field
  // can be compared with a line's text.
  auto flag = [](bool U::*f) { return [f](const U& u) { return BoolToStr(u.*f); }; };
  auto number = [](int U::*f) { return [f](const U& u) { return IntToStr(u.*f); }; };
  auto text = [](std::string U::*f) { return [f](const U& u) { return u.*f; }; };
  const Case cases[] = {
      {0, "Iron Circle", text(&U::DefaultOrganization)},
      {1, "6", number(&U::SimSpeed)},
      {2, "-1", flag(&U::QuickSim)},
      {3, "-1", flag(&U::OldTimeAppearance)},
      {4, "0", flag(&U::EnableMoral)},
      {5, "0", flag(&U::ColorComments)},
      {6, "-1", flag(&U::ShowRecordsOnPBP)},
      {7, "-1", flag(&U::StartMaximized)},
      {8, "Amber.THEME", text(&U::SkinName)},
      {9, "-1", flag(&U::GenerateCardNames)},
      {10, "-1", flag(&U::SaveRecords)},
      {11, "-1", flag(&U::LineBreaksInPBP)},
      {12, "-1", flag(&U::DisableSkins)},
      {13, "11", number(&U::Randomness)},
      {14, "-7", number(&U::KOFrequency)},
      {15, "3", number(&U::SubFrequency)},
      {16, "-9", number(&U::InjuryFrequency)},
      {17, "-1", flag(&U::ShowRankingMods)},
      {18, "-1", flag(&U::TrainingStatus)},
      {19, "-1", flag(&U::StatsModifications)},
      {20, "-1", flag(&U::CapsLock)},
      {21, "-1", flag(&U::MemoryManagement)},
  };
  WritableRoot root;
  const std::string file = root.Path("Utils/Preferences.txt");
  for (const Case& c : cases) {
    TStrings lines = DefaultPreferenceLines();
    // A case whose text equalled the default could not show which field took it.
    ASSERT_NE(lines[c.line], c.text) << "line " << c.line;
    lines[c.line] = c.text;
    WriteLines(file, lines);
    TApplicationUtils utils(root.program, nullptr, false);
    utils.LoadPreferences();
    // Only this line's field moved away from its default.
    for (const Case& other : cases)
      EXPECT_EQ(other.field(utils),
                other.line == c.line ? c.text : DefaultPreferenceLines()[other.line])
          << "line " << c.line << " set, field of line " << other.line;
    utils.SavePreferences();
    // The saved file must match the written lines exactly, so the changed value goes back to the
    // same line.
    EXPECT_EQ(ReadLines(file), lines) << "line " << c.line;
  }
}

// Loading stops at the first bad line. Fields from earlier lines keep the values just read, and
// the bad line's own field keeps what it had. "False" is accepted as a flag, while "no" throws
// EConvertError.
TEST(ApplicationUtilsTest, PreferencesFailAtTheBadLineAfterTakingTheEarlierOnes) {
  WritableRoot root;
  TApplicationUtils utils(root.program, nullptr, false);
  TStrings lines = DefaultPreferenceLines();
  lines[0] = "Iron Circle";
  lines[2] = "-1";
  lines[4] = "False";
  WriteLines(root.Path("Utils/Preferences.txt"), lines);
  utils.LoadPreferences();
  EXPECT_FALSE(utils.EnableMoral);

  // Resets the fields, so the partial effect of the failing load shows against the defaults.
  utils.SetPreferenceDefaults();
  lines[4] = "no";
  WriteLines(root.Path("Utils/Preferences.txt"), lines);
  EXPECT_THROW(utils.LoadPreferences(), EConvertError);
  EXPECT_EQ(utils.DefaultOrganization, "Iron Circle");
  EXPECT_TRUE(utils.QuickSim);
  EXPECT_TRUE(utils.EnableMoral);  // line 4 itself was not taken

  // With 21 lines the file ends before the last flag, which throws EListError instead of leaving a
  // default.
  lines.resize(21);
  lines[4] = "-1";
  WriteLines(root.Path("Utils/Preferences.txt"), lines);
  EXPECT_THROW(utils.LoadPreferences(), EListError);

  // Both name the file and the line; so does the editors' reading of the skin lines.
  const std::string file = "\"" + ShownPath(root.Path("Utils/Preferences.txt")) + "\"";
  try {
    utils.LoadPreferences();
  } catch (const EListError& e) {
    EXPECT_EQ(std::string(e.what()),
              file + " ends after line 21; line 22 should hold True or False.");
  }
  lines = DefaultPreferenceLines();
  lines[12] = "maybe";
  WriteLines(root.Path("Utils/Preferences.txt"), lines);
  try {
    ReadSkinPreferences(root.Path("Utils/"));
    ADD_FAILURE() << "line 13 reads";
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), file + ", line 13 should hold True or False, not 'maybe'.");
  }
}

TEST(ApplicationUtilsTest, PreferencesOutOfRangeAreClamped) {
  struct Case {
    int line;
    const char* text;
    int TApplicationUtils::*field;
    int expected;
  };
  // The clamped ranges are SimSpeed 0..7, Randomness 0..20 and each frequency -20..20. An edge
  // value such as -20 passes unchanged.
  const Case cases[] = {
      {1, "9", &TApplicationUtils::SimSpeed, 7},
      {1, "-1", &TApplicationUtils::SimSpeed, 0},
      {13, "25", &TApplicationUtils::Randomness, 20},
      {13, "-20", &TApplicationUtils::Randomness, 0},
      {14, "-40", &TApplicationUtils::KOFrequency, -20},
      {15, "21", &TApplicationUtils::SubFrequency, 20},
      {16, "-23", &TApplicationUtils::InjuryFrequency, -20},
      {16, "-20", &TApplicationUtils::InjuryFrequency, -20},
  };
  WritableRoot root;
  for (const Case& c : cases) {
    TStrings lines = DefaultPreferenceLines();
    lines[c.line] = c.text;
    WriteLines(root.Path("Utils/Preferences.txt"), lines);
    TApplicationUtils utils(root.program, nullptr, false);
    utils.LoadPreferences();
    EXPECT_EQ(utils.*c.field, c.expected) << "line " << c.line << " = " << c.text;
  }
  // The chances stay positive at the extremes (the engine divides by them).
  TApplicationUtils utils(root.program, nullptr, false);
  // The file still holds the last case, InjuryFrequency -20, so InjuryChance is 22 - 20 = 2.
  utils.LoadPreferences();
  EXPECT_GT(utils.SubChance(), 0);
  EXPECT_GT(utils.InjuryChance(), 0);
}

TEST(ApplicationUtilsTest, EditorsReadTheSkinLines) {
  // ReadSkinPreferences reads only the skin lines, 8 (the name) and 12 (DisableSkins), without a
  // TApplicationUtils. ThemeFile is the name inside the Skins folder under the given Utils folder.
  TSkinPreferences fixture = ReadSkinPreferences(kRoot + "Utils/");
  EXPECT_TRUE(fixture.Found);
  EXPECT_FALSE(fixture.DisableSkins);
  EXPECT_EQ(fixture.SkinName, "night.theme");
  EXPECT_EQ(fixture.ThemeFile, kRoot + "Utils/Skins/night.theme");

  WritableRoot root;
  std::string utilsDir = root.Path("Utils/");
  EXPECT_FALSE(ReadSkinPreferences(utilsDir).Found);  // no file: no theme

  TStrings lines = DefaultPreferenceLines();
  lines[8] = "night.theme";
  lines[12] = "-1";
  WriteLines(utilsDir + "Preferences.txt", lines);
  TSkinPreferences off = ReadSkinPreferences(utilsDir);
  EXPECT_TRUE(off.Found);
  EXPECT_TRUE(off.DisableSkins);
  // With skins disabled, no theme file is given even though a name is set; Found still reports
  // that the file was read.
  EXPECT_EQ(off.ThemeFile, "");

  lines[8] = "";
  lines[12] = "0";
  WriteLines(utilsDir + "Preferences.txt", lines);
  EXPECT_EQ(ReadSkinPreferences(utilsDir).ThemeFile, "");  // skins on, but none named

  // Twelve lines end before DisableSkins, so Found is false instead of an error being thrown.
  lines.resize(12);
  WriteLines(utilsDir + "Preferences.txt", lines);
  EXPECT_FALSE(ReadSkinPreferences(utilsDir).Found);
}

// The skin name comes from a file anyone can edit: one that is no plain file name must not lead
// the theme look-up out of the skins folder.
TEST(ApplicationUtilsTest, ASkinNameThatIsNoFileNameGivesNoThemeAndATraceLine) {
  WritableRoot root;
  const std::string utilsDir = root.Path("Utils/");
  // Relative climbs, a bare "..", and separators of either kind all count as no plain file name.
  for (const char* name : {"../../../../etc/passwd", "..", "a\\b.theme", "x/night.theme"}) {
    SCOPED_TRACE(name);
    TStrings lines = DefaultPreferenceLines();
    lines[8] = name;
    WriteLines(utilsDir + "Preferences.txt", lines);
    TTraceLog log = TTraceLog::Editor();
    // Found stays true and only ThemeFile is left empty. The log gets exactly one tagged line;
    // without a log the result is the same.
    const TSkinPreferences skin = ReadSkinPreferences(utilsDir, &log);
    EXPECT_TRUE(skin.Found);
    EXPECT_EQ(skin.ThemeFile, "");
    ASSERT_EQ(log.LogLines.size(), 1u);
    EXPECT_NE(log.LogLines[0].find("[ReadSkinPreferences] no skin: "), std::string::npos);
    EXPECT_EQ(ReadSkinPreferences(utilsDir).ThemeFile, "");  // without a log as well
  }
}

// ---- Comment catalogue ----

// A comment folder with every catalogue file, each holding "<file> 1" and "<file> 2".
void WriteCatalogue(const std::string& folder, const std::string& skip = "") {
  // Writes every name from CommentFileNames except skip, each file with two lines that name it, so
  // a test can tell which file filled which list.
  for (const std::string& file : test::CommentFileNames())
    if (file != skip) WriteLines(folder + file, {file + " 1", file + " 2"});
}

TEST(ApplicationUtilsTest, CatalogueTableCoversEveryList) {
  const auto& files = TApplicationUtils::CommentFiles();
  // The table has more entries than there are file names or fields, so some entries share a file
  // or a field. FightOneSided, for instance, appears at index 133 (from OneSided.txt) and again at
  // the end (from its own file).
  EXPECT_EQ(files.size(), 168u);
  EXPECT_EQ(test::CommentFileNames().size(), 165u);
  EXPECT_STREQ(files.front().File, "Punch1.txt");
  EXPECT_STREQ(files[75].List, "FaceCutsStoppage");
  EXPECT_STREQ(files[75].File, "FaceCuts0.txt");
  EXPECT_STREQ(files[133].List, "FightOneSided");
  EXPECT_STREQ(files[133].File, "OneSided.txt");
  EXPECT_STREQ(files.back().File, "FightOneSided.txt");
  // Every list but the two exceptions is named after its file, and each field is one list.
  TApplicationUtils utils("/data/ZVK", nullptr, false);
  std::set<const TStrings*> fields;
  for (const auto& entry : files) {
    std::string list = entry.List;
    if (list != "FaceCutsStoppage" && list != "FightOneSided") {
      EXPECT_EQ(list + ".txt", entry.File);
    }
    // CommentList matches names by exact case and gives the field's address, or nullptr for an
    // unknown name such as "misc".
    EXPECT_EQ(utils.CommentList(list), &(utils.*entry.Field)) << list;
    fields.insert(&(utils.*entry.Field));
  }
  EXPECT_EQ(fields.size(), 165u);
  EXPECT_EQ(utils.CommentList("Misc"), &utils.Misc);
  EXPECT_EQ(utils.CommentList("misc"), nullptr);
}

TEST(ApplicationUtilsTest, CatalogueLoadsEveryFile) {
  WritableRoot root;
  WriteLines(root.Path("Utils/Weight.txt"), {"BW"});
  WriteCatalogue(root.Path("EN-Comments/"));
  TTraceLog log;
  // Passing a log makes construction load the catalogue too. With every file present, the log
  // stays empty.
  TApplicationUtils utils(root.program, &log);
  EXPECT_TRUE(log.LogLines.empty());
  EXPECT_EQ(utils.Punch1, (TStrings{"Punch1.txt 1", "Punch1.txt 2"}));
  // FaceCutsStoppage is read from FaceCuts0.txt, so the two lists match.
  EXPECT_EQ(utils.FaceCutsStoppage, utils.FaceCuts0);
  EXPECT_EQ(utils.FaceInjuries0, (TStrings{"FaceInjuries0.txt 1", "FaceInjuries0.txt 2"}));
  // FightOneSided is filled from OneSided.txt first and then from its own file, which is later in
  // the order, so its own lines end up in the list.
  EXPECT_EQ(utils.FightOneSided.front(), "FightOneSided.txt 1");
  EXPECT_EQ(utils.KneesOnGroundHead.back(), "KneesOnGroundHead.txt 2");
  EXPECT_EQ(utils.MiscLine(1), "Misc.txt 2");
  EXPECT_THROW(utils.MiscLine(2), EListError);
}

TEST(ApplicationUtilsTest, CatalogueWithOneFileMissing) {
  struct Case {
    const char* missing;
    TStrings TApplicationUtils::*emptyList;
  };
  const Case cases[] = {
      {"DoctorCheckCuts.txt", &TApplicationUtils::DoctorCheckCuts},
      {"Misc.txt", &TApplicationUtils::Misc},
      {"Punch1.txt", &TApplicationUtils::Punch1},
  };
  for (const Case& c : cases) {
    WritableRoot root;
    WriteLines(root.Path("Utils/Weight.txt"), {"BW"});
    WriteCatalogue(root.Path("EN-Comments/"), c.missing);
    TTraceLog log;
    TApplicationUtils utils(root.program, &log);
    // A missing file leaves only its own list empty. Loading goes on, and a single [LoadComments]
    // line names the file. Punch1.txt is the first entry, so that case shows the rest still loads.
    EXPECT_TRUE((utils.*c.emptyList).empty()) << c.missing;
    // The lists after it in the load order still load.
    EXPECT_EQ(utils.GroundKO.size(), 2u) << c.missing;
    EXPECT_EQ(utils.RearSub1.size(), 2u) << c.missing;
    EXPECT_EQ(utils.FightOneSided.size(), 2u) << c.missing;
    ASSERT_EQ(log.LogLines.size(), 1u) << c.missing;
    EXPECT_NE(log.LogLines[0].find("[LoadComments]"), std::string::npos);
    EXPECT_NE(log.LogLines[0].find(c.missing), std::string::npos) << log.LogLines[0];
  }
}

TEST(ApplicationUtilsTest, CatalogueReloadKeepsListsWhoseFileWentMissing) {
  WritableRoot root;
  std::string comments = root.Path("EN-Comments/");
  WriteLines(root.Path("Utils/Weight.txt"), {"BW"});
  WriteCatalogue(comments);
  TApplicationUtils utils(root.program);
  std::filesystem::remove(comments + "GroundKO.txt");
  std::filesystem::remove(comments + "FightOneSided.txt");
  WriteLines(comments + "Hurt.txt", {"new"});
  WriteLines(comments + "OneSided.txt", {"one sided"});
  // On a reload, a list whose file has vanished keeps its earlier lines instead of being cleared,
  // while files that are present replace their lists.
  utils.LoadComments();
  EXPECT_EQ(utils.GroundKO, (TStrings{"GroundKO.txt 1", "GroundKO.txt 2"}));
  EXPECT_EQ(utils.Hurt, TStrings{"new"});
  // Without its own file, FightOneSided ends with the lines of OneSided.txt.
  EXPECT_EQ(utils.FightOneSided, TStrings{"one sided"});
}

TEST(ApplicationUtilsTest, CatalogueFilesAreFoundWithoutCase) {
  WritableRoot root;
  // Both Weight.txt and the catalogue files are found whatever the case of their names.
  WriteLines(root.Path("Utils/weight.TXT"), {"BW"});
  WriteLines(root.Path("EN-Comments/misc.txt"), {"zero"});
  TApplicationUtils utils(root.program);
  EXPECT_EQ(utils.WeightClassName(0), "BW");
  EXPECT_EQ(utils.MiscLine(0), "zero");
}

}  // namespace
}  // namespace zvk
