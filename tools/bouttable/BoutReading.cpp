/*
 * Plays seeded bouts without a window and records, for each play-by-play line, the engine's state
 * and where its text came from. It then formats one file per bout and an index. ReadBouts loads
 * the world once; each bout gets a fresh engine with a TReadingWitness set as engine.Witness.
 * Every TextWritten call snapshots the state and looks the template up in the latest comment list,
 * the current move record, the guard and movement lists and Misc. Once the clock stops, the
 * witness's lines move into a TReadBout along with a header, a summary and a result. FormatReading
 * repeats a state or move record only when it changes.
 */
#include "BoutReading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "Errors.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "FighterListUtils.h"
#include "Headless.h"
#include "Paths.h"
#include "RandomSource.h"
#include "SplitStrings.h"
#include "TextFile.h"

namespace zvk::bouttable {
namespace {

// The corners as the reading names them.
constexpr const char* kCorner[2] = {"A", "B"};

// Output longer than 63 characters is cut off by snprintf; FighterText's percent string is the
// only caller.
std::string Printf(const char* format, double a, double b) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// Whole minutes, then seconds padded to two digits: 125 seconds gives "2:05".
std::string Clock(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return text;
}

// Listens to every text the engine writes and keeps it with the state of that moment.
class TReadingWitness : public IPlayByPlayWitness {
 public:
  // The witness holds the engine and utils by reference and must not outlive them. Each TStrings
  // field that CommentFiles names is keyed by its address in utils, so NameOf can later name a
  // list from the pointer the engine keeps.
  TReadingWitness(const TFightEngine& engine, const TApplicationUtils& utils)
      : e_(engine), utils_(utils) {
    for (const auto& file : TApplicationUtils::CommentFiles())
      names_.emplace(&(utils.*file.Field), file.File);
  }

  // The state and source are computed once per call and copied onto every line the written text
  // splits into. text is the template that SourceOf looks up; written is what the play-by-play
  // shows. The second fighter is not used.
  void TextWritten(const TFighter* acting, const TFighter*, const std::string& text,
                   const std::string& written) override {
    const std::string state = StateText();
    std::string source, record;
    if (acting) {
      // A fighter the engine does not place in either slot is shown as "?".
      const int slot = e_.GetFighterIndex(*acting);
      source = std::string(slot >= 0 ? kCorner[slot] : "?") + " acts: " + SourceOf(text, record);
    }
    // A text holding line breaks becomes several lines, as the play-by-play splits it.
    size_t start = 0;
    for (;;) {
      // Splits on "\r\n" pairs only: "a\r\nb" gives the lines "a" and "b", and a text ending in
      // "\r\n" gives a final empty line. A lone '\r' or '\n' is erased instead of starting a line.
      const size_t pos = written.find("\r\n", start);
      std::string line(written, start, pos == std::string::npos ? std::string::npos : pos - start);
      std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
      Lines.push_back({line, state, source, record});
      if (pos == std::string::npos) break;
      start = pos + 2;
    }
  }

  std::vector<TReadLine> Lines;

 private:
  // For example "R2 1:05 | clinch | A hp 80% st 60% | B hp 95% st 70%". Without a current bout the
  // string starts with " | ".
  std::string StateText() const {
    const TBout* bout = e_.CurrentBout.get();
    std::string s;
    if (bout) s = "R" + std::to_string(bout->Round) + " " + Clock(bout->Seconds);
    // Once the finish is called the position no longer matters, and a submission's finish leaves
    // the hold's failure position in the state: the fight is over, whatever it says.
    s += " | " + (e_.State.FightFinished ? std::string("fight over") : PositionText());
    for (int slot = 0; slot < 2; ++slot)
      s += " | " + FighterText(slot);
    if (e_.State.HoldLocked) s += " | HOLD LOCKED";
    if (e_.State.FightFinished) s += " | FINISHED";
    return s;
  }

  std::string PositionText() const {
    const TFighter& f0 = *e_.Fighters[0];
    const TFighter& f1 = *e_.Fighters[1];
    // Any TopFighter other than 1 is read as corner A on top.
    const int top = e_.State.TopFighter == 1 ? 1 : 0;
    const std::string t = kCorner[top];
    const std::string b = kCorner[1 - top];
    // The clinch is tested first, so it wins over any ground position the state still holds.
    if (e_.State.InClinch) return "clinch";
    if (f0.OnGround && f1.OnGround) {
      switch (e_.State.GroundPosition) {
        case gpRearMount:
          return "ground: " + t + " has " + b + "'s back, " + std::to_string(e_.HookCount()) +
                 " hook(s)";
        case gpFullMount:
          return "ground: " + t + " mounted on " + b;
        case gpSideMount:
          return "ground: " + t + " in side control on " + b;
        case gpHalfGuard:
          return "ground: " + t + " in " + b + "'s half guard";
        case gpOpenGuard:
          return "ground: " + t + " in " + b + "'s open guard";
        case gpClosedGuard:
          return "ground: " + t + " in " + b + "'s closed guard";
        default:
          return "both on the mat, " + t + " on top";
      }
    }
    // Exactly one fighter is down here, because both-down returned above.
    if (f0.OnGround != f1.OnGround) {
      const int down = f0.OnGround ? 0 : 1;
      return std::string(kCorner[down]) + " down, " + kCorner[1 - down] + " standing over him";
    }
    return "standing apart";
  }

  std::string FighterText(int slot) const {
    const TFighter& f = *e_.Fighters[static_cast<size_t>(slot)];
    // A full tank is taken as five times toughness or conditioning: toughness 10 and health 25
    // print "hp 50%". A zero maximum prints 0% instead of dividing by zero.
    const double maxHealth = f.Toughness * 5;
    const double maxStamina = f.Conditioning * 5;
    std::string s = std::string(kCorner[slot]) + " " +
                    Printf("hp %.0f%% st %.0f%%", maxHealth > 0 ? 100 * f.Health / maxHealth : 0,
                           maxStamina > 0 ? 100 * f.Stamina / maxStamina : 0);
    if (f.Rocked) s += " ROCKED";
    if (f.CutLevel > 0) s += " cut " + std::to_string(f.CutLevel);
    const std::pair<const char*, int> injuries[] = {
        {"head", f.HeadInjury},          {"chest", f.ChestInjury},
        {"back", f.BackInjury},          {"left arm", f.LeftArmInjury},
        {"right arm", f.RightArmInjury}, {"left leg", f.LeftLegInjury},
        {"right leg", f.RightLegInjury}};
    std::string hurt;
    // Only injured parts are listed, comma separated in the array's order, for example "head 2,
    // left leg 1".
    for (const auto& [part, level] : injuries)
      if (level > 0)
        hurt += (hurt.empty() ? "" : ", ") + std::string(part) + " " + std::to_string(level);
    if (!hurt.empty()) s += " injured: " + hurt;
    return s;
  }

  // The list and line a template came from: the latest random comment line, the fields of the
  // current move record, or the lists read by line number.
  std::string SourceOf(const std::string& whole, std::string& record) const {
    // A fighter rating comes with its score appended: " (12 points)".
    std::string text = whole;
    // Strips a trailing " (N points)" so that a rated template can match its list line; " (12
    // points)" is erased from its last " (".
    if (text.size() > 8 && text.compare(text.size() - 8, 8, " points)") == 0)
      text.erase(text.rfind(" ("));
    auto inList = [&](const TStrings* list, std::string& where) {
      if (!list) return false;
      for (size_t i = 0; i < list->size(); ++i) {
        const std::string& line = (*list)[i];
        // A line matches when it equals the text, starts with the text followed by ';', or holds
        // the text between two ';' characters.
        if (line == text ||
            (line.rfind(text, 0) == 0 && line.size() > text.size() && line[text.size()] == ';') ||
            line.find(";" + text + ";") != std::string::npos) {
          where = NameOf(list) + ":" + std::to_string(i + 1);
          return true;
        }
      }
      return false;
    };
    std::string where;
    // The lookups run in a fixed order: latest comment list, current move record, guards, movement
    // remarks, then Misc. The first hit names the source.
    if (inList(e_.LastCommentList, where)) return where;
    if (e_.LastMoveList) {
      TStrings f;
      // The move record's first three ';' fields are its attempt, success and failure texts. Only
      // this branch fills record, so only move texts carry a record.
      SplitString(e_.State.CurrentMove, ';', f);
      static const char* const kFields[] = {"attempt", "success", "failure"};
      for (size_t k = 0; k < 3 && k < f.size(); ++k)
        if (f[k] == text) {
          const TStrings& list = *e_.LastMoveList;
          // The record's line number comes from an exact whole-line match in the move list;
          // without one, "?" is shown.
          const auto it = std::find(list.begin(), list.end(), e_.State.CurrentMove);
          record = e_.State.CurrentMove;
          std::string w =
              NameOf(e_.LastMoveList) + ":" +
              (it == list.end() ? std::string("?") : std::to_string(it - list.begin() + 1)) + " (" +
              kFields[k] + ")";
          // The blow's place, where the record gives one or its texts name it.
          const bool placed = (f.size() > 3 && f[3] != "0" && !f[3].empty()) ||
                              e_.State.CurrentMove.find("%location") != std::string::npos;
          if (placed && !e_.State.MoveLocationName.empty())
            w += ", at " + e_.State.MoveLocationName;
          return w;
        }
    }
    if (inList(&utils_.Guards, where)) return where;
    // The movement remark is drawn before other remarks and told with the action after them.
    if (inList(&utils_.MoveForward, where) || inList(&utils_.MoveBackward, where)) return where;
    // Misc lines match only as whole, equal lines, with no field matching.
    for (size_t i = 0; i < utils_.Misc.size(); ++i)
      if (utils_.Misc[i] == text) return "Misc.txt:" + std::to_string(i + 1);
    // Any text not found in the lists is reported as a program text.
    return "a text of the program";
  }

  std::string NameOf(const TStrings* list) const {
    const auto it = names_.find(list);
    return it == names_.end() ? std::string("?") : it->second;
  }

  const TFightEngine& e_;
  const TApplicationUtils& utils_;
  // Filled once in the constructor; a list pointer absent from the map prints "?".
  std::map<const TStrings*, std::string> names_;
};

// Any finish kind not listed, the extra round among them, is reported as "other".
const char* FinishName(int kind) {
  switch (kind) {
    case fkKnockout:
      return "knockout";
    case fkSubmission:
      return "submission or towel";
    case fkDoctorStoppage:
      return "doctor stoppage";
    case fkDecision:
      return "decision";
    case fkRefereeStoppage:
      return "referee stoppage";
    default:
      return "other";
  }
}

// The rounds and their lengths: an organization may give the first round a length of its own.
std::string RoundsText(const TBout& bout) {
  const int rounds = bout.GetRounds();
  const int first = bout.GetRoundMinutes(1);
  const int next = bout.GetRoundMinutes(2);
  std::string text = std::to_string(rounds) + (rounds == 1 ? " round of " : " rounds of ") +
                     std::to_string(first) + " minutes";
  if (rounds > 1 && next != first)
    text += " for the first, " + std::to_string(next) + " minutes for the others";
  return text;
}

// The legend printed in every bout file's header; it explains the state, source and record lines
// that FormatReading writes.
constexpr const char* kLegend =
    "Each line of the play-by-play stands under the engine's state at the moment it was written:\n"
    "  R<round> <minutes:seconds into the round> | position | A's condition | B's condition\n"
    "  [| HOLD LOCKED while a submission is locked in (a submission may also finish at once,\n"
    "  with no locked spell)] [| FINISHED once the finish is called]\n"
    "  hp/st: health and stamina in percent of the fighter's full; ROCKED: the fighter is rocked;\n"
    "  cut N: his cut level (0 none .. higher worse); injured: body parts and injury levels.\n"
    "  Position: standing apart, clinch, X down and Y standing over him, or on the ground with\n"
    "  the fighter on top named first (mounted on, in side control on, in Y's guard, has Y's\n"
    "  back); \"fight over\" once the finish is called.\n"
    "  'X acts: List.txt:n' names the fighter the line was written for and the commentary list\n"
    "  and line it was drawn from; for a move the field (attempt, success, failure), the body\n"
    "  place of the blow, and the move record (texts; location code; ...) once, under its first\n"
    "  text. Lines without a source are the program's fixed texts (clock, banners, results).\n"
    "  A state is written again only when it changed since the line before.\n"
    "Each bout is played alone on the world as shipped: the fighters' records, streaks and\n"
    "earlier meetings are those of the files, and nothing a bout does is carried to the next.\n"
    "A fighter's points in the closing remarks are his round scores plus his fancy bonus, both\n"
    "given at the end. The fancy bonus is that of his latest fancy move: 20 for a landed fancy\n"
    "punch, kick or submission and 5 for a missed one (at the lowest level a fancy punch is told\n"
    "in the words of a plain punch); 10 for a landed slam (a move of Slam.txt; a missed slam and\n"
    "every other throw or takedown earn none).\n";

}  // namespace

// The utils object is shared by all bouts, with colour commentary switched on, and every
// organization is cast in turn. Only weight classes with two fighters or more take part.
std::vector<TReadBout> ReadBouts(const std::string& dataRoot, const TReadingOptions& options) {
  auto utils = std::make_shared<TApplicationUtils>(AsFolder(JoinPath(dataRoot, "ZVK")));
  utils->ColorComments = true;
  TFighterListUtils pools(*utils);
  std::vector<int> classes;
  for (int c = 0; c < TFighterListUtils::ClassCount; ++c)
    if (pools.ClassLists[c].size() >= 2) classes.push_back(c);
  if (classes.empty()) throw EFileError("no weight class of " + dataRoot + " holds two fighters");
  const std::vector<TCast> casts = LoadCasts(*utils, std::string());

  TPairDice pairs(options.Seed);
  std::vector<TReadBout> bouts;
  for (int i = 0; i < options.Bouts; ++i) {
    // Unlike PlayBouts, the class and the cast follow the bout number in turn; only the pair and
    // the referee come from the dice.
    const int cls = classes[static_cast<size_t>(i) % classes.size()];
    const TFighterList& pool = pools.ClassLists[cls];
    const int n = static_cast<int>(pool.size());
    const int a = pairs.Below(n);
    // The offset 1 + Below(n - 1) lies between 1 and n - 1, so b never equals a. For n = 5 and a =
    // 3, the offset goes up to 4, giving b = 2.
    const int b = (a + 1 + pairs.Below(n - 1)) % n;
    const TCast& cast = casts[static_cast<size_t>(i) % casts.size()];
    const PReferee& referee = cast.Referees[pairs.Below(static_cast<int>(cast.Referees.size()))];
    // Passes over the casts take turns in threes: with 4 organizations, bouts 0 to 3 have five
    // rounds, bouts 4 to 11 have the organization's number, and bouts 12 to 15 have five again.
    const bool fiveRounds = (i / static_cast<int>(casts.size())) % 3 == 0;

    auto bout = std::make_shared<TBout>();
    // Copies, so a played bout leaves the pool's fighters as the files give them for the next
    // bout.
    bout->Fighter1 = std::make_shared<TFighter>(*pool[a]);
    bout->Fighter2 = std::make_shared<TFighter>(*pool[b]);
    bout->Referee = referee;
    bout->Organization = cast.Organization;
    bout->RoundsOverride = fiveRounds ? 5 : -1;

    // A fresh view, clock and engine each bout, so nothing one bout sets up carries into the next.
    TSilentView view;
    TManualClock clock;
    TFightEngine engine(utils, view, clock);
    engine.cbQUickSimClick(true);
    TReadingWitness witness(engine, *utils);
    engine.Witness = &witness;
    // Each bout gets its own dice from the seed and its index: seed 1 and i = 2 give 1000005.
    const std::uint64_t seed = options.Seed * 1000003ULL + static_cast<std::uint64_t>(i);
    TSeededRandom dice(seed);
    TRandomScope scope(dice);
    engine.Organization = cast.Organization;
    engine.CurrentBout = bout;
    engine.PrepareFight();
    engine.btPlayClick();
    // Ticks until the engine stops its clock, capped at 100000 ticks.
    for (int ticks = 0; clock.Enabled() && ticks < 100000; ++ticks)
      engine.Timer1Timer();
    // The witness is declared after the engine and is destroyed first, so the engine's pointer to
    // it is cleared beforehand.
    engine.Witness = nullptr;

    TReadBout r;
    char name[32];
    std::snprintf(name, sizeof name, "bout-%02d.txt", i + 1);
    r.FileName = name;
    const TFighter& f1 = *engine.Fighters[0];
    const TFighter& f2 = *engine.Fighters[1];
    const std::string rounds = RoundsText(*bout);
    const int winner = engine.State.WinnerSlot;
    // Decisions and extra rounds go the distance, so no stopping round or time is added to the
    // result.
    const bool decided =
        engine.State.FinishKind == fkDecision || engine.State.FinishKind == fkExtraRound;
    std::string how = winner < 0
                          ? std::string("draw")
                          : std::string(kCorner[winner]) + " (" +
                                engine.Fighters[static_cast<size_t>(winner)]->Name + ") wins";
    how += " by " + engine.State.ResultMethod;
    // The detail is added only when it says more than the method.
    if (!engine.State.ResultDetail.empty() &&
        engine.State.ResultDetail != engine.State.ResultMethod)
      how += " (" + engine.State.ResultDetail + ")";
    if (!decided) how += ", round " + std::to_string(bout->Round) + " at " + Clock(bout->Seconds);
    r.Summary = r.FileName + "  " + TFighterListUtils::ClassNames[cls] + "  " +
                cast.Organization->Acronym + "  " + rounds + "  " + f1.Name + " vs " + f2.Name +
                ": " + how;
    r.Header = "Bout " + std::to_string(i + 1) + " of " + std::to_string(options.Bouts) +
               ", seed " + std::to_string(options.Seed) + " (engine dice " + std::to_string(seed) +
               ")\n" + "Class " + TFighterListUtils::ClassNames[cls] + ", " +
               cast.Organization->Name + ", referee " + referee->Name + ", " + rounds +
               "\nA = " + f1.Name + " (first corner), B = " + f2.Name + " (second corner)\n\n" +
               kLegend;
    // The witness is not used after this point, so its lines are moved, not copied.
    r.Lines = std::move(witness.Lines);
    std::string result = "Result: " + how + "; the finish: " + FinishName(engine.State.FinishKind) +
                         "; fight time " + Clock(bout->FightDuration()) +
                         "\nRound scores (the engine's):";
    // Scores are listed for every round up to the one the bout ended in.
    for (int round = 1; round <= bout->Round; ++round)
      result += " R" + std::to_string(round) + " " + std::to_string(f1.RoundScore(round)) + "-" +
                std::to_string(f2.RoundScore(round));
    // A fighter's points, as the closing remarks give them, are his round scores plus his fancy
    // bonus (20 for a landed fancy move, 10 for a slam, 5 for a missed one; the latest counts).
    result += "; fancy bonus A " + std::to_string(f1.Statistic.FancyBonus) + ", B " +
              std::to_string(f2.Statistic.FancyBonus) +
              "; points (round scores plus fancy bonus): A " + std::to_string(f1.FightScore()) +
              ", B " + std::to_string(f2.FightScore());
    r.Result = result;
    // Kept so a check can confirm the reading holds every line the engine wrote.
    r.PlayByPlay = engine.GetPBPLines();
    bouts.push_back(std::move(r));
  }
  return bouts;
}

// Starts with the header, writes a state line only when it differs from the one before, then each
// line's source and text, and ends with the result.
std::string FormatReading(const TReadBout& bout) {
  std::string out = bout.Header + "\n";
  std::string lastState, lastRecord;
  for (const TReadLine& line : bout.Lines) {
    // A state that did not change between two lines is not written again.
    if (line.State != lastState) {
      out += "  [" + line.State + "]\n";
      lastState = line.State;
    }
    if (!line.Source.empty()) out += "      (" + line.Source + ")\n";
    // A move's record once, with its first text (attempt, then success or failure).
    if (!line.Record.empty() && line.Record != lastRecord)
      out += "      record: " + line.Record + "\n";
    // lastRecord is updated on every line. A record therefore reappears after any line with a
    // different or empty record, and is repeated only when consecutive lines share it.
    lastRecord = line.Record;
    out += line.Text + "\n";
  }
  out += "\n" + bout.Result + "\n";
  return out;
}

// The folder is created first. Each bout is written under its own file name, and index.txt lists
// the summaries in the order of the bouts.
void WriteReadings(const std::vector<TReadBout>& bouts, const std::string& folder) {
  ForceDirectories(folder);
  auto write = [&](const std::string& name, const std::string& text) {
    WriteBytes(JoinPath(folder, name), text);
  };
  std::string index;
  for (const TReadBout& bout : bouts) {
    write(bout.FileName, FormatReading(bout));
    index += bout.Summary + "\n";
  }
  write("index.txt", index);
}

}  // namespace zvk::bouttable
