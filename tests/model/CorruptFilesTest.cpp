// Broken copies of the shipped data files, fed to every reader of the model. A load either
// succeeds or raises one of the system's own errors (EZvkError: the conversion, index or file
// error the "Error" box shows); never a raw std:: exception, a crash, a sanitizer report or a
// hang, and it never writes to the file it reads. Each copy differs from a valid file by one
// change from the tables below, applied to every line in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "Errors.h"
#include "FightCard.h"
#include "Fighter.h"
#include "FighterListUtils.h"
#include "Numbers.h"
#include "Organization.h"
#include "Paths.h"
#include "RandomSource.h"
#include "RecordHistory.h"
#include "Referee.h"
#include "Strategy.h"
#include "TempDir.h"
#include "TextFile.h"
#include "TraceLog.h"

#include <sys/stat.h>

namespace zvk {
namespace {

const std::string kDataRoot = AsFolder(ZVK_DATA_ROOT);

// ---- What a load did ----

enum class TOutcome { Loaded, ListError, ConvertError, FileError, OtherError, Raw };

const char* OutcomeName(TOutcome o) {
  switch (o) {
    case TOutcome::Loaded:
      return "loaded";
    case TOutcome::ListError:
      return "EListError";
    case TOutcome::ConvertError:
      return "EConvertError";
    case TOutcome::FileError:
      return "EFileError";
    case TOutcome::OtherError:
      return "EZvkError";
    case TOutcome::Raw:
      break;
  }
  return "a raw exception";
}

struct TResult {
  TOutcome Outcome;
  std::string Text;  // what was loaded, or the error's message
};

// An error's message as a failure prints it: a message may quote a very long line.
std::string Short(const char* message) {
  std::string text(message);
  return text.size() > 300 ? text.substr(0, 300) + "..." : text;
}

// Runs a load that returns a summary of what it read. Anything thrown that is not one of the
// system's errors fails the test on the spot, naming the case.
TResult TryLoad(const std::function<std::string()>& load, const std::string& what) {
  try {
    return {TOutcome::Loaded, load()};
  } catch (const EListError& e) {
    return {TOutcome::ListError, Short(e.what())};
  } catch (const EConvertError& e) {
    return {TOutcome::ConvertError, Short(e.what())};
  } catch (const EFileError& e) {
    return {TOutcome::FileError, Short(e.what())};
  } catch (const EZvkError& e) {
    return {TOutcome::OtherError, Short(e.what())};
  } catch (const std::exception& e) {
    ADD_FAILURE() << what << ": " << typeid(e).name() << ": " << Short(e.what());
  } catch (...) {
    ADD_FAILURE() << what << ": an exception of no known kind";
  }
  return {TOutcome::Raw, {}};
}

// ---- The changes ----

// Values a line (or one field of a record line) is replaced by.
struct TValue {
  const char* Name;
  std::string Text;
};

const std::vector<TValue>& Values() {
  static const std::vector<TValue> kValues = {
      {"garbage", "#?x&garbage"},
      {"huge number", "99999999999999999999"},
      {"largest integer", "2147483647"},
      {"smallest integer", "-2147483648"},
      {"negative", "-7"},
      {"real with a point", "12.5"},
      {"empty", ""},
      {"binary bytes", std::string("\x01\x00\xff\x80\x7f\x1b", 6)},
      {"long line", std::string(100000, '7')},
  };
  return kValues;
}

std::string Join(const TStrings& lines, const std::string& end) {
  std::string out;
  for (const std::string& line : lines)
    out += line + end;
  return out;
}

std::string JoinFields(const TStrings& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i)
    out += (i ? ";" : "") + fields[i];
  return out;
}

// Changes to a record line beyond its values: the splitter drops empty fields, so every one of
// these shifts, loses or adds fields.
const std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>>&
RecordChanges() {
  static const std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>>
      kChanges = {
          {"extra ';' at the end", [](const std::string& l) { return l + ";;"; }},
          {"extra fields", [](const std::string& l) { return l + ";x;12;-1"; }},
          {"only ';'", [](const std::string&) { return std::string(";;;;;;"); }},
          {"last field missing",
           [](const std::string& l) {
             TStrings f = SplitFields(l);
             if (!f.empty()) f.pop_back();
             return JoinFields(f);
           }},
          {"first field missing",
           [](const std::string& l) {
             TStrings f = SplitFields(l);
             if (!f.empty()) f.erase(f.begin());
             return JoinFields(f);
           }},
          {"third field emptied",
           [](const std::string& l) {
             TStrings f = SplitFields(l);
             if (f.size() > 2) f[2].clear();
             return JoinFields(f);
           }},
      };
  return kChanges;
}

struct TVariant {
  std::string Name;
  std::string Bytes;
  int Lines = -1;               // the line count of a truncated copy, else -1
  bool SameAsOriginal = false;  // the same lines with other line ends: loads as the original
};

// The broken copies of a file. With sampledLines > 0 only that many leading lines are cut after
// and changed one by one: a plain list such as Misc.txt reads every line alike.
std::vector<TVariant> Variants(const std::string& original, size_t sampledLines = 0) {
  const TStrings lines = SplitLines(original);
  const size_t sampled = sampledLines > 0 ? std::min(sampledLines, lines.size()) : lines.size();
  std::vector<TVariant> out;
  out.push_back({"empty file", "", 0});
  for (size_t n = 1; n < sampled; ++n)
    out.push_back({"first " + std::to_string(n) + " lines",
                   Join({lines.begin(), lines.begin() + static_cast<long>(n)}, "\r\n"),
                   static_cast<int>(n)});
  out.push_back({"lone CR line ends", Join(lines, "\r"), -1, true});
  out.push_back({"LF line ends", Join(lines, "\n"), -1, true});
  std::string noFinalEnd = Join(lines, "\r\n");
  if (!noFinalEnd.empty()) noFinalEnd.resize(noFinalEnd.size() - 2);
  out.push_back({"no final line end", noFinalEnd, -1, true});
  std::string bytes;
  for (int c = 0; c < 256; ++c)
    bytes.push_back(static_cast<char>(c));
  out.push_back({"every byte value", bytes + bytes});
  out.push_back({"one very long line", std::string(1 << 20, 'x')});
  out.push_back({"byte-order mark", "\xEF\xBB\xBF" + Join(lines, "\r\n")});
  out.push_back({"NUL inside the first line", Join(lines, "\r\n").insert(1, 1, '\0')});

  bool recordLines = false;
  for (size_t i = 0; i < sampled; ++i) {
    for (const TValue& v : Values()) {
      TStrings changed = lines;
      changed[i] = v.Text;
      out.push_back({"line " + std::to_string(i) + " " + v.Name, Join(changed, "\r\n")});
    }
    if (lines[i].find(';') == std::string::npos) continue;
    for (const auto& [name, change] : RecordChanges()) {
      TStrings changed = lines;
      changed[i] = change(lines[i]);
      out.push_back({"line " + std::to_string(i) + " " + name, Join(changed, "\r\n")});
    }
    // Every field of the first record line takes every value (the other lines have the same
    // layout).
    if (recordLines) continue;
    recordLines = true;
    const TStrings fields = SplitFields(lines[i]);
    for (size_t f = 0; f < fields.size(); ++f)
      for (const TValue& v : Values()) {
        TStrings changedFields = fields;
        changedFields[f] = v.Text;
        TStrings changed = lines;
        changed[i] = JoinFields(changedFields);
        out.push_back({"line " + std::to_string(i) + " field " + std::to_string(f) + " " + v.Name,
                       Join(changed, "\r\n")});
      }
  }
  return out;
}

// ---- The readers ----

std::string Number(double v) {
  return FormatFloat("0.00", v);
}

// What a fighter holds after a load, his history and derived values included.
std::string Summary(TFighter& f) {
  std::string s = JoinLines(f.ToLines());
  for (TFightResult fight : f.History.Fights)
    s += fight.ToLine() + "|" + fight.Description() + "\n";
  s += f.History.RecordText() + " " + IntToStr(f.History.CurrentStreak()) + " " +
       IntToStr(f.History.LongestWinStreak()) + " " + IntToStr(f.History.TotalFightScore()) + " " +
       Number(f.History.AverageFightScore()) + " " + Number(f.RankingPoints()) + " " +
       Number(f.OverallPercent()) + " " + IntToStr(f.FightScore());
  // Dice and pools run on whatever the file held; their values are drawn, so they stay out.
  f.ComputePreparation();
  f.ComputePools();
  f.AttackRating();
  f.DefenseRating();
  f.DamageRating();
  f.InitiativeRating();
  f.FoulCheck();
  return s;
}

std::string PreferencesSummary(const TApplicationUtils& u) {
  std::string s = u.DefaultOrganization + "|" + u.SkinName;
  for (int v : {u.SimSpeed, u.Randomness, u.KOFrequency, u.SubFrequency, u.InjuryFrequency,
                u.KOChance(), u.SubChance(), u.InjuryChance(), u.RandomnessRoll()})
    s += " " + IntToStr(v);
  for (bool b :
       {u.QuickSim, u.OldTimeAppearance, u.EnableMoral, u.ColorComments, u.ShowRecordsOnPBP,
        u.StartMaximized, u.GenerateCardNames, u.SaveRecords, u.LineBreaksInPBP, u.DisableSkins,
        u.ShowRankingMods, u.TrainingStatus, u.StatsModifications, u.CapsLock, u.MemoryManagement})
    s += b ? "1" : "0";
  return s;
}

// A query that may raise the index error on a short list, as the lists it reads allow.
template <typename F>
std::string OrIndexError(F&& query) {
  try {
    return query();
  } catch (const EListError&) {
    return "(index error)";
  }
}

std::string Summary(TOrganization& o) {
  std::string s = JoinLines(o.ToLines());
  for (const TStrings& roster : o.Rosters)
    s += JoinLines(roster) + "|";
  s += JoinLines(o.Referees) + "|" + JoinLines(o.Champions) + "|" + JoinLines(o.KBChampions) + "|";
  for (const TOrganizationRecord& r : o.Records)
    s += TOrganization::RecordToLine(r) + "\n";
  s += Number(o.Hype()) + o.BestRegionText() + o.WorstRegionText() + IntToStr(o.FighterCount()) +
       (o.IsChampion("Colm Hennessy") ? "champion" : "");
  for (int k = -1; k <= 8; ++k)
    s += OrIndexError([&] { return o.ChampionOf(k); });
  s += o.RandomReferee();
  for (int region = 0; region <= 11; ++region)
    for (int event = 0; event <= 11; ++event)
      o.RegionHypeChange(region, event, 2.5, event % 2 == 0, event % 3 == 0);
  return s;
}

struct TReader {
  const char* Name;
  std::string Target;                   // the file broken, relative to the data root
  std::vector<std::string> Companions;  // other files the load reads, copied as they are
  int RequiredLines;    // a copy of fewer lines raises the index error; 0: any count loads
  size_t SampledLines;  // see Variants
  // Loads from a root laid out like the data root (its program folder is root + "ZVK/").
  std::function<std::string(const std::string& root)> Load;
};

std::vector<std::string> OrganizationSet(const std::string& base) {
  std::vector<std::string> files = {"Organizations/" + base + ".txt",
                                    "Organizations/RefList/" + base + " Ref.txt",
                                    "Organizations/Champions/" + base + " Champions.txt",
                                    "Organizations/Champions/" + base + " KBChampions.txt",
                                    "Organizations/Records/Records " + base + ".txt"};
  for (int k = 0; k < kWeightClassCount; ++k)
    files.push_back("Organizations/Fighters/" + TOrganization::RosterFileName(base, k));
  return files;
}

std::vector<std::string> Without(std::vector<std::string> files, const std::string& file) {
  std::erase(files, file);
  return files;
}

const std::vector<TReader>& Readers() {
  static const std::string kFighter = "Fighters/LW/Colm Hennessy.txt";
  static const std::string kHistory = "Records/Colm Hennessy.txt";
  static const std::vector<std::string> kMFL = OrganizationSet("MFL");
  const auto fighter = [](const std::string& root) {
    TFighter f;
    f.LoadFromFile(root + kFighter, root + "Records/");
    return Summary(f);
  };
  const auto organization = [](const std::string& root) {
    TOrganization o;
    o.Load(root + "Organizations/", "MFL");
    return Summary(o);
  };
  static const std::vector<TReader> kReaders = {
      {"fighter file", kFighter, {kHistory}, 54, 0, fighter},
      {"fighter's history", kHistory, {kFighter}, 0, 0, fighter},
      {"history file",
       kHistory,
       {},
       0,
       0,
       [](const std::string& root) {
         TRecordHistory h;
         h.LoadFromFile(root + kHistory);
         std::string s = h.RecordText();
         for (TFightResult fight : h.Fights)
           s += fight.ToLine() + "\n";
         return s + IntToStr(h.TotalFightScore()) + Number(h.AverageFightScore()) +
                Number(h.TotalRankingPoints()) + IntToStr(h.TitleDefenses());
       }},
      {"referee file",
       "Referees/The Referee.txt",
       {},
       8,
       0,
       [](const std::string& root) {
         TReferee r;
         r.LoadFromFile(root + "Referees/The Referee.txt");
         return r.Name + "|" + r.BeginQuote + "|" + IntToStr(r.TKOAwareness) +
                IntToStr(r.SubmissionAwareness) + IntToStr(r.Strictness) +
                IntToStr(r.StandUpTendency) + IntToStr(r.BreakClinchTendency) +
                IntToStr(TReferee::ClampRating(r.Professionalism));
       }},
      {"organization file", kMFL[0], Without(kMFL, kMFL[0]), 39, 0, organization},
      {"organization records file", kMFL[4], Without(kMFL, kMFL[4]), 0, 0, organization},
      {"champions list", kMFL[2], Without(kMFL, kMFL[2]), 0, 0, organization},
      {"referee list", kMFL[1], Without(kMFL, kMFL[1]), 0, 0, organization},
      {"roster", kMFL[5], Without(kMFL, kMFL[5]), 0, 0, organization},
      {"records file alone",
       kMFL[4],
       {},
       0,
       0,
       [](const std::string& root) {
         TOrganization o;
         o.Acronym = "MFL";
         o.LoadRecords(root + "Organizations/Records/");
         return Summary(o);
       }},
      {"card file",
       "Organizations/Events/MFL 48 - Embers Meridian Fighting League.txt",
       {},
       17,
       0,
       [](const std::string& root) {
         TFightCard c;
         c.LoadFromFile(root + "Organizations/Events/MFL 48 - Embers Meridian Fighting League.txt");
         std::string s = JoinLines(c.ToLines()) + JoinLines(c.BoutLines) + c.FileBaseName();
         // The economics of a stored card run on what its file held.
         c.OnPPV = true;
         c.ComputePPVBuys();
         c.ComputeAttendance();
         c.ComputeQuality();
         c.ComputeHypeChanges();
         return s;
       }},
      {"preferences",
       "Utils/Preferences.txt",
       {},
       22,
       0,
       [](const std::string& root) {
         TApplicationUtils u(root + "ZVK/", nullptr, false);
         u.LoadPreferences();
         const TSkinPreferences skin = ReadSkinPreferences(u.UtilsDir);
         return PreferencesSummary(u) + "|" + skin.ThemeFile;
       }},
      {"weight classes",
       "Utils/Weight.txt",
       {},
       0,
       0,
       [](const std::string& root) {
         TApplicationUtils u(root + "ZVK/", nullptr, false);
         u.LoadWeightClasses();
         std::string s;
         for (int k = -1; k <= 8; ++k)
           s += OrIndexError([&] { return u.WeightClassName(k); }) + "|";
         return s;
       }},
      {"comment catalogue (Misc.txt)",
       "EN-Comments/Misc.txt",
       {"EN-Comments/Punch1.txt", "EN-Comments/FaceInjuries0.txt"},
       0,
       3,
       [](const std::string& root) {
         // Every other list is missing: the catalogue reports each and loads the rest.
         TTraceLog log;
         TApplicationUtils u(root + "ZVK/", &log, false);
         u.LoadComments();
         std::string s = JoinLines(u.Punch1) + JoinLines(u.FaceInjuries0);
         for (int k = -1; k <= 125; ++k)
           s += OrIndexError([&] { return u.MiscLine(k); }) + "|";
         return s;
       }},
  };
  return kReaders;
}

class CorruptFiles : public ::testing::TestWithParam<size_t> {
 protected:
  CorruptFiles() : scope_(dice_) {}

  // A fixed seed, so the summaries of two copies compare equal when they hold the same data.
  TSeededRandom dice_{7};
  TRandomScope scope_;
};

TEST_P(CorruptFiles, EveryBrokenCopyLoadsOrRaisesTheSystemsError) {
  const TReader& reader = Readers()[GetParam()];
  test::TempDir dir;
  const std::string root = dir.Folder();
  ForceDirectories(root + "ZVK");
  for (const std::string& file : reader.Companions)
    WriteBytes(root + file, ReadBytes(kDataRoot + file));
  const std::string original = ReadBytes(kDataRoot + reader.Target);
  const std::string target = root + reader.Target;

  WriteBytes(target, original);
  dice_.Seed(7);
  const TResult valid = TryLoad([&] { return reader.Load(root); }, "the shipped file");
  ASSERT_EQ(valid.Outcome, TOutcome::Loaded) << valid.Text;

  int loaded = 0, raised = 0;
  for (const TVariant& variant : Variants(original, reader.SampledLines)) {
    const std::string what = std::string(reader.Name) + ", " + variant.Name;
    WriteBytes(target, variant.Bytes);
    dice_.Seed(7);
    const TResult result = TryLoad([&] { return reader.Load(root); }, what);
    (result.Outcome == TOutcome::Loaded ? loaded : raised) += 1;
    // Reading never writes: the file is as the user left it, broken or not.
    EXPECT_EQ(ReadBytes(target), variant.Bytes) << what;
    if (variant.SameAsOriginal) {
      EXPECT_EQ(result.Outcome, TOutcome::Loaded) << what << ": " << result.Text;
      EXPECT_EQ(result.Text, valid.Text) << what;
    }
    if (variant.Lines >= 0 && variant.Lines < reader.RequiredLines) {
      EXPECT_EQ(result.Outcome, TOutcome::ListError)
          << what << ": " << OutcomeName(result.Outcome) << " " << result.Text;
    }
    if (result.Outcome != TOutcome::Loaded) {
      EXPECT_FALSE(result.Text.empty()) << what << ": an error without a message";
    }
  }
  // Both kinds occur for every reader with numbers in its file; a table that stopped changing
  // anything would show here.
  EXPECT_GT(loaded, 0);
  if (reader.RequiredLines > 0) {
    EXPECT_GT(raised, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, CorruptFiles, ::testing::Range<size_t>(0, Readers().size()),
                         [](const ::testing::TestParamInfo<size_t>& testInfo) {
                           std::string name;
                           for (char c : std::string(Readers()[testInfo.param].Name))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

// A fighter's history is named after him: a name that cannot be a file name (too long for the
// file system, or holding a separator or a control character) names no history file, so the
// fighter loads without one, as with any missing history, and no other file is read for it.
TEST(CorruptFighterFile, NameThatCannotNameAFileLoadsWithoutHistory) {
  test::TempDir dir;
  const std::string root = dir.Folder();
  WriteBytes(root + "Records/Colm Hennessy.txt",
             ReadBytes(kDataRoot + "Records/Colm Hennessy.txt"));
  TStrings lines = SplitLines(ReadBytes(kDataRoot + "Fighters/LW/Colm Hennessy.txt"));
  for (const std::string& name : {std::string(300, 'n'), std::string(100000, 'n'),
                                  std::string("x/../Colm Hennessy"), std::string("tab\tname")}) {
    lines[1] = name;
    WriteLines(root + "Fighter.txt", lines);
    TFighter f;
    const TResult result = TryLoad(
        [&] {
          f.LoadFromFile(root + "Fighter.txt", root + "Records/");
          return std::string();
        },
        name.substr(0, 40));
    EXPECT_EQ(result.Outcome, TOutcome::Loaded) << name.substr(0, 40) << ": " << result.Text;
    EXPECT_EQ(f.Name, name);
    EXPECT_EQ(f.History.Count(), 0) << name.substr(0, 40);
  }
}

// A file far larger than any data file (here a sparse one that takes no disk) is refused with the
// file error before its size is asked of memory: an allocation of its size could only fail, and
// under the sanitizers end the program.
TEST(CorruptFileSize, AFileFarLargerThanAnyDataFileRaisesTheFileError) {
  test::TempDir dir;
  const std::string path = dir.File("Huge.txt");
  WriteBytes(path, ReadBytes(kDataRoot + "Referees/The Referee.txt"));
  std::error_code ec;
  std::filesystem::resize_file(path, std::uintmax_t{1} << 40, ec);
  if (ec) GTEST_SKIP() << "no sparse file here: " << ec.message();
  const std::vector<std::pair<const char*, std::function<void()>>> loads = {
      {"ReadLines", [&] { ReadLines(path); }},
      {"fighter", [&] { TFighter().LoadFromFile(path, dir.Folder()); }},
      {"history", [&] { TRecordHistory().LoadFromFile(path); }},
      {"referee", [&] { TReferee().LoadFromFile(path); }},
      {"card", [&] { TFightCard().LoadFromFile(path); }},
  };
  for (const auto& [name, load] : loads) {
    const TResult result = TryLoad(
        [&] {
          load();
          return std::string();
        },
        name);
    EXPECT_EQ(result.Outcome, TOutcome::FileError) << name << ": " << result.Text;
  }
}

// Something that is no file stands where a data file should: a named pipe would block a reader
// for ever (nobody writes to it), a folder named like a history is no history. The readers raise
// the file error at once for the pipe, and take the folder for a missing file where a missing
// file is allowed.
TEST(CorruptFileKind, PipesAndFoldersInPlaceOfDataFiles) {
  test::TempDir dir;
  const std::string fighter = dir.File("Fighters/Ann Pipe.txt");
  TStrings lines = SplitLines(ReadBytes(kDataRoot + "Fighters/LW/Colm Hennessy.txt"));
  lines[1] = "Ann Pipe";
  WriteLines(fighter, lines);
  ForceDirectories(dir.File("Records"));
  ASSERT_EQ(::mkfifo(dir.File("Records/Ann Pipe.txt").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(dir.File("Pipe.txt").c_str(), 0600), 0);
  ForceDirectories(dir.File("Records/Folder.txt"));

  struct TCase {
    const char* Name;
    std::function<void()> Load;
    TOutcome Outcome;
    const char* Says;  // part of the error's message
  };
  const std::vector<TCase> cases = {
      {"a pipe as a referee", [&] { TReferee().LoadFromFile(dir.File("Pipe.txt")); },
       TOutcome::FileError, "It is a named pipe, not a file."},
      {"a pipe as a fighter", [&] { TFighter().LoadFromFile(dir.File("Pipe.txt"), dir.Folder()); },
       TOutcome::FileError, "It is a named pipe, not a file."},
      {"a pipe as his history", [&] { TFighter().LoadFromFile(fighter, dir.File("Records/")); },
       TOutcome::FileError, "It is a named pipe, not a file."},
      {"a folder as a history",
       [&] { TRecordHistory().LoadFromFile(dir.File("Records/Folder.txt")); }, TOutcome::Loaded,
       ""},
      {"a folder as a card", [&] { TFightCard().LoadFromFile(dir.File("Records/Folder.txt")); },
       TOutcome::FileError, "Is a directory"},
  };
  for (const TCase& c : cases) {
    const TResult result = TryLoad(
        [&] {
          c.Load();
          return std::string();
        },
        c.Name);
    EXPECT_EQ(result.Outcome, c.Outcome) << c.Name << ": " << result.Text;
    EXPECT_NE(result.Text.find(c.Says), std::string::npos) << c.Name << ": " << result.Text;
  }
}

// ---- Values at the integer limits ----

// Any int a file holds reaches the sums built from it: they neither overflow nor wrap round.
TEST(CorruptValues, StrategyTotalsAreTheTrueSumsHeldToAnInt) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct TCase {
    int Values[4];
    int Total;
    bool Complete;
  };
  const TCase cases[] = {
      {{40, 30, 20, 10}, 100, true},
      {{kMax, kMax, kMin, kMin + 102}, 100, true},
      {{kMax, kMax, 2, 100}, kMax, false},  // wrapped round, this would read 100
      {{kMin, kMin, 0, 100}, kMin, false},
  };
  for (const TCase& c : cases) {
    TStrategy st;
    st.Punching = st.CPunching = st.Sub = c.Values[0];
    st.Kicking = st.CKnees = st.GnP = c.Values[1];
    st.Takedowns = st.CTakedowns = st.Positioning = c.Values[2];
    st.Clinching = st.AvoidClinch = st.LnP = c.Values[3];
    EXPECT_EQ(st.StandingTotal(), c.Total) << c.Values[0] << " " << c.Values[3];
    EXPECT_EQ(st.ClinchTotal(), c.Total);
    EXPECT_EQ(st.GroundTotal(), c.Total);
    EXPECT_EQ(st.StandingComplete(), c.Complete);
    EXPECT_EQ(st.ClinchComplete(), c.Complete);
    EXPECT_EQ(st.GroundComplete(), c.Complete);
  }
}

TEST(CorruptValues, FightDurationOfRoundsOfAnyLengthIsHeldToAnInt) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct TCase {
    int First, Later, Round, Seconds;
    int Duration;
  };
  const TCase cases[] = {
      {5, 5, 3, 10, 610},
      {kMax, 5, 2, 10, kMax},
      {5, kMax, 3, 0, kMax},
      {5, 5, kMax, 59, kMax},
      {-kMax, 5, 2, 0, std::numeric_limits<int>::min()},
  };
  for (const TCase& c : cases) {
    TBout bout;
    bout.Organization->MinsFirstRound = c.First;
    bout.Organization->MinsRounds = c.Later;
    bout.Round = c.Round;
    bout.Seconds = c.Seconds;
    EXPECT_EQ(bout.FightDuration(), c.Duration) << c.First << " " << c.Later << " " << c.Round;
    bout.Fighter1->WeightClass = kMax;
    bout.Fighter2->WeightClass = std::numeric_limits<int>::min();
    bout.Fighter1->AddRoundScoreInt(1, 10, true);
    bout.Fighter2->AddRoundScoreInt(1, 7, true);
    bout.UpdateRating();
    EXPECT_GE(bout.Rating, 0.0);
  }
}

// ---- The pools ----

// A class folder of broken fighter files beside good ones: the full load lists every file that
// raised and keeps every fighter that loaded, and the pools' picks and orders run over whatever
// values the loaded files held.
TEST(CorruptFighterPools, FullLoadSkipsBrokenFilesAndThePicksRunOverWhatLoaded) {
  test::TempDir dir;
  const std::string root = dir.Folder();
  ForceDirectories(root + "ZVK");
  TApplicationUtils utils(root + "ZVK/", nullptr, false);
  const std::string original = ReadBytes(kDataRoot + "Fighters/LW/Colm Hennessy.txt");
  WriteBytes(root + "Records/Colm Hennessy.txt",
             ReadBytes(kDataRoot + "Records/Colm Hennessy.txt"));
  const std::vector<TVariant> variants = Variants(original);
  for (size_t i = 0; i < variants.size(); ++i)
    WriteBytes(root + "Fighters/LW/Copy " + std::to_string(1000 + i) + ".txt", variants[i].Bytes);
  WriteBytes(root + "Fighters/LW/Colm Hennessy.txt", original);

  TSeededRandom dice(11);
  TRandomScope scope(dice);
  TTraceLog log;
  TFighterListUtils pools(utils, &log, false);
  const TResult load = TryLoad(
      [&] {
        pools.loadFighters();
        return std::string();
      },
      "loadFighters");
  ASSERT_EQ(load.Outcome, TOutcome::Loaded) << load.Text;
  const size_t kept = pools.ClassLists[2].size();
  EXPECT_EQ(kept + pools.IncompatibleFiles.size(), variants.size() + 1);
  EXPECT_GT(kept, 1u);
  EXPECT_FALSE(pools.IncompatibleFiles.empty());
  EXPECT_NE(pools.FindFighter("Colm Hennessy", 2), nullptr);

  TOrganization mfl;
  ASSERT_EQ(TryLoad(
                [&] {
                  mfl.Load(kDataRoot + "Organizations/", "MFL");
                  return std::string();
                },
                "the shipped MFL")
                .Outcome,
            TOutcome::Loaded);
  const TResult picks = TryLoad(
      [&] {
        std::string s;
        for (const PFighter& f : pools.RankedClass(2))
          s += f->Name.substr(0, 20) + "|";
        for (const PFighter& f : pools.FavouriteFighters(mfl))
          s += f->Name.substr(0, 20) + "|";
        for (int k = 0; k < 20; ++k) {
          s += pools.RandomPair().first->Name.substr(0, 20);
          s += pools.RandomPairSameClass().second->Name.substr(0, 20);
          s += pools.RandomPairInClass(2).first->Name.substr(0, 20);
        }
        return s;
      },
      "the picks");
  EXPECT_EQ(picks.Outcome, TOutcome::Loaded) << picks.Text;
}

// Roster names come from a hand-editable file: a name that cannot be a file name, that names a
// broken file or no file at all loads nobody or raises the system's error.
TEST(CorruptFighterPools, RosterNamesLoadOrRaiseTheSystemsError) {
  test::TempDir dir;
  const std::string root = dir.Folder();
  ForceDirectories(root + "ZVK");
  TApplicationUtils utils(root + "ZVK/", nullptr, false);
  const std::string original = ReadBytes(kDataRoot + "Fighters/LW/Colm Hennessy.txt");
  WriteBytes(root + "Fighters/LW/Colm Hennessy.txt", original);
  WriteBytes(root + "Fighters/LW/Broken.txt", original.substr(0, original.size() / 2));
  TFighterListUtils pools(utils, nullptr, false);

  struct TCase {
    const char* Name;
    TStrings Roster;
    bool Raises;
  };
  const std::vector<TCase> cases = {
      {"good and missing", {"Colm Hennessy", "Nobody Here", "colm hennessy"}, false},
      {"not file names", {"", ".", "..", "../LW/Colm Hennessy", "a\\b", "tab\tname"}, false},
      {"binary bytes", {std::string("\x01\x00\xff", 3), "\xff\xfe"}, false},
      {"very long name", {std::string(100000, 'n')}, false},
      {"broken file", {"Colm Hennessy", "Broken"}, true},
  };
  for (const TCase& c : cases) {
    pools.ClassLists[2].clear();
    const TResult result = TryLoad(
        [&] {
          pools.LoadClassFromNames(c.Roster, 2);
          return std::string();
        },
        c.Name);
    if (c.Raises) {
      EXPECT_NE(result.Outcome, TOutcome::Loaded) << c.Name;
    } else {
      EXPECT_EQ(result.Outcome, TOutcome::Loaded) << c.Name << ": " << result.Text;
    }
    for (const PFighter& f : pools.ClassLists[2])
      EXPECT_EQ(f->Name, "Colm Hennessy") << c.Name;
  }
}

}  // namespace
}  // namespace zvk
