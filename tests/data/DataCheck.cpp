/*
 * Checks a data root for faults that would show in the programs, in three passes: the commentary
 * folder, the utilities folder and the world of referees, fighters, histories, organizations,
 * stored cards and preferences. Each pass is a class whose Run calls its checks in a fixed order
 * and appends "file: what" or "file:line: what" strings to one TProblems list through TReport.
 * Later checks of a pass look names up in maps that earlier checks fill, so the order inside each
 * Run matters. FindMacros splits a text into macro uses for every pass, and CheckDataRoot joins
 * the three lists: comments, utilities, then world.
 */
#include "DataCheck.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <set>
#include <string>

#include "ApplicationUtils.h"
#include "CommentFileNames.h"
#include "CommentRequirements.h"
#include "Errors.h"
#include "FightCard.h"
#include "Fighter.h"
#include "FighterListUtils.h"
#include "MessageRequirements.h"
#include "MoveListRequirements.h"
#include "Numbers.h"
#include "Organization.h"
#include "Paths.h"
#include "Referee.h"
#include "SplitStrings.h"
#include "TextFile.h"
#include "TextUtils.h"

namespace zvk::test {

namespace {

// The number of weight classes; every per-class loop and every "one line per class" bound below
// stops at it.
constexpr int kClassCount = TFighterListUtils::ClassCount;
// The text a Misc.txt line holds when nothing reads it; CheckMisc compares trimmed lines against
// it, so a read line that still holds it is reported as a placeholder.
constexpr const char* kUnusedMiscLine = "(unused)";

// Collects problems as "file: what" or "file:line: what", the line counted from 1 as editors
// show it.
class TReport {
 public:
  // Keeps a reference to the caller's list, not a copy, so each problem lands directly in the list
  // that RunCheck returns; the list must outlive the report.
  explicit TReport(TProblems& out) : out_(out) {}
  void File(const std::string& file, const std::string& what) {
    out_.push_back(file + ": " + what);
  }
  // Takes the 0-based index a loop counts and writes it 1-based: index 0 of "Utils/venues.txt"
  // with "x" gives "Utils/venues.txt:1: x".
  void Line(const std::string& file, size_t index, const std::string& what) {
    out_.push_back(file + ":" + std::to_string(index + 1) + ": " + what);
  }

 private:
  TProblems& out_;
};

// Puts a value between single quotes inside a message, so that blanks at its ends stay visible.
std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Gives the exception's text as a std::string so that it joins message strings with '+'.
std::string What(const std::exception& e) {
  return e.what();
}

// The ';' fields of a line with the empty ones kept, so a check can say which field is empty
// (the programs' splitter drops it and moves every later field up).
TStrings RawFields(std::string_view line) {
  // Example: "a;;b" gives {"a", "", "b"}, "a;" gives {"a", ""}, and an empty line gives one empty
  // field. The count is always the number of ';' plus one.
  TStrings fields;
  size_t start = 0;
  for (;;) {
    const size_t end = line.find(';', start);
    // When no ';' is left, end is npos and substr takes the rest of the line as the last field.
    fields.emplace_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

// True for an empty text and for one of only the blanks that Trim removes.
bool IsBlank(std::string_view text) {
  return Trim(text).empty();
}

// The first bytes that read as a UTF-8 sequence: the files are Windows-1252, where such a pair
// shows as two wrong letters.
bool HoldsUtf8(std::string_view text) {
  // Each byte in 0xC2..0xF4 is tried as a lead. Its run of following bytes (1, 2 or 3) must all
  // lie in 0x80..0xBF: "caf" followed by 0xC3 0xA9 matches at the 0xC3. A lone accented byte
  // followed by plain letters fails the continuation test and passes.
  for (size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t follow = lead >= 0xC2 && lead <= 0xDF   ? 1
                          : lead >= 0xE0 && lead <= 0xEF ? 2
                          : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                         : 0;
    // A lead whose following bytes would run past the end is skipped, so a sequence cut off at the
    // end of a line is not reported.
    if (follow == 0 || i + follow >= text.size()) continue;
    bool sequence = true;
    for (size_t k = 1; k <= follow; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      sequence = sequence && next >= 0x80 && next <= 0xBF;
    }
    // Returns at the first sequence found; one is enough for the report.
    if (sequence) return true;
  }
  return false;
}

void CheckEncoding(TReport& report, const std::string& file, const TStrings& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (HoldsUtf8(lines[i])) {
      report.Line(file, i, "holds UTF-8 text; the data files are Windows-1252");
      return;  // one report per file is enough to find the editor that wrote it
    }
  }
}

// Matches the whole token exactly, so "%param1" is not found in a line that uses only "%param12".
bool UsesMacro(const std::vector<TMacroUse>& uses, std::string_view macro) {
  return std::any_of(uses.begin(), uses.end(),
                     [&](const TMacroUse& use) { return use.Token == macro; });
}

// Returns 0 when no parameter is used. Gaps do not matter: a line with %param1 and %param3 gives
// 3.
int HighestParam(const std::vector<TMacroUse>& uses) {
  int highest = 0;
  for (const TMacroUse& use : uses)
    highest = std::max(highest, use.Param);
  return highest;
}

// 0 gives "no parameters", 1 gives "only 1 parameter", 3 gives "only 3 parameters".
std::string ParamsText(int passed) {
  if (passed == 0) return "no parameters";
  return "only " + std::to_string(passed) + (passed == 1 ? " parameter" : " parameters");
}

// A file of the data root read whole, or nothing (and a problem) when it is missing.
bool ReadRequired(TReport& report, const std::string& root, const std::string& folder,
                  const std::string& name, TStrings& lines) {
  // The name reported is relative to the root ("EN-Comments/Misc.txt"), while the path read is
  // whatever FindDataFile resolves inside root/folder.
  const std::string file = folder + name;
  const std::string path = FindDataFile(JoinPath(root, folder), name);
  if (!FileExists(path)) {
    report.File(file, "missing");
    return false;
  }
  // A read failure becomes a problem instead of an exception, so one bad file does not stop the
  // other checks.
  try {
    lines = ReadLines(path);
  } catch (const std::exception& e) {
    report.File(file, "cannot be read: " + What(e));
    return false;
  }
  return true;
}

// ASCII letters only: accented Windows-1252 bytes count as non-letters, so they act as word
// boundaries in FindWord.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Where a word or phrase of lower-case text starts at a word boundary at or after `from`, or npos.
// With `stem` the phrase may go on ("block" finds "blocks" and "blocked"); otherwise only a
// plural 's' may follow.
size_t FindWord(std::string_view text, std::string_view phrase, size_t from = 0,
                bool stem = false) {
  // Trace without stem: "blocks it" with "block" gives 0, because the plural 's' is stepped over
  // and a blank follows. "blocked" is refused, because 'e' is a letter. "unblock" is refused,
  // because 'n' stands before it.
  for (size_t at = text.find(phrase, from); at != std::string_view::npos;
       at = text.find(phrase, at + 1)) {
    if (at > 0 && IsLetter(text[at - 1])) continue;
    size_t end = at + phrase.size();
    // Only one trailing 's' is allowed, so "blockss" is refused.
    if (!stem && end < text.size() && text[end] == 's') ++end;
    if (stem || end >= text.size() || !IsLetter(text[end])) return at;
  }
  return std::string_view::npos;
}

// ASCII-only lowering, matching IsLetter; other bytes stay as they are.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// A line as a reader compares two of them: lower case, blanks trimmed.
std::string Normalized(std::string_view text) {
  return Lower(Trim(text));
}

// "a" or "an" written before a macro whose value may start with any sound (a foul's name, a
// count, a hold, a head part): "a eye poke", "a 8-fight streak". The site macros always read
// "cage", "ring", "fence" or "ropes".
bool HasFixedArticle(std::string_view text, const std::vector<TMacroUse>& uses) {
  // Lowers the line and every token so that "A %a1" and "an %HoldSite" are both caught. With stem
  // set, the article and macro may be followed by anything, so "a %a1's" counts. The boundary rule
  // of FindWord still refuses "ha %a1".
  const std::string lower = Lower(text);
  for (const TMacroUse& use : uses) {
    // The site macros are skipped because their values all take the same article.
    if (use.Token == "%site" || use.Token == "%holdSite" || use.Token == "%HoldSite") continue;
    // Both articles are tried for every macro use, including unknown tokens and %param tokens.
    for (std::string_view article : {std::string_view("a "), std::string_view("an ")}) {
      const std::string written = std::string(article) + Lower(use.Token);
      // The loop returns at the first match, so it acts as a single test for whether the phrase
      // occurs.
      for (size_t at = FindWord(lower, written, 0, true); at != std::string::npos;
           at = FindWord(lower, written, at + 1, true))
        return true;
    }
  }
  return false;
}

// A linear search, enough for the short constant tables it is used with.
template <size_t N>
bool Listed(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Only truly empty strings are left out, so a line of blanks still counts towards a minimum;
// SkipLine reports such a line on its own.
size_t CountNonEmpty(const TStrings& lines) {
  return static_cast<size_t>(
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); }));
}

// ---- The comment folder ----

constexpr std::string_view kCommentFolder = "EN-Comments/";

// Checks EN-Comments against the tables of CommentRequirements.h and MoveListRequirements.h. Every
// file is read once into files_, and each check then reads from that map through Lines.
class TCommentCheck {
 public:
  TCommentCheck(const std::string& root, TProblems& out) : root_(root), report_(out) {}

  // LoadCatalogue must come first, since every check reads files_. CheckPlainList fills
  // paramsPassed_, which CheckMacros reads, so CheckMacros must stay last.
  void Run() {
    LoadCatalogue();
    for (const MoveListRequirement& req : kMoveLists)
      CheckMoveList(req);
    for (const MirroredMoveList& pair : kMirroredMoveLists)
      CheckMirror(pair);
    CheckPunchExchange();
    for (const InjuryListRequirement& req : kInjuryLists)
      CheckInjuryList(req);
    CheckGuards();
    for (const MovePlainList& req : kMovePlainLists)
      CheckMovePlainList(req);
    for (const PlainCommentList& req : kPlainCommentLists)
      CheckPlainList(req);
    CheckMisc();
    CheckMacros();
  }

 private:
  std::string FileOf(std::string_view name) const {
    return std::string(kCommentFolder) + std::string(name);
  }

  // A missing or unreadable file is reported here and left out of files_. Lines then returns null
  // for it, and the checks of that file are skipped without a second report.
  void LoadCatalogue() {
    for (const std::string& name : CommentFileNames()) {
      TStrings lines;
      if (!ReadRequired(report_, root_, std::string(kCommentFolder), name, lines)) continue;
      CheckEncoding(report_, FileOf(name), lines);
      files_.emplace(name, std::move(lines));
    }
  }

  // The lines of a file the engine reads, or null when it is missing (reported once already)
  // or, a fault of the tables themselves, not in the catalogue at all.
  const TStrings* Lines(std::string_view name) {
    // The catalogue is rebuilt only when a name is not loaded, to tell a missing file from one the
    // catalogue never names.
    if (const auto it = files_.find(std::string(name)); it != files_.end()) return &it->second;
    const TStrings names = CommentFileNames();
    if (std::find(names.begin(), names.end(), name) == names.end())
      report_.File(FileOf(name), "is read by the engine but the catalogue does not load it");
    return nullptr;
  }

  // `what` is the unit word of the message: 5 of 8 lines gives "holds 5 lines, at least 8 needed".
  void CheckMinimum(std::string_view name, const TStrings& lines, int minimum, const char* what) {
    const size_t count = CountNonEmpty(lines);
    if (count < static_cast<size_t>(minimum))
      report_.File(FileOf(name), "holds " + std::to_string(count) + " " + what + ", at least " +
                                     std::to_string(minimum) + " needed");
  }

  // A drawn line that holds only blanks is drawn like any other and shows as nothing.
  bool SkipLine(const std::string& file, size_t index, const std::string& line) {
    if (line.empty()) return true;  // never drawn
    if (IsBlank(line)) {
      report_.Line(file, index, "holds only blanks, yet the engine draws it");
      return true;
    }
    return false;
  }

  // Every field non-empty, so that none moves up when the splitter drops an empty one.
  bool CheckFieldCount(const std::string& file, size_t index, const TStrings& fields) {
    // Takes RawFields output, so an empty field is still counted. The field numbers in messages
    // are 0-based, as the record tables number them.
    if (fields.size() != kMoveRecordFieldCount) {
      report_.Line(file, index,
                   "holds " + std::to_string(fields.size()) + " fields, a record needs " +
                       std::to_string(kMoveRecordFieldCount));
      return false;
    }
    bool whole = true;
    // Every blank field is reported, not only the first, so a line can yield several problems.
    for (size_t f = 0; f < fields.size(); ++f) {
      if (IsBlank(fields[f])) {
        report_.Line(file, index,
                     "field " + std::to_string(f) +
                         " is empty, so every later field would move up one place");
        whole = false;
      }
    }
    return whole;
  }

  // Writes `value` only when the text parses; on failure the caller's zero-initialized entry stays
  // 0.
  bool IntegerField(const std::string& file, size_t index, const TStrings& fields, int field,
                    const char* label, int& value) {
    if (TryStrToInt(fields[field], value)) return true;
    report_.Line(file, index,
                 "field " + std::to_string(field) + " (" + label + ") " + Quoted(fields[field]) +
                     " is not an integer");
    return false;
  }

  // Both bounds are inclusive: with a range of 1..20, 1 and 20 pass and 21 is reported.
  void CheckRange(const std::string& file, size_t index, int field, const char* label, int value,
                  FieldRange range) {
    if (value >= range.Min && value <= range.Max) return;
    report_.Line(file, index,
                 "field " + std::to_string(field) + " (" + label + ") " + std::to_string(value) +
                     " is outside " + std::to_string(range.Min) + ".." + std::to_string(range.Max));
  }

  // One integer field of a move record: its 0-based index, the word used in messages, and the
  // range it must lie in.
  struct TIntField {
    int Field;
    const char* Label;
    FieldRange Range;
    bool ZeroFits = false;  // 0 passes whatever the range (a counter kind of 0 is none)
  };
  using TRecordValues = std::array<int, kMoveRecordFieldCount>;

  // A move record's integer fields, each read and checked against its range. False when the line
  // is not a record to check further: never drawn or blank, short of a field, or holding a field
  // that is not an integer (each fault reported).
  bool ReadRecordIntegers(const std::string& file, size_t index, const std::string& line,
                          const std::vector<TIntField>& ints, TStrings& fields,
                          TRecordValues& value) {
    // Blank and empty lines stop here, and only blank ones are reported.
    if (SkipLine(file, index, line)) return false;
    fields = RawFields(line);
    // A record short of fields, or with a blank one, is not read further, because its indexes
    // would point at the wrong fields.
    if (!CheckFieldCount(file, index, fields)) return false;
    bool numbers = true;
    for (const TIntField& f : ints) {
      // A non-integer field is reported, and the loop goes on, so every bad field of the line is
      // named.
      if (!IntegerField(file, index, fields, f.Field, f.Label, value[f.Field])) {
        numbers = false;
        continue;
      }
      if (f.ZeroFits && value[f.Field] == 0) continue;
      CheckRange(file, index, f.Field, f.Label, value[f.Field], f.Range);
    }
    // Range faults do not make this false: a record with an out-of-range value still goes through
    // the text checks. Only a non-integer field stops them.
    return numbers;
  }

  // Checks each record of one move list: the integer ranges, strikes landed against thrown, the
  // macros a location allows, the attempt text, and the countered-failure rule. Unless the list is
  // attempt-only, it also checks that the texts agree with the position codes and, for strike
  // lists, with the outcome. Repeats are checked once over the whole list at the end.
  void CheckMoveList(const MoveListRequirement& req) {
    const TStrings* lines = Lines(req.File);
    if (!lines) return;
    const std::string file = FileOf(req.File);
    CheckMinimum(req.File, *lines, req.MinRecords, "records");
    // Fields 5 and 6 are counters and pass at 0 whatever their range. Fields 13 and 14 are the
    // positions that follow success and failure.
    const std::vector<TIntField> ints{{{3, "location", req.Location},
                                       {5, "counter", req.Counter, true},
                                       {6, "counter", req.Counter, true},
                                       {8, "strikes thrown", req.StrikesThrown},
                                       {9, "strikes landed", req.StrikesLanded},
                                       {12, "submission bonus", req.SubmissionBonus},
                                       {13, "success position", req.SuccessPosition},
                                       {14, "failure position", req.FailurePosition}}};
    // Attempt-only lists are written by their attempt text alone, so the position and strike texts
    // are not checked for them and only field 0 is compared for repeats.
    const bool attemptOnly = Listed(kAttemptOnlyLists, req.File);
    // Only in held-position lists does a parting phrase contradict position code 0.
    const bool held = Listed(kHeldPositionLists, req.File);
    for (size_t i = 0; i < lines->size(); ++i) {
      TStrings fields;
      TRecordValues value{};
      if (!ReadRecordIntegers(file, i, (*lines)[i], ints, fields, value)) continue;
      // Example: thrown 2 and landed 3 gives "lands 3 strikes of 2 thrown".
      if (value[9] > value[8])
        report_.Line(file, i,
                     "lands " + std::to_string(value[9]) + " strikes of " +
                         std::to_string(value[8]) + " thrown");
      CheckLocationMacros(file, i, fields, value[3]);
      CheckAttemptText(file, i, fields);
      // A failed move that is countered never reaches its failure position, so the text that
      // moves the fighters would be followed by a position where they never went.
      if (value[14] != 0 && (value[5] != 0 || value[6] != 0))
        report_.Line(file, i,
                     "failure position " + std::to_string(value[14]) +
                         " is not applied when the defender counters (counters " +
                         std::to_string(value[5]) + ", " + std::to_string(value[6]) +
                         "): no counters, or failure position 0 with a text that moves nobody");
      if (attemptOnly) continue;
      CheckPositionText(file, i, fields[1], 13, "success position", value[13], held);
      CheckPositionText(file, i, fields[2], 14, "failure position", value[14], held);
      if (Listed(kStrikeLists, req.File)) CheckStrikeTexts(file, i, fields);
    }
    CheckRepeatedTexts(file, *lines, attemptOnly);
  }

  // A list told in place of another holds its records' numbers line for line: the move drawn is
  // the same whichever words tell it.
  void CheckMirror(const MirroredMoveList& pair) {
    // Both lists must be loaded. A size mismatch gives one file-level problem and stops the
    // comparison, since every later line would be off by one.
    const TStrings* drawn = Lines(pair.Drawn);
    const TStrings* told = Lines(pair.Told);
    if (!drawn || !told) return;
    const std::string file = FileOf(pair.Told);
    if (told->size() != drawn->size()) {
      report_.File(file, "holds " + std::to_string(told->size()) + " records where " +
                             std::string(pair.Drawn) + " holds " + std::to_string(drawn->size()) +
                             ": it must mirror it line for line");
      return;
    }
    for (size_t i = 0; i < told->size(); ++i) {
      // Raw fields keep empty ones, so each integer field is compared at its own index.
      const TStrings a = RawFields((*drawn)[i]);
      const TStrings b = RawFields((*told)[i]);
      for (int f : kMoveRecordIntegerFields) {
        const auto at = static_cast<size_t>(f);
        // A field missing from the shorter record compares as empty, and blanks are trimmed, so "
        // 3" and "3" agree.
        const std::string mine = at < b.size() ? Trim(b[at]) : std::string();
        const std::string theirs = at < a.size() ? Trim(a[at]) : std::string();
        if (mine != theirs)
          report_.Line(file, i,
                       "field " + std::to_string(f) + " is " + Quoted(mine) + " where " +
                           std::string(pair.Drawn) + " has " + Quoted(theirs) +
                           ": the told record mirrors the drawn one");
      }
    }
  }

  // A text that names where the fighters end up agrees with the code applied after it.
  void CheckPositionText(const std::string& file, size_t index, std::string_view text, int field,
                         const char* label, int code, bool held) {
    // Code 0 leaves the fighters in place. Only held-position lists are then searched for parting
    // phrases; other lists pass.
    std::string lower = Lower(text);
    if (code == 0) {
      if (!held) return;
      for (std::string_view phrase : kPartingPhrases)
        if (FindWord(lower, phrase) != std::string::npos)
          report_.Line(file, index,
                       "says " + Quoted(phrase) + " but " + label + " 0 (field " +
                           std::to_string(field) + ") leaves the fighters where they are");
      return;
    }
    std::vector<std::string_view> named;
    bool fits = false;
    // Every phrase of kPositionPhrases found in the text is gathered. The text passes when any one
    // of them lists `code`, even if others do not.
    for (const PositionPhrase& place : kPositionPhrases) {
      for (size_t at = FindWord(lower, place.Phrase); at != std::string::npos;
           at = FindWord(lower, place.Phrase, at + 1)) {
        named.push_back(place.Phrase);
        fits = fits || std::find(place.Codes.begin(), place.Codes.end(), code) != place.Codes.end();
        // Overwrites each phrase found with blanks, so a later, shorter entry contained in it is
        // not found again. Entries are therefore tried in table order, longer ones first.
        lower.replace(at, place.Phrase.size(), place.Phrase.size(), ' ');  // hide it from "guard"
      }
    }
    // A text that names no position has nothing to contradict. The message quotes only the first
    // phrase found.
    if (named.empty() || fits) return;
    report_.Line(file, index,
                 "says " + Quoted(named.front()) + " but " + label + " " + std::to_string(code) +
                     " (field " + std::to_string(field) + ") puts the fighters elsewhere");
  }

  // A landed blow is not blocked, and a failed one does not strike the head.
  void CheckStrikeTexts(const std::string& file, size_t index, const TStrings& fields) {
    const std::string success = Lower(fields[1]);
    for (std::string_view word : kStrikeStoppedWords)
      if (FindWord(success, word, 0, true) != std::string::npos)
        report_.Line(file, index, "success text says " + Quoted(word) + ", yet the blow landed");
    const std::string failure = Lower(fields[2]);
    // For each hit verb, only the part of the failure text from the verb up to the next '.', '!'
    // or '?' is searched for head words, so a head word before the verb or in a later sentence is
    // not counted.
    for (std::string_view verb : kStrikeHitVerbs) {
      for (size_t at = FindWord(failure, verb); at != std::string::npos;
           at = FindWord(failure, verb, at + 1)) {
        const size_t end = failure.find_first_of(".!?", at);
        const std::string_view sentence =
            std::string_view(failure).substr(at, end == std::string::npos ? end : end - at);
        for (std::string_view part : kHeadWords)
          if (FindWord(sentence, part) != std::string_view::npos) {
            report_.Line(file, index,
                         "failure text has the blow reach the " + std::string(part) + " (" +
                             Quoted(verb) + "), yet it failed");
            // Returns at the first head word found, so a record gets at most one such report.
            return;
          }
      }
    }
  }

  // Two records of one list with the same attempt, success or failure text read as one line
  // said twice in a fight. Lists written only by their attempt text compare that alone.
  void CheckRepeatedTexts(const std::string& file, const TStrings& lines, bool attemptOnly) {
    // The key pairs the field number with the normalized text, so the same words as the attempt of
    // one record and the success of another are not a repeat.
    std::map<std::pair<int, std::string>, size_t> seen;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (IsBlank(lines[i])) continue;
      const TStrings fields = RawFields(lines[i]);
      for (int f : {0, 1, 2}) {
        // A record with fewer than three fields stops at its last field, and attempt-only lists
        // stop after field 0.
        if (static_cast<size_t>(f) >= fields.size() || (attemptOnly && f > 0)) break;
        const auto [at, added] = seen.emplace(std::make_pair(f, Normalized(fields[f])), i);
        if (!added)
          report_.Line(file, i,
                       "field " + std::to_string(f) + " repeats line " +
                           std::to_string(at->second + 1) + ": " + Quoted(Trim(fields[f])));
      }
    }
  }

  // Two equal lines of a list drawn at random: the same words twice in one fight.
  void CheckRepeatedLines(const std::string& file, const TStrings& lines) {
    // Case and outer blanks are ignored, so "Good shot." and " good shot. " count as one line.
    std::map<std::string, size_t> seen;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (IsBlank(lines[i])) continue;
      // Each later copy points back to the first line holding the text, counted from 1.
      const auto [at, added] = seen.emplace(Normalized(lines[i]), i);
      if (!added) report_.Line(file, i, "repeats line " + std::to_string(at->second + 1));
    }
  }

  // The attempt is written before the contest is decided, and the failure text may follow it:
  // it must not tell the outcome (the success text itself, or a fighter already on his feet).
  void CheckAttemptText(const std::string& file, size_t index, const TStrings& fields) {
    // Both tests match exactly, without lowering or trimming. Because of the else, a line that
    // fails both gets only the first report.
    constexpr std::string_view kStoodUp = " and stands up.";
    const std::string& attempt = fields[0];
    if (attempt == fields[1])
      report_.Line(file, index, "attempt text repeats the success text before the contest");
    else if (attempt.size() >= kStoodUp.size() &&
             attempt.compare(attempt.size() - kStoodUp.size(), kStoodUp.size(), kStoodUp) == 0)
      report_.Line(file, index, "attempt text has the fighter on his feet before the contest");
  }

  // %location and [SIDE] have a value only for some locations; elsewhere the text would read
  // "on the " or " arm".
  void CheckLocationMacros(const std::string& file, size_t index, const TStrings& fields,
                           int location) {
    // Every text field is checked for both macros. %location needs a location code at or below
    // kLocationTextMaxCode, and [SIDE] needs a code listed in kLeftSideLocations.
    const bool left = std::find(kLeftSideLocations.begin(), kLeftSideLocations.end(), location) !=
                      kLeftSideLocations.end();
    for (int f : kMoveRecordTextFields) {
      const auto uses = FindMacros(fields[f]);
      if (UsesMacro(uses, "%location") && location > kLocationTextMaxCode)
        report_.Line(file, index,
                     "field " + std::to_string(f) +
                         " uses %location, which is empty for location " +
                         std::to_string(location));
      if (UsesMacro(uses, "[SIDE]") && !left)
        report_.Line(file, index,
                     "field " + std::to_string(f) + " uses [SIDE], which is empty for location " +
                         std::to_string(location));
    }
  }

  // Every count field shares the one range req.Count with no zero exception. Each [thrown, landed]
  // pair must then land no more than it throws.
  void CheckPunchExchange() {
    const PunchExchangeRequirement& req = kPunchExchange;
    const TStrings* lines = Lines(req.File);
    if (!lines) return;
    const std::string file = FileOf(req.File);
    CheckMinimum(req.File, *lines, req.MinRecords, "records");
    std::vector<TIntField> ints;
    for (int f : req.CountFields)
      ints.push_back({f, "punch count", req.Count});
    // Records that fail to read are skipped, so the pair check only sees parsed counts.
    for (size_t i = 0; i < lines->size(); ++i) {
      TStrings fields;
      TRecordValues value{};
      if (!ReadRecordIntegers(file, i, (*lines)[i], ints, fields, value)) continue;
      for (const auto& pair : req.ThrownLandedPairs) {
        if (value[pair[1]] > value[pair[0]])
          report_.Line(file, i,
                       "field " + std::to_string(pair[1]) + " lands " +
                           std::to_string(value[pair[1]]) + " punches of " +
                           std::to_string(value[pair[0]]) + " thrown in field " +
                           std::to_string(pair[0]));
      }
    }
  }

  // Each injury line must read as text and name. Lists that may not use location macros are also
  // checked for %location and [SIDE].
  void CheckInjuryList(const InjuryListRequirement& req) {
    const TStrings* lines = Lines(req.File);
    if (!lines) return;
    const std::string file = FileOf(req.File);
    CheckMinimum(req.File, *lines, req.MinLines, "lines");
    CheckRepeatedLines(file, *lines);
    for (size_t i = 0; i < lines->size(); ++i) {
      const std::string& line = (*lines)[i];
      if (SkipLine(file, i, line)) continue;
      // Read with the engine's own splitter: empty fields vanish.
      const TStrings fields = SplitFields(line);
      // Because SplitFields drops empty fields, "text;;name" still reads as two fields and passes,
      // just as the engine would read it.
      if (fields.size() < 2 || IsBlank(fields[0]) || IsBlank(fields[1])) {
        report_.Line(file, i, "needs a text and a name, \"text;name\"");
        continue;
      }
      // Lists allowed to use %location and [SIDE] skip the macro test.
      if (req.MayUseLocation) continue;
      const auto uses = FindMacros(line);
      for (std::string_view macro : {std::string_view("%location"), std::string_view("[SIDE]")})
        if (UsesMacro(uses, macro))
          report_.Line(file, i,
                       "uses " + std::string(macro) + ", which has a value only for head injuries");
    }
  }

  // Only the first kGuardsLinesRequired lines are read by positions. Lines past them are not
  // checked, and a short file is reported once while its present lines are still checked.
  void CheckGuards() {
    const TStrings* lines = Lines(kGuardsFile);
    if (!lines) return;
    const std::string file = FileOf(kGuardsFile);
    if (lines->size() < static_cast<size_t>(kGuardsLinesRequired))
      report_.File(file, "holds " + std::to_string(lines->size()) + " lines, the positions need " +
                             std::to_string(kGuardsLinesRequired));
    const size_t read = std::min(lines->size(), static_cast<size_t>(kGuardsLinesRequired));
    for (size_t i = 0; i < read; ++i)
      if (IsBlank((*lines)[i])) report_.Line(file, i, "is empty, yet a position reads it");
  }

  // Same steps as the plain lists, but without their parameter count or macro scopes; the only
  // macro rule here is about %movename.
  void CheckMovePlainList(const MovePlainList& req) {
    const TStrings* lines = Lines(req.File);
    if (!lines) return;
    const std::string file = FileOf(req.File);
    CheckMinimum(req.File, *lines, req.MinLines, "lines");
    CheckRepeatedLines(file, *lines);
    for (size_t i = 0; i < lines->size(); ++i) {
      const std::string& line = (*lines)[i];
      if (SkipLine(file, i, line)) continue;
      if (!req.MayUseMoveName && UsesMacro(FindMacros(line), "%movename"))
        report_.Line(file, i, "uses %movename, which is stale or empty when this list is drawn");
    }
  }

  // Checks the minimum, repeats, blank drawn lines, ';' in lists read as records, and macros used
  // outside their scope. It then stores the list's parameter count for CheckMacros.
  void CheckPlainList(const PlainCommentList& req) {
    const TStrings* lines = Lines(req.File);
    if (!lines) return;
    const std::string file = FileOf(req.File);
    CheckMinimum(req.File, *lines, req.MinLines, "lines");
    CheckRepeatedLines(file, *lines);
    const bool asRecords =
        std::find(kPlainListsReadAsMoveRecords.begin(), kPlainListsReadAsMoveRecords.end(),
                  req.File) != kPlainListsReadAsMoveRecords.end();
    for (size_t i = 0; i < lines->size(); ++i) {
      const std::string& line = (*lines)[i];
      if (SkipLine(file, i, line)) continue;
      if (asRecords && line.find(';') != std::string::npos)
        report_.Line(file, i, "holds ';', which cuts the text short (only its first field shows)");
      const auto uses = FindMacros(line);
      for (const MacroScope& scope : kPlainListMacroScopes) {
        if (!UsesMacro(uses, scope.Macro)) continue;
        // A list named in the scope may use the macro. The empty entries of OnlyIn never equal a
        // file name, so they allow nothing.
        if (std::find(scope.OnlyIn.begin(), scope.OnlyIn.end(), req.File) != scope.OnlyIn.end())
          continue;
        std::string where;
        // Joins the non-empty names: "%method" used in Upset.txt gives "which has a value only in
        // Winner.txt, Draw.txt", while "%location" gives "in no plain list".
        for (std::string_view allowed : scope.OnlyIn)
          if (!allowed.empty()) where += (where.empty() ? "" : ", ") + std::string(allowed);
        report_.Line(file, i,
                     "uses " + std::string(scope.Macro) + ", which has a value " +
                         (where.empty() ? std::string("in no plain list") : "only in " + where));
      }
    }
    // Lists that never pass through here (move, injury and guard lists) have no entry, so
    // CheckMacros allows them no %param at all.
    paramsPassed_[std::string(req.File)] = req.Params;
  }

  // Checks only the indexes listed in kMiscLinesRead: each must be a real line, hold the
  // parameters its reader fills and no higher ones, and hold only the macros its line expands.
  void CheckMisc() {
    const TStrings* lines = Lines("Misc.txt");
    if (!lines) return;
    const std::string file = FileOf("Misc.txt");
    if (lines->size() < static_cast<size_t>(kMiscLinesRequired))
      report_.File(file, "holds " + std::to_string(lines->size()) +
                             " lines, the programs read up to " +
                             std::to_string(kMiscLinesRequired));
    for (const MiscLineRead& read : kMiscLinesRead) {
      const size_t index = static_cast<size_t>(read.Index);
      const std::string about =
          "index " + std::to_string(read.Index) + " (" + std::string(read.Holds) + ")";
      // An index past the end was covered by the length problem above.
      if (index >= lines->size()) continue;  // the length problem above covers it
      const std::string& line = (*lines)[index];
      if (IsBlank(line) || Trim(line) == kUnusedMiscLine) {
        report_.Line(file, index, about + " is a placeholder, yet it is read");
        continue;
      }
      const auto uses = FindMacros(line);
      int passed = 0;
      // A line not listed in kMiscParamLines keeps passed at 0, so any %param in it is reported.
      for (const MiscParamLine& param : kMiscParamLines) {
        if (param.Index != read.Index) continue;
        passed = param.Passed;
        if (!UsesMacro(uses, param.Needs))
          report_.Line(file, index, about + " lacks " + std::string(param.Needs));
      }
      // Example: the title-retained line holding %param1 and %param2 gives "uses %param2, but the
      // reader passes only 1 parameter".
      if (HighestParam(uses) > passed)
        report_.Line(file, index,
                     about + " uses %param" + std::to_string(HighestParam(uses)) +
                         ", but the reader passes " + ParamsText(passed));
      const bool allMacros = std::find(kMiscLinesWithMacros.begin(), kMiscLinesWithMacros.end(),
                                       read.Index) != kMiscLinesWithMacros.end();
      const bool fighterMacros =
          std::find(kMiscLinesWithFighterMacrosOnly.begin(), kMiscLinesWithFighterMacrosOnly.end(),
                    read.Index) != kMiscLinesWithFighterMacrosOnly.end();
      // Lines written through the full expansion may hold any known macro. Every other line is
      // shown as it stands.
      if (allMacros) continue;
      for (const TMacroUse& use : uses) {
        // Unknown tokens are left to CheckMacros, and parameters were checked above, so only known
        // non-parameter macros are judged here.
        if (!use.Known || use.Param > 0) continue;
        const bool fighter = std::find(kFighterMacros.begin(), kFighterMacros.end(), use.Token) !=
                             kFighterMacros.end();
        // The earlier-meetings lines may hold the fighter macros; any other known macro in them is
        // still reported.
        if (fighterMacros && fighter) continue;
        report_.Line(file, index,
                     about + " uses " + use.Token + ", which is shown there as it stands");
      }
    }
  }

  // Every text of the folder: no unknown macro, and no %param where the engine passes none.
  void CheckMacros() {
    // Runs over every loaded file, move and injury lists included, because files_ holds the whole
    // catalogue. Blank lines yield no macro uses.
    for (const auto& [name, lines] : files_) {
      const std::string file = FileOf(name);
      // Only the parameter count is exempt for Misc.txt. Its unknown macros and fixed articles are
      // still reported here.
      const bool misc = name == "Misc.txt";  // its parameters are checked line by line
      const auto passed = paramsPassed_.find(name);
      const int allowed = passed == paramsPassed_.end() ? 0 : passed->second;
      for (size_t i = 0; i < lines.size(); ++i) {
        const auto uses = FindMacros(lines[i]);
        for (const TMacroUse& use : uses)
          if (!use.Known) report_.Line(file, i, "uses the unknown macro " + use.Token);
        if (HasFixedArticle(lines[i], uses))
          report_.Line(file, i,
                       "writes 'a' or 'an' before a macro, whose value decides which one fits");
        const int highest = HighestParam(uses);
        if (!misc && highest > allowed)
          report_.Line(file, i,
                       "uses %param" + std::to_string(highest) + ", but the engine passes " +
                           ParamsText(allowed) + " to this list");
      }
    }
  }

  // A reference to the caller's string. RunCheck keeps the object alive only within one
  // expression, during which the argument lives.
  const std::string& root_;
  TReport report_;
  // Every catalogued file that was read, keyed by its name inside EN-Comments.
  std::map<std::string, TStrings, std::less<>> files_;
  // Filled by CheckPlainList with the highest %param the engine fills in each plain list.
  std::map<std::string, int, std::less<>> paramsPassed_;
};

// ---- The utilities folder ----

constexpr std::string_view kUtilsFolder = "Utils/";

// Checks the Utils folder file by file. No check depends on another, since each reads its own
// files through Read. A class list used by two checks is read and checked again by each of them.
class TUtilsCheck {
 public:
  TUtilsCheck(const std::string& root, TProblems& out) : root_(root), report_(out) {}

  void Run() {
    CheckMessages();
    CheckClassList("Weight.txt");
    CheckClassList("FullWeightClass.txt");
    CheckClassPrefixes();
    CheckClassBoundaries();
    // The generator draws style 0..4, tactic 0..4, dirty fighting 0..2, career status 0..3 and
    // resistance 1; the editor's combos show every index a fighter file holds.
    CheckChoiceList("Style.txt", 5);
    CheckChoiceList("Tactical.txt", 5);
    CheckChoiceList("Dirty.txt", 3);
    CheckChoiceList("CareerStatus.txt", 4);
    CheckChoiceList("Fancy.txt", 1);
    CheckChoiceList("Resistance.txt", 2);
    CheckChoiceList("Country list.txt", 1);
    CheckPreferences();
    CheckVenues();
    CheckEventNames();
    CheckNameLists();
  }

 private:
  std::string FileOf(std::string_view name) const {
    return std::string(kUtilsFolder) + std::string(name);
  }

  // A missing file is reported by ReadRequired; each file that is read is also checked for UTF-8.
  bool Read(std::string_view name, TStrings& lines) {
    if (!ReadRequired(report_, root_, std::string(kUtilsFolder), std::string(name), lines))
      return false;
    CheckEncoding(report_, FileOf(name), lines);
    return true;
  }

  // A message may hold %param tokens only. Unknown tokens and known comment macros are both
  // reported, the known ones because messages never replace them.
  void CheckMessages() {
    TStrings lines;
    if (!Read("Messages.txt", lines)) return;
    const std::string file = FileOf("Messages.txt");
    if (lines.size() < static_cast<size_t>(kMessageLinesRequired))
      report_.File(file, "holds " + std::to_string(lines.size()) +
                             " lines, the editors read up to " +
                             std::to_string(kMessageLinesRequired));
    // Messages fill only %param1 and %param2; a comment macro would show raw.
    for (size_t i = 0; i < lines.size(); ++i)
      for (const TMacroUse& use : FindMacros(lines[i]))
        if (!use.Known)
          report_.Line(file, i, "uses the unknown macro " + use.Token);
        else if (use.Param == 0)
          report_.Line(file, i, "uses " + use.Token + ", which messages never replace");
    // Each required line must be non-blank, hold every %param from 1 to Params, and hold none
    // above. Params 2 with only %param1 gives "lacks %param2".
    for (const TMessageRequirement& req : MessageRequirements) {
      const size_t index = static_cast<size_t>(req.Line);
      // Lines past the end were covered by the length problem above.
      if (index >= lines.size()) continue;
      const std::string about = "index " + std::to_string(req.Line) + " (" + req.Use + ")";
      const std::string& line = lines[index];
      if (IsBlank(line)) {
        report_.Line(file, index, about + " is empty, yet it is read");
        continue;
      }
      const auto uses = FindMacros(line);
      for (int p = 1; p <= req.Params; ++p)
        if (!UsesMacro(uses, "%param" + std::to_string(p)))
          report_.Line(file, index, about + " lacks %param" + std::to_string(p));
      if (HighestParam(uses) > req.Params)
        report_.Line(file, index,
                     about + " uses %param" + std::to_string(HighestParam(uses)) +
                         ", but the caller passes " + ParamsText(req.Params));
    }
  }

  // Line i names weight class i.
  bool CheckClassList(std::string_view name, TStrings* out = nullptr) {
    // True even when problems were found, so callers still check the values. False only when the
    // file is missing or unreadable, which has been reported.
    TStrings lines;
    if (!Read(name, lines)) return false;
    if (lines.size() < static_cast<size_t>(kClassCount)) {
      report_.File(FileOf(name), "holds " + std::to_string(lines.size()) +
                                     " lines, one per weight class (8) needed");
    }
    // Only the first kClassCount lines name classes; extra lines are not checked.
    for (size_t i = 0; i < std::min(lines.size(), static_cast<size_t>(kClassCount)); ++i)
      if (IsBlank(lines[i])) report_.Line(FileOf(name), i, "is empty, yet it names a weight class");
    // The caller gets every line read, extra ones included.
    if (out) *out = std::move(lines);
    return true;
  }

  // The fighter editor saves into Fighters/<line i>, the pools read Fighters/BW .. SHW.
  void CheckClassPrefixes() {
    TStrings lines;
    if (!CheckClassList("WeightClassPrefix.txt", &lines)) return;
    // Compares the line exactly, without trimming, so " BW" does not match the folder BW. Blank
    // lines were reported by CheckClassList and are skipped here.
    for (size_t i = 0; i < std::min(lines.size(), static_cast<size_t>(kClassCount)); ++i) {
      const char* folder = TFighterListUtils::ClassNames[i];
      if (!IsBlank(lines[i]) && lines[i] != folder)
        report_.Line(
            FileOf("WeightClassPrefix.txt"), i,
            Quoted(lines[i]) + " is not the class folder " + folder + " that the pools read");
    }
  }

  // The limits must rise strictly. previous starts at 0, so the first limit must be above 0.
  void CheckClassBoundaries() {
    TStrings lines;
    if (!CheckClassList("WeightClassBoundaries.txt", &lines)) return;
    const std::string file = FileOf("WeightClassBoundaries.txt");
    int previous = 0;
    for (size_t i = 0; i < std::min(lines.size(), static_cast<size_t>(kClassCount)); ++i) {
      int value = 0;
      // A blank or non-number line leaves previous at the last good value: 135, "x", 125 reports
      // 125 as not above 135.
      if (IsBlank(lines[i])) continue;
      if (!TryStrToInt(lines[i], value)) {
        report_.Line(file, i, Quoted(lines[i]) + " is not a whole number of pounds");
        continue;
      }
      if (value <= previous)
        report_.Line(file, i, std::to_string(value) + " is not above the lighter class's limit");
      previous = value;
    }
  }

  // Every line must be a non-blank choice, lines past the minimum included.
  void CheckChoiceList(std::string_view name, int minimum) {
    TStrings lines;
    if (!Read(name, lines)) return;
    if (lines.size() < static_cast<size_t>(minimum))
      report_.File(FileOf(name), "holds " + std::to_string(lines.size()) + " lines, at least " +
                                     std::to_string(minimum) + " needed");
    for (size_t i = 0; i < lines.size(); ++i)
      if (IsBlank(lines[i])) report_.Line(FileOf(name), i, "is an empty choice");
  }

  // Loads the file through the application's own preference loader, so whatever that loader
  // refuses is reported with its own text.
  void CheckPreferences() {
    const std::string folder = AsFolder(JoinPath(root_, kUtilsFolder));
    if (!FileExists(FindDataFile(folder, "Preferences.txt"))) return;  // defaults then apply
    TApplicationUtils utils(folder, nullptr, false);
    utils.UtilsDir = folder;
    try {
      utils.LoadPreferences();
    } catch (const std::exception& e) {
      report_.File(FileOf("Preferences.txt"), "does not load: " + What(e));
    }
  }

  // Each venue needs a name, a capacity above 0 and a region that IsRegion accepts. Because
  // SplitFields drops empty fields, an empty field pulls the later ones forward.
  void CheckVenues() {
    TStrings lines;
    if (!Read("venues.txt", lines)) return;
    const std::string file = FileOf("venues.txt");
    if (lines.empty()) report_.File(file, "holds no venue");
    for (size_t i = 0; i < lines.size(); ++i) {
      const TStrings fields = SplitFields(lines[i]);
      if (fields.size() < 3 || IsBlank(fields[0])) {
        report_.Line(file, i, "needs \"name;capacity;region\"");
        continue;
      }
      int capacity = 0;
      int region = 0;
      // A text that fails to parse and a count of 0 or below are reported with the same message.
      if (!TryStrToInt(Trim(fields[1]), capacity) || capacity <= 0)
        report_.Line(file, i, "capacity " + Quoted(fields[1]) + " is not a number of seats");
      if (!TryStrToInt(Trim(fields[2]), region) || !IsRegion(region))
        report_.Line(file, i, "region " + Quoted(fields[2]) + " is not a region 1..10");
    }
  }

  // Every line must be non-blank and usable as a file name.
  void CheckEventNames() {
    TStrings lines;
    if (!Read("EventsNames.txt", lines)) return;
    const std::string file = FileOf("EventsNames.txt");
    if (lines.empty()) report_.File(file, "holds no event name");
    for (size_t i = 0; i < lines.size(); ++i) {
      if (IsBlank(lines[i]))
        report_.Line(file, i, "is empty, yet a random card name may be drawn from it");
      else if (!IsSafeFileName(lines[i]))  // a stored card is named after its event
        report_.Line(file, i, Quoted(lines[i]) + ": " + FileNameProblem(lines[i]));
    }
  }

  // Names_Codes.txt and the two lists of each code; a drawn name becomes the fighter's file name.
  void CheckNameLists() {
    // Each code line names two lists, "Names/<code>_Names.txt" and "Names/<code>_Surnames.txt",
    // with the code trimmed. A missing list is reported, and the other is still read.
    const std::string names = "Names/";
    TStrings codes;
    if (!Read(names + "Names_Codes.txt", codes)) return;
    const std::string file = FileOf(names + "Names_Codes.txt");
    if (codes.empty()) report_.File(file, "holds no origin");
    for (size_t i = 0; i < codes.size(); ++i) {
      const TStrings fields = SplitFields(codes[i]);
      if (fields.size() < 2 || IsBlank(fields[0])) {
        report_.Line(file, i, "needs a code and at least one country, \"code;country\"");
        continue;
      }
      for (const char* kind : {"_Names.txt", "_Surnames.txt"}) {
        TStrings list;
        const std::string name = names + Trim(fields[0]) + kind;
        if (!Read(name, list)) continue;
        if (list.empty()) report_.File(FileOf(name), "holds no name");
        // Every name must be non-blank and usable as a file name.
        for (size_t n = 0; n < list.size(); ++n) {
          if (IsBlank(list[n]))
            report_.Line(FileOf(name), n, "is empty, yet a random fighter may be named from it");
          else if (!IsSafeFileName(list[n]))
            report_.Line(FileOf(name), n, Quoted(list[n]) + ": " + FileNameProblem(list[n]));
        }
      }
    }
  }

  const std::string& root_;
  TReport report_;
};

// ---- The world ----

class TWorldCheck {
 public:
  // Run's order matters. ReadChoiceSizes fills choices_ before fighters are checked, and
  // CheckReferees fills referees_ for organizations and cards. CheckFighters fills classOf_ and
  // histories_ for the later checks, and CheckOrganizations fills organizations_ for cards and the
  // default organization.
  TWorldCheck(const std::string& root, TProblems& out) : root_(root), report_(out) {}

  void Run() {
    ReadChoiceSizes();
    CheckReferees();
    CheckFighters();
    CheckHistories();
    CheckOrganizations();
    CheckEvents();
    CheckDefaultOrganization();
  }

 private:
  // A folder of the root by its relative name, as AsFolder shapes it.
  std::string Folder(std::string_view name) const { return AsFolder(JoinPath(root_, name)); }

  // The item counts of the lists a fighter's style indexes point into (0 when missing: the
  // utilities check reports that).
  void ReadChoiceSizes() {
    // The counts include every line, blank ones too. An unreadable or missing list leaves no
    // entry, and the fighters' indexes into it are then not checked.
    const std::string utils = Folder("Utils");
    for (const char* name :
         {"Style.txt", "Tactical.txt", "Dirty.txt", "Fancy.txt", "CareerStatus.txt"}) {
      const std::string path = FindDataFile(utils, name);
      try {
        if (FileExists(path)) choices_[name] = static_cast<int>(ReadLines(path).size());
      } catch (const std::exception&) {
      }
    }
  }

  // Each referee file must load and carry the name of its file stem, and every rating must lie in
  // 1..10.
  void CheckReferees() {
    const std::string folder = Folder("Referees");
    if (!DirectoryExists(folder)) {
      report_.File("Referees/", "missing");
      return;
    }
    for (const std::string& name : ListFolder(folder, "txt")) {
      const std::string file = "Referees/" + name;
      const std::string stem = TApplicationUtils::NameWithoutExt(name);
      TReferee referee;
      try {
        referee.LoadFromFile(JoinPath(folder, name));
      } catch (const std::exception& e) {
        report_.File(file, "does not load: " + What(e));
        continue;
      }
      // Keyed by the file stem, and only when the file loads; rosters, referee lists and cards are
      // matched against these stems.
      referees_.insert(stem);
      if (referee.Name != stem)
        report_.Line(file, 0, "names " + Quoted(referee.Name) + ", not the file's " + Quoted(stem));
      const std::array<int, 6> ratings{referee.TKOAwareness,        referee.SubmissionAwareness,
                                       referee.Strictness,          referee.StandUpTendency,
                                       referee.BreakClinchTendency, referee.Professionalism};
      for (size_t r = 0; r < ratings.size(); ++r)
        if (ratings[r] < 1 || ratings[r] > 10)
          report_.Line(file, r + 1, "rating " + std::to_string(ratings[r]) + " is outside 1..10");
    }
    // The bout makers and tournaments fall back to him when a referee's file is missing.
    if (!referees_.count("The Referee")) report_.File("Referees/The Referee.txt", "missing");
  }

  // Only the kClassCount class folders named in ClassNames are read; fighter files anywhere else
  // are not checked.
  void CheckFighters() {
    const std::string fighters = Folder("Fighters");
    const std::string records = Folder("Records");
    if (!DirectoryExists(fighters)) {
      report_.File("Fighters/", "missing");
      return;
    }
    for (int c = 0; c < kClassCount; ++c) {
      const std::string classFolder =
          std::string("Fighters/") + TFighterListUtils::ClassNames[c] + "/";
      const std::string folder = Folder(classFolder);
      if (!DirectoryExists(folder)) {
        report_.File(classFolder, "missing");
        continue;
      }
      for (const std::string& name : ListFolder(folder, "txt"))
        CheckFighter(c, classFolder + name, JoinPath(folder, name), records);
    }
  }

  void CheckFighter(int weightClass, const std::string& file, const std::string& path,
                    const std::string& records) {
    const std::string stem = TApplicationUtils::NameWithoutExt(file);
    // The file exists, so rosters naming him are right even when it does not load; that fault
    // is reported once, here.
    if (const auto seen = classOf_.find(stem); seen != classOf_.end())
      report_.File(file, "is also a fighter of " +
                             std::string(TFighterListUtils::ClassNames[seen->second]) +
                             "; the two would share one history file");
    // With a stem in two classes, the later class overwrites the earlier one; the duplicate was
    // reported just above.
    classOf_[stem] = weightClass;
    TFighter fighter;
    try {
      fighter.LoadFromFile(path, records);
    } catch (const std::exception& e) {
      // When a history line is the cause, LocateHistoryFault reports that line instead, and the
      // generic message is left out.
      if (!LocateHistoryFault(stem, records, true)) report_.File(file, "does not load: " + What(e));
      return;
    }
    // The fighter loads without a history line that does not read; the line is the fault.
    for (const TUnreadLine& unread : fighter.History.UnreadLines)
      report_.Line("Records/" + stem + ".txt", static_cast<size_t>(unread.LineNumber - 1),
                   "does not read: " + unread.Problem);
    // Histories are kept only for fighters that load; CheckHistories pairs fights across them.
    histories_[stem] = std::move(fighter.History.Fights);
    if (fighter.Name != stem)
      report_.Line(file, 1, "names " + Quoted(fighter.Name) + ", not the file's " + Quoted(stem));
    if (fighter.WeightClass != weightClass)
      report_.Line(file, 52,
                   "weight class " + std::to_string(fighter.WeightClass) +
                       " lies in the folder of " + TFighterListUtils::ClassNames[weightClass]);
    // The attributes in TAttribute order with their fighter-file lines: ClinchGrappling was
    // added after the others.
    static constexpr std::array<std::pair<const char*, size_t>, AttributeCount> attributes{{
        {"Strength", 9},
        {"Agility", 10},
        {"Conditioning", 11},
        {"KORes", 12},
        {"Toughness", 13},
        {"Punches", 14},
        {"Kicks", 15},
        {"ClinchStriking", 16},
        {"ClinchGrappling", 55},
        {"Takedowns", 17},
        {"GnP", 18},
        {"Submissions", 19},
        {"GroundGame", 20},
        {"Aggressiveness", 21},
        {"Control", 22},
        {"Heart", 23},
        {"Dodging", 24},
        {"SubDef", 25},
        {"TDDef", 26},
    }};
    // attributes is indexed by the TAttribute value, so its entries must stay in that enum's
    // order. The pair's second item is the 0-based line reported.
    for (int a = 0; a < AttributeCount; ++a) {
      const double value = fighter.Attribute(static_cast<TAttribute>(a));
      if (value < 1 || value > 20)
        report_.Line(
            file, attributes[a].second,
            std::string(attributes[a].first) + " " + FloatToStr(value) + " is outside 1..20");
    }
    if (!fighter.StrategyComplete()) report_.File(file, "a strategy group does not total 100");
    const struct {
      const char* List;
      int Value;
      size_t Line;
    } indexes[] = {
        {"Style.txt", fighter.FightingStyle, 48},      {"Tactical.txt", fighter.Tactical, 49},
        {"Dirty.txt", fighter.DirtyFighting, 43},      {"Fancy.txt", fighter.FancyPunches, 40},
        {"Fancy.txt", fighter.FancyKicks, 41},         {"Fancy.txt", fighter.FancySubs, 42},
        {"CareerStatus.txt", fighter.CareerStatus, 62}};
    // An index must lie in 0..count-1 of its list: with a 5-line Style.txt, 0..4 pass and 5 is
    // reported.
    for (const auto& index : indexes) {
      const auto size = choices_.find(index.List);
      // Lists that could not be read have no count, so their indexes are skipped.
      if (size == choices_.end()) continue;
      if (index.Value < 0 || index.Value >= size->second)
        report_.Line(file, index.Line,
                     std::to_string(index.Value) + " is no item of Utils/" + index.List);
    }
  }

  // Reads the history line by line to say which line stops the fighter's load; false when the
  // history reads (the fault lies in the fighter file).
  bool LocateHistoryFault(const std::string& name, const std::string& records, bool ofFighter) {
    // Returns true whenever it reported something, a read failure or a bad line. With no history
    // file, or a history that reads throughout, it returns false and says nothing.
    const std::string path = JoinPath(records, name + ".txt");
    if (!FileExists(path)) return false;
    TStrings lines;
    try {
      lines = ReadLines(path);
    } catch (const std::exception& e) {
      report_.File("Records/" + name + ".txt", "cannot be read: " + What(e));
      return true;
    }
    // Parses line by line with TFightResult, stopping at the first line that throws, so only one
    // line is reported.
    for (size_t i = 0; i < lines.size(); ++i) {
      TFightResult result;
      try {
        result.FromLine(lines[i]);
      } catch (const std::exception& e) {
        report_.Line("Records/" + name + ".txt", i,
                     (ofFighter ? "does not read, so fighter " + Quoted(name) + " does not load: "
                                : std::string("does not read: ")) +
                         What(e));
        return true;
      }
    }
    return false;
  }

  // Every history reads, and a fight between two fighters of the world stands in both
  // histories with the results the other way round.
  void CheckHistories() {
    const std::string folder = Folder("Records");
    if (!DirectoryExists(folder)) return;  // nobody has fought yet
    for (const std::string& name : ListFolder(folder, "txt")) {
      const std::string stem = TApplicationUtils::NameWithoutExt(name);
      // A history that a loaded or failed fighter owns was already read by CheckFighter; only
      // files with no fighter of that stem are read here.
      if (!classOf_.count(stem)) LocateHistoryFault(stem, folder, false);  // no fighter reads it
    }
    for (const auto& [name, fights] : histories_) {
      const std::string file = "Records/" + name + ".txt";
      for (size_t i = 0; i < fights.size(); ++i) {
        const TFightResult& fight = fights[i];
        if (fight.Fighter != name) {
          report_.Line(file, i,
                       "names " + Quoted(fight.Fighter) + " as the fighter, not " + Quoted(name));
          continue;
        }
        const auto other = histories_.find(fight.Opponent);
        if (other == histories_.end()) continue;  // an opponent from outside the world
        // The same fight is found by opponent, event, round and time, not by its position in the
        // list.
        const auto same = std::find_if(
            other->second.begin(), other->second.end(), [&](const TFightResult& theirs) {
              return theirs.Opponent == name && theirs.Event == fight.Event &&
                     theirs.Round == fight.Round && theirs.Time == fight.Time;
            });
        const std::string about =
            "the fight with " + Quoted(fight.Opponent) + " at " + Quoted(fight.Event);
        if (same == other->second.end())
          report_.Line(file, i,
                       about + " is missing from the history of " + Quoted(fight.Opponent));
        else if (name < fight.Opponent && same->Result != MirroredResult(fight.Result))
          report_.Line(file, i,
                       about + " has result " + std::to_string(fight.Result) + " here and " +
                           std::to_string(same->Result) + " in the history of " +
                           Quoted(fight.Opponent));
      }
    }
  }

  // Swaps 1 and 0 and leaves any other code as it is: 1 gives 0, 0 gives 1, and 2 gives 2.
  static int MirroredResult(int result) { return result == 1 ? 0 : result == 0 ? 1 : result; }

  // A name must have a fighter file, and that file must lie in the given class's folder. `role`
  // starts the message, as "fighter" or "champion".
  void CheckName(const std::string& file, size_t index, const std::string& name, int weightClass,
                 const char* role) {
    const auto found = classOf_.find(name);
    if (found == classOf_.end()) {
      report_.Line(file, index,
                   std::string(role) + " " + Quoted(name) + " has no fighter file in Fighters/");
    } else if (found->second != weightClass) {
      report_.Line(file, index,
                   std::string(role) + " " + Quoted(name) + " is a fighter of " +
                       TFighterListUtils::ClassNames[found->second] + ", not of " +
                       TFighterListUtils::ClassNames[weightClass]);
    }
  }

  // Each organization set must load and be filed under its acronym. Every roster name must be a
  // fighter of that roster's class, each non-empty champion one of the class, and each listed
  // referee must have a file.
  void CheckOrganizations() {
    const std::string folder = Folder("Organizations");
    if (!DirectoryExists(folder)) {
      report_.File("Organizations/", "missing");
      return;
    }
    for (const std::string& name : ListFolder(folder, "txt")) {
      const std::string stem = TApplicationUtils::NameWithoutExt(name);
      const std::string file = "Organizations/" + name;
      TOrganization organization;
      try {
        organization.Load(folder, stem);
      } catch (const std::exception& e) {
        report_.File(file, "the organization set does not load: " + What(e));
        continue;
      }
      // Kept by the organization's full name, because stored cards and the preferences name it
      // that way.
      organizations_.insert(organization.Name);
      // The simulator writes every organization back under its acronym.
      if (organization.Acronym != stem)
        report_.Line(file, 1,
                     "acronym " + Quoted(organization.Acronym) +
                         " differs from the file's name, so saving writes a second set");
      for (int c = 0; c < kClassCount; ++c) {
        // The file named in messages is built by the same naming rules the organization uses.
        const std::string roster =
            "Organizations/Fighters/" + TOrganization::RosterFileName(stem, c);
        const TStrings& names = organization.Rosters[c];
        for (size_t i = 0; i < names.size(); ++i) {
          if (IsBlank(names[i]))
            report_.Line(roster, i, "is empty");
          else
            CheckName(roster, i, names[i], c, "fighter");
        }
      }
      CheckChampions("Organizations/Champions/" + TOrganization::ChampionsFileName(stem),
                     organization.Champions);
      CheckChampions("Organizations/Champions/" + TOrganization::KBChampionsFileName(stem),
                     organization.KBChampions);
      const std::string refList =
          "Organizations/RefList/" + TOrganization::RefereeListFileName(stem);
      for (size_t i = 0; i < organization.Referees.size(); ++i) {
        const std::string& referee = organization.Referees[i];
        if (IsBlank(referee))
          report_.Line(refList, i, "is empty");
        else if (!referees_.count(referee))
          report_.Line(refList, i, "referee " + Quoted(referee) + " has no file in Referees/");
      }
    }
  }

  // Entry c is the champion of class c; an empty entry is a vacant title and is skipped, and
  // entries past the last class are not checked.
  void CheckChampions(const std::string& file, const TStrings& champions) {
    for (size_t c = 0; c < std::min(champions.size(), static_cast<size_t>(kClassCount)); ++c)
      if (!champions[c].empty()) CheckName(file, c, champions[c], static_cast<int>(c), "champion");
  }

  // Each stored card must load and name an existing organization and a valid region. Every bout
  // line is checked for its field count, integer round and seconds, and known fighters and
  // referee.
  void CheckEvents() {
    const std::string folder = Folder("Organizations/Events");
    if (!DirectoryExists(folder)) return;  // no stored card yet
    for (const std::string& name : ListFolder(folder, "txt")) {
      const std::string file = "Organizations/Events/" + name;
      TFightCard card;
      try {
        card.LoadFromFile(JoinPath(folder, name));
      } catch (const std::exception& e) {
        report_.File(file, "does not load: " + What(e));
        continue;
      }
      if (!organizations_.count(card.Organization->Name))
        report_.Line(file, 1,
                     "organization " + Quoted(card.Organization->Name) + " does not exist");
      if (!IsRegion(card.Region))
        report_.Line(file, 16, "region " + std::to_string(card.Region) + " is not 1..10");
      for (size_t b = 0; b < card.BoutLines.size(); ++b) {
        // Bout lines are reported from index 17 onward, after the card's header lines.
        const size_t line = 17 + b;
        const TStrings fields = SplitFields(card.BoutLines[b]);
        int number = 0;
        // Because SplitFields drops empty fields, a bout with an empty field reads as short. When
        // fields are missing, the integer test is not run.
        if (fields.size() < 6)
          report_.Line(file, line,
                       "bout holds " + std::to_string(fields.size()) +
                           " fields, \"fighter;fighter;round;seconds;result;referee;\" needs 6");
        else if (!TryStrToInt(fields[2], number) || !TryStrToInt(fields[3], number))
          report_.Line(file, line, "bout round and seconds must be integers");
        // The fighter names are checked even on a short bout line, as far as its fields reach.
        for (size_t f : {size_t{0}, size_t{1}})
          if (f < fields.size() && !classOf_.count(fields[f]))
            report_.Line(file, line, "fighter " + Quoted(fields[f]) + " has no fighter file");
        if (fields.size() >= 6 && !referees_.count(fields[5]))
          report_.Line(file, line, "referee " + Quoted(fields[5]) + " has no file in Referees/");
      }
    }
  }

  // The same preference load as CheckPreferences, done again here only to look up the default
  // organization's name.
  void CheckDefaultOrganization() {
    const std::string utils = Folder("Utils");
    if (!FileExists(FindDataFile(utils, "Preferences.txt"))) return;
    TApplicationUtils preferences(utils, nullptr, false);
    preferences.UtilsDir = utils;
    try {
      preferences.LoadPreferences();
    } catch (const std::exception&) {
      return;  // the utilities check reports it
    }
    const std::string& name = preferences.DefaultOrganization;
    // An empty name means no default is set and passes.
    if (!name.empty() && !organizations_.count(name))
      report_.Line("Utils/Preferences.txt", 0,
                   "default organization " + Quoted(name) + " does not exist");
  }

  const std::string& root_;
  TReport report_;
  // Line counts of the style lists, filled by ReadChoiceSizes.
  std::map<std::string, int, std::less<>> choices_;
  std::map<std::string, int, std::less<>> classOf_;  // fighter file stem -> weight class
  // Each loaded fighter's fights, keyed by file stem.
  std::map<std::string, std::vector<TFightResult>, std::less<>> histories_;
  // Referee file stems whose file loads.
  std::set<std::string, std::less<>> referees_;
  // Full names of the organization sets that load.
  std::set<std::string, std::less<>> organizations_;
};

// The three parts run alike: one check object over the root, collecting into one list.
template <class TCheck>
TProblems RunCheck(const std::string& root) {
  TProblems problems;
  // The check object is a temporary that lives until the end of this statement; it writes into
  // `problems` through its TReport.
  TCheck(root, problems).Run();
  return problems;
}

}  // namespace

// Scans once from left to right. At each '%' or '[' it first tries the known names. Otherwise, at
// a '%' followed by an ASCII letter, it takes the run of letters, digits and '_' as one token.
// Tokens are Known only when they are comment macros or well-formed parameters. A '[' that starts
// no known name, and a '%' before a non-letter as in "50%", yield nothing.
std::vector<TMacroUse> FindMacros(std::string_view text) {
  // Longest names first: "%time_and_round" must not be read as "%time".
  static const std::vector<std::string_view> macros = [] {
    std::vector<std::string_view> sorted(kCommentMacros.begin(), kCommentMacros.end());
    // Stable, so names of equal length keep their order in kCommentMacros; the sorted list is
    // built once and reused on every call.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    return sorted;
  }();
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::vector<TMacroUse> uses;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%' && text[i] != '[') continue;
    const std::string_view rest = text.substr(i);
    const auto known = std::find_if(macros.begin(), macros.end(), [&](std::string_view macro) {
      // A known name is matched as a prefix, so "%sites" reads as %site followed by the plain text
      // "s".
      return rest.substr(0, macro.size()) == macro;
    });
    if (known != macros.end()) {
      uses.push_back({std::string(*known), true, 0});
      // Steps past the whole name; the loop's ++i lands on the byte after it.
      i += known->size() - 1;
      continue;
    }
    if (text[i] != '%' || i + 1 >= text.size() || !isLetter(text[i + 1])) continue;
    size_t end = i + 1;
    while (end < text.size() && (isLetter(text[end]) || isDigit(text[end]) || text[end] == '_'))
      ++end;
    const std::string token(text.substr(i, end - i));
    const std::string_view prefix = kParamMacroPrefix;
    int param = 0;
    // The engine replaces "%param" + N in decimal, so "%param01" stays as it stands.
    const bool isParam = token.size() > prefix.size() && token.substr(0, prefix.size()) == prefix &&
                         token[prefix.size()] != '0' &&
                         TryStrToInt(token.substr(prefix.size()), param) && param >= 1 &&
                         std::all_of(token.begin() + prefix.size(), token.end(), isDigit);
    // Unknown tokens keep Param 0, so HighestParam counts only well-formed parameters.
    uses.push_back({token, isParam, isParam ? param : 0});
    i = end - 1;
  }
  return uses;
}

TProblems CheckCommentFolder(const std::string& root) {
  return RunCheck<TCommentCheck>(root);
}

TProblems CheckUtilsFolder(const std::string& root) {
  return RunCheck<TUtilsCheck>(root);
}

TProblems CheckWorld(const std::string& root) {
  return RunCheck<TWorldCheck>(root);
}

// The passes run independently, and their problems are joined in order: comments, utilities,
// world. A faulty preference file is reported once, by the utilities pass, since the world pass
// returns quietly when it does not load.
TProblems CheckDataRoot(const std::string& root) {
  TProblems problems = CheckCommentFolder(root);
  for (TProblems more : {CheckUtilsFolder(root), CheckWorld(root)})
    problems.insert(problems.end(), more.begin(), more.end());
  return problems;
}

}  // namespace zvk::test
