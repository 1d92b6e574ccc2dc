// The play-by-play reads true: many seeded bouts of the shipped world, each line held against the
// engine's state at the moment it was written. A line that contradicts the fight (a position or
// top/bottom word against the position, a place against the blow's location, an epic remark after
// a quick finish, an empty macro, a line repeated a few lines on ...) is a finding; the test names
// the bout, the line and the record it came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Bout.h"
#include "Numbers.h"
#include "Organization.h"
#include "ShippedBout.h"
#include "SplitStrings.h"

namespace zvk {
namespace {

std::string Lower(std::string s) {
  for (char& c : s)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Whole-word search in lower case: "arm" is not found in "armbar" nor "chin" in "chinstrap".
bool HasWord(const std::string& lowerText, const std::string& word) {
  for (size_t pos = lowerText.find(word); pos != std::string::npos;
       pos = lowerText.find(word, pos + 1)) {
    const bool startOk = pos == 0 || !std::isalpha(static_cast<unsigned char>(lowerText[pos - 1]));
    const size_t end = pos + word.size();
    const bool endOk =
        end >= lowerText.size() || !std::isalpha(static_cast<unsigned char>(lowerText[end]));
    if (startOk && endOk) return true;
  }
  return false;
}

bool HasAnyWord(const std::string& lowerText, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const char* w) { return HasWord(lowerText, w); });
}

// Head parts as Misc.txt lines 20..27 name the locations 1..8.
const std::map<std::string, std::set<int>>& HeadPartCodes() {
  static const std::map<std::string, std::set<int>> codes = {{"eye", {1, 2}}, {"temple", {3, 4}},
                                                             {"jaw", {5}},    {"chin", {6}},
                                                             {"nose", {7}},   {"mouth", {8}}};
  return codes;
}

// Places a text may name as a blow's target, with the location codes they fit.
struct TPlace {
  const char* Word;
  int Low;
  int High;
};
constexpr TPlace kTargetPlaces[] = {
    {"head", 0, 8},     {"face", 0, 8},        {"ribs", 9, 12},    {"body", 9, 12},
    {"liver", 9, 12},   {"midsection", 9, 12}, {"stomach", 9, 12}, {"gut", 9, 12},
    {"kidneys", 9, 12}, {"arm", 13, 14},       {"leg", 15, 20},    {"thigh", 15, 20},
    {"calf", 15, 20},
};

// Fixed places an injury or cut line may not name: the blow's place comes from %location.
constexpr const char* kFixedHeadPlaces[] = {"eye",     "eyes",     "temple", "jaw",       "chin",
                                            "nose",    "mouth",    "lip",    "cheek",     "brow",
                                            "eyebrow", "forehead", "ear",    "mouthpiece"};

// The lists whose moves are thrown by two fighters standing apart.
const std::set<std::string>& StandingMoveLists() {
  static const std::set<std::string> lists = {
      "Punch1.txt",      "Punch2.txt",      "Punch3.txt",       "Kick1.txt",
      "Kick2.txt",       "Kick3.txt",       "Takedown1.txt",    "FancyPunch1.txt",
      "FancyKicks1.txt", "MoveForward.txt", "MoveBackward.txt", "DangerousStriker.txt"};
  return lists;
}

const std::set<std::string>& CrowdLists() {
  static const std::set<std::string> lists = {"CrowdBoo.txt", "CrowdSlightlyBoo.txt"};
  return lists;
}

// Texts drawn from these lists come back by design (a fixed position line) or are fixed texts.
bool RepeatsByDesign(const std::string& list) {
  return list.empty() || list == "Guards.txt" || list == "Misc.txt";
}

struct TSource {
  std::string List;  // file name, empty for a fixed text of the program
  int Line = 0;      // from 1
  int Field = -1;    // of a move record: 0 attempt, 1 success, 2 failure, 7 finish
  std::string Record;
  std::string Where() const {
    if (List.empty()) return "a fixed text";
    std::string w = List + ":" + std::to_string(Line);
    static const char* const kFields[] = {"attempt", "success", "failure"};
    if (Field >= 0 && Field <= 2) w += std::string(" (") + kFields[Field] + ")";
    return w;
  }
};

class TTruthWitness : public IPlayByPlayWitness {
 public:
  TTruthWitness(const TFightEngine& engine, const TApplicationUtils& utils)
      : e_(engine), utils_(utils) {
    // A list read from two files holds the lines of the last one read.
    for (const auto& file : TApplicationUtils::CommentFiles())
      names_.insert_or_assign(&(utils.*file.Field), file.File);
  }

  // The bout being played: named in every finding.
  void StartBout(const std::string& name) {
    bout_ = name;
    recent_.clear();
    positionRun_ = 0;
    lastPosition_.clear();
    lastEventSecond_ = -1000;
    lastGroundStrikeLine_ = -1000;
    round_ = 0;
    hookClaimed_ = false;
    roseFromTop_ = {};
    crowdInRound_.clear();
    lastText_ = {};
    trail_.clear();
    lastPositionKey_.clear();
    positionChangedSinceGuard_ = true;
    lastGuardLine_.clear();
    lastHealth_ = {-1, -1};
    staggeredTold_ = {false, false};
    bleedingToldAt_ = {0, 0};
    cutmanToldAt_ = {0, 0};
    lastActionLine_ = -1000;
    lastCrowdSecond_ = -1000;
    holdSecond_ = -1;
    holdLines_ = 0;
    lastSecond_ = -1;
    moverSlot_ = -1;
    movedSlot_ = -1;
    shown_ = {-1, -1};
    claims_.clear();
  }

  // The bout is over: the claims of its last exchange are held against the state it left.
  void EndBout() { HoldExchangeClaims(); }

  void TextWritten(const TFighter* acting, const TFighter* other, const std::string& text,
                   const std::string& written) override {
    const TSource src = acting ? FindSource(text) : TSource{};
    // The clock sentence is the program's own text, written with both fighters.
    const bool clock = text.rfind("The clock says ", 0) == 0;
    ++Seen[src.List.empty() ? std::string(acting && !clock ? "?" : "") : src.List];
    if (src.List.empty() && acting && !clock && std::getenv("ZVK_TRUTH_UNTRACED"))
      std::printf("untraced: %s\n", text.c_str());
    const std::string lower = Lower(text);
    const int lineNo = static_cast<int>(e_.PlayByPlay().size()) + 1;
    auto find = [&](const char* rule, const std::string& detail = {}) {
      Finding f{rule, bout_, lineNo, written, src.Where(), detail};
      Findings.push_back(std::move(f));
    };
    const TBout& bout = *e_.CurrentBout;
    const bool inExchange = !e_.State.FightFinished && !e_.State.RoundOver;
    // An exchange line's claim is held against the state after its blows, at the next line.
    HoldExchangeClaims();
    const int second = bout.FightDuration();
    // What happened between the line before and this one happened at the earliest at the line
    // before's time.
    const int since = lastSecond_ < 0 ? second : lastSecond_;
    lastSecond_ = second;

    // What a fan sees come alive between two lines: the position changed, a fighter was hurt by
    // a blow or is rocked, a hold is locked.
    // The referee's own stand-up changes the position too, but is no action before itself.
    const std::string position = PositionKey();
    const bool positionChanged = !lastPositionKey_.empty() && position != lastPositionKey_;
    lastPositionKey_ = position;
    if (positionChanged) positionChangedSinceGuard_ = true;
    bool alive = positionChanged && inExchange && src.List != "RefStandUp.txt" &&
                 src.List != "RefStandUpOneFighter.txt";
    std::string aliveWhat = "a position change";
    const auto healthAtLineBefore = lastHealth_;
    for (size_t s = 0; s < 2; ++s) {
      const TFighter& f = *e_.Fighters[s];
      const double full = 5 * f.Toughness;
      if (lastHealth_[s] >= 0 && full > 0 && f.Health < lastHealth_[s]) {
        alive = true;
        aliveWhat = "a blow that hurt";
      }
      lastHealth_[s] = f.Health;
      if (f.Rocked) {
        alive = true;
        aliveWhat = "a rocked fighter";
      } else {
        staggeredTold_[s] = false;
      }
    }
    if (e_.State.HoldLocked) {
      alive = true;
      aliveWhat = "a locked hold";
    }
    if (alive) {
      lastEventSecond_ = e_.State.HoldLocked || aliveWhat == "a rocked fighter" ? second : since;
      lastEventWhere_ = aliveWhat;
    }

    // A locked hold is told along the clock: at most three of its lines in one clock second.
    if (e_.State.HoldLocked && inExchange) {
      if (second != holdSecond_) {
        holdSecond_ = second;
        holdLines_ = 0;
      }
      // At the bell the clock stands while the hold runs out.
      if (++holdLines_ == 4 && !bout.AtTheBell())
        find("hold-clock", "more than three lines of a locked hold in one clock second");
      // Nor does a hold's line stand past the bell.
      if (!bout.GetNoTimeLimits() && bout.Seconds > bout.RoundSeconds())
        find("hold-clock", "a locked hold told past the bell");
    }

    // Once a stoppage is called nothing more is told of the fight itself: only the result, the
    // doctor's word and the closing remarks follow. (The wound a doctor stops the fight for is
    // told before the call.)
    const bool stopped =
        e_.State.FightFinished && (e_.State.FinishKind == 0 || e_.State.FinishKind == 1 ||
                                   e_.State.FinishKind == 2 || e_.State.FinishKind == 7);
    if (acting && stopped && !ClosingList(src.List))
      find("after-finish", "told after the finish was called, after " + Trail());

    // The count of earlier meetings reads as a sentence for one meeting too.
    if (!acting && (written.find(": 1.") != std::string::npos ||
                    written.find(" 1 of them") != std::string::npos))
      find("one-as-many", "a count of one told as many");

    if (acting) {
      const int a = e_.GetFighterIndex(*acting);
      const bool bothDown = e_.Fighters[0]->OnGround && e_.Fighters[1]->OnGround;
      const bool actingOnTop = a == e_.State.TopFighter;

      // A round starts standing apart.
      if (bout.Round != round_ && inExchange) {
        round_ = bout.Round;
        crowdInRound_.clear();
        if (e_.State.InClinch || e_.Fighters[0]->OnGround || e_.Fighters[1]->OnGround ||
            e_.State.GroundPosition != -1 || e_.State.RearMountHooks > 0)
          find("round-starts-held", "the round's first exchange starts clinched or down");
      }

      // Empty macros.
      if (text.find("%location") != std::string::npos && e_.State.MoveLocationName.empty())
        find("empty-macro", "%location is empty");
      if (written.find("  ") != std::string::npos || written.find(" !") != std::string::npos ||
          written.find(" .") != std::string::npos || written.find(" ,") != std::string::npos)
        find("empty-macro", "a blank where a word should be");

      // Lay and pray is chosen by the fighter on top or underneath: said from underneath, it
      // does not claim the top.
      if (IsLnPList(src.List) && !(bothDown && actingOnTop) &&
          (HasAnyWord(lower, {"pin", "pins", "pinned", "heavy", "flat", "mat", "weight"}) ||
           lower.find("on top") != std::string::npos || lower.find("lies ") != std::string::npos ||
           lower.find("holds %d1 down") != std::string::npos || HasWord(lower, "smothers") ||
           lower.find("squeezes") != std::string::npos))
        find("lnp-from-bottom", "lay-and-pray from underneath that claims the top");

      // Words of the fighter underneath.
      const bool bottomWords = lower.find("from guard") != std::string::npos ||
                               lower.find("from his back") != std::string::npos ||
                               lower.find("off his back") != std::string::npos ||
                               lower.find("from underneath") != std::string::npos ||
                               lower.find("from the bottom") != std::string::npos ||
                               lower.find("from his guard") != std::string::npos;
      // The lists of the rear mount are drawn exactly there: "off his back" is his own back.
      const bool rearMountList = src.List.find("RearMount") != std::string::npos;
      if (bottomWords && inExchange && src.Field != 1 && src.Field != 2 && !rearMountList) {
        if (bothDown && !actingOnTop && e_.State.GroundPosition == 0)
          find("bottom-words", "said while the fighter's back is taken");
        else if (bothDown && actingOnTop)
          find("bottom-words", "said by the fighter on top");
      }
      if (bottomWords && inExchange && (src.Field == 1 || src.Field == 2) && bothDown &&
          !actingOnTop && e_.State.GroundPosition == 0 && !rearMountList)
        find("bottom-words", "said while the fighter's back is taken");

      // A movement remark agrees with the action that follows it: a man told coming forward does
      // not then rest or wait, one told backing off does not then close in to clinch, shoot or
      // trade in the pocket.
      if (src.List == "MoveForward.txt" || src.List == "MoveBackward.txt") {
        moverSlot_ = a;
        moverForward_ = src.List == "MoveForward.txt";
        if (moverForward_ && 5 * acting->EffectiveConditioning() > 0 &&
            acting->Stamina * 100 <= 30 * 5 * acting->EffectiveConditioning())
          find("movement-spent", "told pressing forward while spent");
        // Nor does it undo the movement remark told within the minute before.
        if (movedSlot_ >= 0 && second - movedSecond_ < 60 &&
            (movedSlot_ == a) != (movedForward_ == moverForward_))
          find("movement-against-movement", "undoes the movement remark told " +
                                                std::to_string(second - movedSecond_) +
                                                " seconds before");
        movedSlot_ = a;
        movedForward_ = moverForward_;
        movedSecond_ = second;
      } else if (moverSlot_ >= 0 && (src.Field == 0 || src.List == "PunchExchange.txt")) {
        const bool waits = src.List == "Rest.txt" || src.List == "NoAction.txt";
        static const std::set<std::string> kFromRange = {
            "Rest.txt",  "NoAction.txt", "Punch1.txt", "Punch2.txt",      "Punch3.txt",
            "Kick1.txt", "Kick2.txt",    "Kick3.txt",  "FancyPunch1.txt", "FancyKicks1.txt"};
        if (moverSlot_ == a && (moverForward_ ? waits : !kFromRange.count(src.List)))
          find("movement-against-action",
               std::string(moverForward_ ? "told coming forward" : "told backing off") + ", then " +
                   src.Where());
        moverSlot_ = -1;
      }

      // Good health is not claimed of a man who carries a cut or an injury.
      if (src.List == "Healthy.txt" && acting->Wounded())
        find("healthy-wounded", "told unhurt while he carries a cut or an injury");

      // Moves of fighters standing apart, drawn while they are held or down.
      if (StandingMoveLists().count(src.List) && inExchange &&
          (e_.State.InClinch || e_.Fighters[0]->OnGround || e_.Fighters[1]->OnGround))
        find("standing-text-held",
             std::string(e_.State.InClinch ? "drawn in the clinch" : "drawn with a fighter down") +
                 ", after " + Trail());

      // Moves of the fighter standing over a downed one, and getting up from the mat.
      const bool actingDown = acting->OnGround;
      const bool otherDown = other && other->OnGround;
      if (IsOverDownedList(src.List) && inExchange && src.Field == 0 && (actingDown || !otherDown))
        find("one-down", "a move over a downed fighter by one who is not standing over him");
      if (src.List == "StandUp.txt" && inExchange && src.Field == 0 && !actingDown)
        find("one-down", "getting up by a fighter who is not down");

      // Getting up is told of the right man: the fighter on top (or the one who was on top when
      // the man underneath rose) does not kick away from under anybody, and the welcome back to
      // the feet after it does not call his standing a recovery.
      if (IsStandUpList(src.List) && src.Field == 0 && inExchange)
        roseFromTop_[static_cast<size_t>(a)] = a == e_.State.TopFighter;
      if (src.List == "StandUp.txt" && inExchange && actingDown && a == e_.State.TopFighter)
        find("stand-up-of-top", bothDown
                                    ? "the fighter on top told as getting up from under"
                                    : "the fighter who was on top told as rising from the mat");
      if (src.List == "OneStandUp.txt" && roseFromTop_[static_cast<size_t>(a)] &&
          (HasAnyWord(lower, {"recovery", "glad", "upright"}) ||
           lower.find("off the mat") != std::string::npos ||
           lower.find("back into the fight") != std::string::npos))
        find("stand-up-of-top", "a recovery remark for the fighter who stood up from on top");

      // Strikes and remarks that fit the position: blows from under a taken back, holding from
      // underneath, and the ground-and-pound threat said of the fighter underneath.
      const bool backTaken = bothDown && !actingOnTop && e_.State.GroundPosition == 0;
      if (src.List.rfind("StrikesFromGuard", 0) == 0 && inExchange && backTaken)
        find("strike-from-taken-back", "a strike from guard by the fighter whose back is taken");
      if (src.List == "LnP.txt" && inExchange && bothDown && !actingOnTop)
        find("lnp-from-bottom", "a hold of the fighter on top, said of the one underneath");
      if (src.List == "DangerousGnP.txt" && bothDown && !actingOnTop)
        find("threat-from-bottom", "a ground-and-pound threat said of the fighter underneath");

      // A submission attempt is action, and so are a landed strike and a punches exchange.
      const bool submissionList =
          src.List.size() > 8 && src.List.compare(src.List.size() - 8, 8, "Sub1.txt") == 0;
      if (submissionList && src.Field == 0) {
        alive = true;
        lastEventSecond_ = second;
        lastEventWhere_ = "a submission attempt";
      }
      if (src.Field == 1 && IsStrikeList(src.List)) {
        lastEventSecond_ = second;
        lastEventWhere_ = "a landed strike";
      }
      if (src.List == "PunchExchange.txt") {
        lastEventSecond_ = second;
        lastEventWhere_ = "a punches exchange";
      }

      // An exchange line that says a man was hit: his health shows it after the exchange.
      if (src.List == "PunchExchange.txt") {
        TStrings fields;
        SplitString(src.Record, ';', fields);
        const size_t field =
            static_cast<size_t>(std::find(fields.begin(), fields.end(), text) - fields.begin());
        std::vector<const TFighter*> hit;
        if (field == 1 && other) hit = {other};
        if (field == 6 && other) hit = {acting, other};
        // Told untouched: the exchange's blows (dealt before this line) took nothing from either.
        if (field == 11)
          for (size_t s = 0; s < 2; ++s)
            if (healthAtLineBefore[s] >= 0 && e_.Fighters[s]->Health < healthAtLineBefore[s])
              find("exchange-no-hit", e_.Fighters[s]->Name + " lost health in an exchange told " +
                                          "as neither man getting the better of it");
        for (const TFighter* f : hit) {
          const size_t slot = e_.GetFighterIndex(*f) == 1 ? 1 : 0;
          claims_.push_back({slot, shown_[slot], f->Health / (5 * f->Toughness),
                             Finding{"exchange-no-hit", bout_, lineNo, written, src.Where(),
                                     f->Name + " told as hit"}});
        }
      }
      // The referee does not stop a fight for doing nothing straight after action.
      if (src.List == "RefStandUp.txt" && lineNo - lastActionLine_ <= 6 &&
          (HasAnyWord(lower, {"nothing", "stalling", "stalemate", "hugging", "inactivity", "work",
                              "patience", "boring", "idle", "whistles"}) ||
           lower.find("lack of action") != std::string::npos ||
           lower.find("seen enough") != std::string::npos))
        find("stand-up-after-action", "a stand-up for doing nothing " +
                                          std::to_string(lineNo - lastActionLine_) +
                                          " lines after action");
      if ((alive && src.List != "RefStandUp.txt") || (src.Field == 1 && IsStrikeList(src.List)) ||
          (submissionList && src.Field == 0))
        lastActionLine_ = lineNo;

      // The referee's stand-up is told while the fighters are still down, before they stand.
      if ((src.List == "RefStandUp.txt" || src.List == "RefStandUpOneFighter.txt") &&
          !e_.Fighters[0]->OnGround && !e_.Fighters[1]->OnGround)
        find("stand-up-told-standing", "a referee's stand-up told with both men on their feet");

      // The referee does not call a stand-up for inactivity straight after landed ground strikes.
      if (src.List == "RefStandUp.txt" && lineNo - lastGroundStrikeLine_ <= 4 &&
          (HasAnyWord(lower, {"nothing", "stalling", "stalemate", "hugging", "inactivity"}) ||
           lower.find("lack of action") != std::string::npos))
        find("stand-up-after-strikes", "an inactivity stand-up right after landed ground strikes");
      if (src.Field == 1 && IsGroundStrikeList(src.List)) lastGroundStrikeLine_ = lineNo;

      // A blow's named target against the record's location. (A failure text may name where the
      // blow was caught; a combination that names two regions has one location for both.)
      if ((src.Field == 0 || src.Field == 1) && IsStrikeList(src.List)) {
        const int loc = RecordLocation(src.Record);
        std::set<int> regions;
        for (const TPlace& p : kTargetPlaces)
          if (TargetsWord(lower, p.Word)) regions.insert(p.Low);
        for (const auto& [word, codes] : HeadPartCodes())
          if (TargetsWord(lower, word)) regions.insert(0);
        if (regions.size() == 1) {
          for (const auto& [word, codes] : HeadPartCodes())
            if (TargetsWord(lower, word) && !codes.count(loc))
              find("place", std::string("names the ") + word + " but the location is " +
                                std::to_string(loc));
          for (const TPlace& p : kTargetPlaces)
            if (TargetsWord(lower, p.Word) && (loc < p.Low || loc > p.High))
              find("place", std::string("names the ") + p.Word + " but the location is " +
                                std::to_string(loc));
        }
      }

      // Injury and cut lines take the place from the blow, and may follow a knockout: the fighter
      // they name does nothing in them.
      if (IsWoundList(src.List) && e_.State.FightFinished &&
          (e_.State.FinishKind == 0 || e_.State.FinishKind == 7) &&
          HasAnyWord(lower, {"blinks", "touches", "shakes", "holds", "winces", "limps", "flexes",
                             "grimaces", "sucks", "reels", "twists", "folds"}))
        find("wound-after-knockout", "the knocked-out fighter acts in a wound line");
      if (IsWoundList(src.List)) {
        for (const char* w : kFixedHeadPlaces)
          if (HasWord(lower, w)) find("wound-place", std::string("a fixed place: ") + w);
      }

      // A leg wound names the part of the leg the blow landed on, or the leg alone.
      if (src.List.rfind("LegInjuries", 0) == 0) {
        const int loc = e_.State.MoveLocation;
        const std::pair<const char*, std::pair<int, int>> parts[] = {
            {"thigh", {15, 16}}, {"knee", {17, 18}},  {"calf", {19, 20}},
            {"shin", {19, 20}},  {"ankle", {19, 20}}, {"foot", {19, 20}}};
        for (const auto& [word, codes] : parts)
          if (HasWord(lower, word) && loc != codes.first && loc != codes.second)
            find("wound-place",
                 std::string("names the ") + word + " but the location is " + std::to_string(loc));
      }

      // Bleeding and cutman remarks once for each cut level, staggered remarks once for each
      // rocked spell of a fighter.
      if (src.List == "Bleeding.txt" || src.List == "Cutman.txt") {
        const size_t slot = a == 1 ? 1 : 0;
        int& told = src.List == "Bleeding.txt" ? bleedingToldAt_[slot] : cutmanToldAt_[slot];
        if (told == acting->CutLevel)
          find("bleeding-repeat",
               "the same cut told again at level " + std::to_string(acting->CutLevel));
        told = acting->CutLevel;
      }
      if (src.List == "Staggered.txt" && other) {
        const size_t rocked = e_.GetFighterIndex(*other) == 1 ? 1 : 0;
        if (staggeredTold_[rocked]) find("staggered-repeat", "the same rocked spell told again");
        staggeredTold_[rocked] = true;
      }

      // A position line is told when the position changes, not again while it stands.
      if (src.List == "Guards.txt") {
        if (!positionChangedSinceGuard_ && written == lastGuardLine_)
          find("position-repeat", "the position line again in the same position");
        positionChangedSinceGuard_ = false;
        lastGuardLine_ = written;
      }

      // Condition remarks come in any position: a fighter on the mat is not on his toes.
      if ((src.List == "GoodShape.txt" || src.List == "Tired.txt" || src.List == "Exhausted.txt" ||
           src.List == "Healthy.txt" || src.List == "Hurt.txt" || src.List == "VeryHurt.txt") &&
          actingDown &&
          (HasAnyWord(lower, {"toes", "bouncing", "footwork", "stance", "legs"}) ||
           lower.find("on his feet") != std::string::npos))
        find("standing-words-down", "a standing remark about a fighter on the mat");

      // A fighter who is cut is not unmarked.
      if (src.List == "Healthy.txt" && acting->CutLevel > 0 &&
          HasAnyWord(lower, {"unhurt", "unmarked", "untouched", "mark", "marks", "fresh", "clean"}))
        find("unhurt-while-cut");

      // Condition remarks agree with each other: the remark on damage speaks of damage, so it
      // does not call a tired or exhausted fighter fit; and it names what the other has thrown
      // only once he has thrown something.
      if (src.List == "Healthy.txt" && StaminaPercentOf(*acting) <= 65 &&
          (HasAnyWord(lower, {"shape", "condition", "strong", "fresh", "energy", "sharp"}) ||
           lower.find("holding up") != std::string::npos))
        find("condition-clash", "a fitness remark for a fighter at " +
                                    std::to_string(StaminaPercentOf(*acting)) + "% of his stamina");
      if (src.List == "GoodShape.txt" && HealthPercentOf(*acting) <= 30 &&
          (HasAnyWord(lower, {"sharp", "stronger"}) ||
           lower.find("when the fight started") != std::string::npos))
        find("condition-clash", "a sharpness remark for a fighter at " +
                                    std::to_string(HealthPercentOf(*acting)) + "% of his health");
      if ((src.List == "Healthy.txt" || src.List == "Hurt.txt" || src.List == "VeryHurt.txt") &&
          other && ThrownBy(*other) == 0 &&
          (HasAnyWord(lower, {"thrown", "throws", "shots", "punishment"}) ||
           lower.find("%d1's") != std::string::npos))
        find("condition-before-blows", "speaks of what the other has thrown before he threw");

      // Epic remarks after a quick finish.
      if ((src.List == "FightAwesome.txt" || src.List == "FightGreat.txt") &&
          bout.FightDuration() < 90 &&
          (HasAnyWord(lower, {"classic", "epic", "war", "battle", "rounds", "marathon",
                              "back and forth", "long", "slugfest", "thriller"}) ||
           lower.find("what a fight") != std::string::npos))
        find("quick-finish-rating",
             "after a fight of " + std::to_string(bout.FightDuration()) + " seconds");

      // Ratings agree with the fighters' own: a fight that praises both men follows no fighter
      // who made no impact, and the winner is not judged harshly.
      if ((src.List == "FightAwesome.txt" || src.List == "FightGreat.txt") &&
          std::min(e_.Fighters[0]->FightScore(), e_.Fighters[1]->FightScore()) <= 50 &&
          ((text.find("%a1") != std::string::npos && text.find("%d1") != std::string::npos) ||
           HasWord(lower, "both")))
        find("praise-after-no-impact", "both men praised after one scored " +
                                           std::to_string(std::min(e_.Fighters[0]->FightScore(),
                                                                   e_.Fighters[1]->FightScore())) +
                                           " points");
      if (src.List == "BadFighter.txt" && a == e_.State.WinnerSlot &&
          (HasAnyWord(lower, {"poor", "disappointing", "struggled", "learn", "little"}) ||
           lower.find("below his best") != std::string::npos))
        find("winner-run-down", "the winner judged harshly after a fight of " +
                                    std::to_string(bout.FightDuration()) + " seconds");
      if (e_.State.FightFinished && src.List == "FightOneSided.txt" && other &&
          other->FightScore() > 50)
        find("one-sided-after-praise", "a beating told after " + other->Name + " was rated for " +
                                           std::to_string(other->FightScore()) + " points");
      if (e_.State.FightFinished && IsFightRatingList(src.List)) ClosingRemark = src.List;
      // A knockout or a referee's stoppage is not followed by a dull fight's remark.
      if ((src.List == "FightAwful.txt" || src.List == "FightBad.txt") &&
          (e_.State.FinishKind == 0 || e_.State.FinishKind == 7))
        find("dull-after-stoppage", "a dull fight's remark after a knockout or a stoppage");

      // The crowd does not boo a fight that just came alive, nor boo on and on.
      if (CrowdLists().count(src.List)) {
        if (second - lastCrowdSecond_ < 60)
          find("crowd-flood", "boos again " + std::to_string(second - lastCrowdSecond_) +
                                  " seconds after the last");
        else if (crowdInRound_.size() >= 2)
          find("crowd-flood", "a third boo in one round");
        lastCrowdSecond_ = second;
        // A minute of quiet after any action, and none while a man is mounted or his back taken.
        if (e_.State.GroundPosition == 0 || e_.State.GroundPosition == 1)
          find("crowd-after-action", "boos while a man is mounted or his back is taken");
        if (bout.FightDuration() - lastEventSecond_ < 60 || e_.Fighters[0]->Rocked ||
            e_.Fighters[1]->Rocked)
          find("crowd-after-action",
               std::string("boos ") +
                   (e_.Fighters[0]->Rocked || e_.Fighters[1]->Rocked
                        ? "while a fighter is rocked"
                        : std::to_string(bout.FightDuration() - lastEventSecond_) +
                              " seconds after action: " + lastEventWhere_));
        if (!crowdInRound_.insert(written).second)
          find("crowd-twice", "the same crowd line twice in a round");
      }

      // End-of-round remarks treat both corners alike and look ahead only when a round is left.
      if (src.List == "RoundEven.txt" || src.List == "RoundWinner.txt" ||
          src.List == "EndRound.txt") {
        const double r0 = e_.Fighters[0]->RoundScore(bout.Round);
        const double r1 = e_.Fighters[1]->RoundScore(bout.Round);
        // The leader (named first) dominated the round, or did not, whichever corner he is in.
        const bool leaderDominated = a == 0 ? r0 / (r1 + 1) >= 1.25 : r1 / (r0 + 1) >= 1.25;
        // The man named first had the better of the round the remark speaks of.
        if (src.List != "EndRound.txt" && (a == 0 ? r0 < r1 : r1 < r0))
          find("round-leader", "the round is given to " + e_.Fighters[a]->Name +
                                   ", who had the lesser share of it");
        if (src.List == "RoundEven.txt" && leaderDominated)
          find("even-after-dominance", "an even remark after a round the leader dominated");
        if (src.List == "RoundWinner.txt" && !leaderDominated)
          find("even-after-dominance", "a clear leader called after an even round");
        // A close fight is not called after a rout: the leader took every round so far.
        if (src.List == "RoundEven.txt" && bout.Round >= 2 && TookEveryRound(a, bout.Round) &&
            (HasAnyWord(lower, {"fight", "judges", "ahead", "cards"}) ||
             lower.find("so far") != std::string::npos ||
             lower.find("either way") != std::string::npos))
          find("even-after-rout",
               "a close fight called when " + e_.Fighters[a]->Name + " took every round so far");
        if (bout.Round >= bout.GetRounds() &&
            (HasAnyWord(lower, {"next", "behind", "corner", "stool", "must", "comeback"}) ||
             lower.find("think about") != std::string::npos ||
             lower.find("needs to") != std::string::npos ||
             lower.find("has to") != std::string::npos ||
             lower.find("change something") != std::string::npos ||
             lower.find("to come") != std::string::npos))
          find("looking-ahead", "looks ahead after the last round");
      }

      // A hook claimed must show in the position line that follows.
      if (src.List == "Guards.txt" && src.Line == 1 && hookClaimed_)
        find("hook-claim", "the line before sank a hook");
      if (src.List == "Guards.txt") hookClaimed_ = false;
      if (src.Field == 1 && RecordSuccessPosition(src.Record) == 7 &&
          (lower.find("hook in") != std::string::npos ||
           lower.find("hooks in") != std::string::npos ||
           lower.find("sinks a hook") != std::string::npos ||
           lower.find("gets a hook") != std::string::npos ||
           lower.find("first hook") != std::string::npos))
        hookClaimed_ = true;

      // The referee's pronouns: a referee may be a man or a woman.
      // ("%ref waves his arms"; a "him" after the referee's verb is the fighter.)
      for (size_t ref = text.find("%ref"); ref != std::string::npos;
           ref = text.find("%ref", ref + 1)) {
        std::string words;
        int count = 0;
        for (size_t k = ref + 4; k < text.size() && count < 4; ++k) {
          if (text[k] == ' ') ++count;
          words += text[k];
        }
        if (HasAnyWord(Lower(words), {"his", "himself", "her", "herself"}))
          find("referee-pronoun", "a pronoun for the referee");
      }

      // The result line: a doctor stoppage is told before it, and the method reads well.
      if (src.List == "Winner.txt" || src.List == "Draw.txt") {
        if (text.find("%method") == std::string::npos)
          find("result-wording", "a result line without the method macro");
        if ((e_.State.FinishKind == 4 || e_.State.FinishKind == -1 || src.List == "Draw.txt") &&
            (text.find("%time") != std::string::npos || text.find("%round") != std::string::npos))
          find("decision-time", "a decision's result line names a time or a round");
        if (e_.State.FinishKind == 2 && lastText_.List != "DoctorStoppageCuts.txt")
          find("doctor-unnarrated", "the doctor's stoppage is not told before the result");
        if (written.find(e_.State.ResultMethod + " (" + e_.State.ResultMethod + ")") !=
            std::string::npos)
          find("result-wording", "the method repeats itself in brackets");
        // (A hold named after a person keeps its capital: "Ezekiel choke".)
        if (e_.State.FinishKind != 4 && !e_.State.ResultDetail.empty() &&
            std::isupper(static_cast<unsigned char>(e_.State.ResultDetail[0])) &&
            HasAnyWord(Lower(e_.State.ResultDetail), {"punches", "punch", "cut", "injury", "kick"}))
          find("result-wording", "a capitalised detail: " + e_.State.ResultDetail);
      }

      // Repeats: a line drawn at random is not written again within a few lines.
      if (!RepeatsByDesign(src.List) && !written.empty()) {
        const auto it = std::find(recent_.begin(), recent_.end(), written);
        if (it != recent_.end()) find("repeat", "the same line again within a few lines");
      }
      if (src.List == "Guards.txt" || src.List == "Clinching.txt") {
        positionRun_ = written == lastPosition_ ? positionRun_ + 1 : 1;
        lastPosition_ = written;
        if (positionRun_ == kPositionRun && src.List == "Clinching.txt")
          find("position-run",
               "the same position line " + std::to_string(kPositionRun) + " exchanges running");
      }

      // What makes a fight come alive, for the crowd rule.
      if (src.List == "Staggered.txt" || src.List == "LockingSubmission.txt" ||
          (src.Field == 1 && IsStrikeList(src.List) && RecordSuccessPosition(src.Record) == 2)) {
        lastEventSecond_ = second;
        lastEventWhere_ = src.Where();
      }

      lastText_ = src;
      trail_.push_back(src.Where());
      if (trail_.size() > 3) trail_.pop_front();
    }

    if (!written.empty() && acting) {
      recent_.push_back(written);
      if (recent_.size() > kRepeatWindow) recent_.pop_front();
    }
    for (size_t s = 0; s < 2; ++s)
      shown_[s] = ShownHealth(*e_.Fighters[s]);
  }

  struct Finding {
    std::string Rule;
    std::string Bout;
    int Line = 0;
    std::string Text;
    std::string Source;
    std::string Detail;
  };
  std::vector<Finding> Findings;
  // The list of the closing fight remark.
  std::string ClosingRemark;
  // Lines written per source list ("" fixed texts of the program, "?" a template found in no
  // list): the check can only hold lines it has seen come from their list.
  std::map<std::string, int> Seen;

  static constexpr size_t kRepeatWindow = 6;
  static constexpr int kPositionRun = 6;

 private:
  static bool IsStrikeList(const std::string& list) {
    static const char* const kStems[] = {"Punch",
                                         "Kick",
                                         "DirtyBoxing",
                                         "ThaiPunch",
                                         "ThaiKnee",
                                         "GrapplingPunch",
                                         "GrapplingKnee",
                                         "GnP",
                                         "StrikesFromGuard",
                                         "StrikesFromBackTaken",
                                         "Stomps",
                                         "SoccerKicks",
                                         "KneesOnGround",
                                         "Headbutt",
                                         "GroinKnee",
                                         "CapitalizeGround",
                                         "CapitalizeStanding"};
    return std::any_of(std::begin(kStems), std::end(kStems),
                       [&](const char* s) { return list.rfind(s, 0) == 0; });
  }
  static bool IsFightRatingList(const std::string& list) {
    return list == "FightAwful.txt" || list == "FightBad.txt" || list == "FightAverage.txt" ||
           list == "FightGreat.txt" || list == "FightAwesome.txt" || list == "OneSided.txt" ||
           list == "FightOneSided.txt";
  }
  static bool IsStandUpList(const std::string& list) {
    return list == "StandUp.txt" || list == "StandUpFromTop.txt";
  }
  static bool IsLnPList(const std::string& list) {
    return list == "LnP.txt" || list == "LnPFromBottom.txt";
  }
  static int StaminaPercentOf(const TFighter& f) {
    return TApplicationUtils::Percent(5 * f.EffectiveConditioning(), f.Stamina);
  }
  static int HealthPercentOf(const TFighter& f) {
    return TApplicationUtils::Percent(5 * f.EffectiveToughness(), f.Health);
  }
  int ThrownBy(const TFighter& f) const {
    const TStatistic& st = e_.CurrentBout->Statistics[static_cast<size_t>(e_.GetFighterIndex(f))];
    return st.PunchesThrown + st.KicksThrown + st.ClinchStrikesThrown + st.GroundStrikesThrown;
  }
  // The slot took each round up to this one on the round's score.
  bool TookEveryRound(int slot, int round) const {
    const TFighter& f = *e_.Fighters[static_cast<size_t>(slot)];
    const TFighter& o = *e_.Fighters[static_cast<size_t>(1 - slot)];
    for (int r = 1; r <= round; ++r)
      if (f.RoundScore(r) <= o.RoundScore(r)) return false;
    return true;
  }
  // Health as the reading shows it: whole percent of the fighter's full health.
  static int ShownHealth(const TFighter& f) {
    const double full = 5 * f.Toughness;
    return full > 0 ? static_cast<int>(std::nearbyint(100 * f.Health / full)) : 0;
  }
  // Each man an exchange line told as hit shows less health now than before the exchange (a man
  // already at the floor of the reading, under 2% of his health, cannot show it).
  void HoldExchangeClaims() {
    for (TClaim& c : claims_) {
      const int now = ShownHealth(*e_.Fighters[c.Slot]);
      if (c.ShownBefore >= 0 && c.ShareBefore >= 0.02 && now >= c.ShownBefore) {
        c.Where.Detail += " but his health stays at " + std::to_string(now) + "%";
        Findings.push_back(std::move(c.Where));
      }
    }
    claims_.clear();
  }
  static bool IsOverDownedList(const std::string& list) {
    return list == "Stomps.txt" || list == "SoccerKicks.txt" || list == "AllowStandUp.txt";
  }
  static bool IsGroundStrikeList(const std::string& list) {
    return list.rfind("GnP", 0) == 0 || list.rfind("StrikesFrom", 0) == 0 ||
           list == "CapitalizeGround.txt" || list.rfind("KneesOnGround", 0) == 0;
  }
  // The lists of the result and the closing remarks, told after the finish.
  static bool ClosingList(const std::string& list) {
    static const std::set<std::string> lists = {"",
                                                "Misc.txt",
                                                "Winner.txt",
                                                "Draw.txt",
                                                "Upset.txt",
                                                "BadFighter.txt",
                                                "AverageFighter.txt",
                                                "GreatFighter.txt",
                                                "FightAwful.txt",
                                                "FightBad.txt",
                                                "FightAverage.txt",
                                                "FightGreat.txt",
                                                "FightAwesome.txt",
                                                "FightOneSided.txt",
                                                "OneSided.txt",
                                                "DoctorStoppageCuts.txt"};
    return lists.count(list) > 0;
  }
  // Where the fighters are: clinched, who is down, the ground position, who is on top, hooks.
  std::string PositionKey() const {
    const bool down0 = e_.Fighters[0]->OnGround;
    const bool down1 = e_.Fighters[1]->OnGround;
    std::string key =
        std::to_string(e_.State.InClinch) + std::to_string(down0) + std::to_string(down1);
    if (down0 || down1)
      key += "/" + std::to_string(e_.State.GroundPosition) + "/" +
             std::to_string(e_.State.TopFighter) + "/" + std::to_string(e_.HookCount());
    return key;
  }
  static bool IsWoundList(const std::string& list) {
    return list.find("Injuries") != std::string::npos || list == "FaceCuts0.txt";
  }
  // "to the jaw", "on the jaw", "at his jaw", "jaw of": the word as a target, not as a weapon.
  static bool TargetsWord(const std::string& lower, const std::string& word) {
    for (const char* lead :
         {"to the ", "on the ", "at the ", "into the ", "across the ", "to his ", "on his ",
          "at his ", "into his ", "'s ", "off the ", "over the ", "to the left ", "on the left ",
          "to the right ", "on the right ", "the [side] "}) {
      const std::string p = std::string(lead) + word;
      for (size_t pos = lower.find(p); pos != std::string::npos; pos = lower.find(p, pos + 1)) {
        const size_t end = pos + p.size();
        if (end >= lower.size() || !std::isalpha(static_cast<unsigned char>(lower[end])))
          return true;
      }
    }
    return false;
  }
  static int RecordField(const std::string& record, size_t index) {
    TStrings f;
    SplitString(record, ';', f);
    if (f.size() <= index) return 0;
    try {
      return std::stoi(f[index]);
    } catch (...) {
      return 0;
    }
  }
  static int RecordLocation(const std::string& record) { return RecordField(record, 3); }
  static int RecordSuccessPosition(const std::string& record) { return RecordField(record, 13); }

  TSource FindSource(const std::string& whole) const {
    TSource src;
    // A fighter rating comes with its score appended: " (12 points)".
    std::string text = whole;
    if (text.size() > 8 && text.compare(text.size() - 8, 8, " points)") == 0)
      text.erase(text.rfind(" ("));
    // A line drawn whole, or the text field of an injury or punches-exchange line.
    auto inList = [&](const TStrings* list) {
      if (!list) return false;
      for (size_t i = 0; i < list->size(); ++i) {
        const std::string& line = (*list)[i];
        if (line == text ||
            (line.rfind(text, 0) == 0 && line.size() > text.size() && line[text.size()] == ';') ||
            line.find(";" + text + ";") != std::string::npos) {
          src.List = NameOf(list);
          src.Line = static_cast<int>(i) + 1;
          src.Record = line;
          return true;
        }
      }
      return false;
    };
    if (inList(e_.LastCommentList)) return src;
    if (e_.LastMoveList) {
      TStrings f;
      SplitString(e_.State.CurrentMove, ';', f);
      for (int k : {0, 1, 2})
        if (static_cast<size_t>(k) < f.size() && f[static_cast<size_t>(k)] == text) {
          const TStrings& list = *e_.LastMoveList;
          const auto it = std::find(list.begin(), list.end(), e_.State.CurrentMove);
          src.List = NameOf(e_.LastMoveList);
          src.Line = it == list.end() ? 0 : static_cast<int>(it - list.begin()) + 1;
          src.Field = k;
          src.Record = e_.State.CurrentMove;
          return src;
        }
    }
    // Lists read by line number rather than drawn.
    if (inList(&utils_.Guards)) return src;
    for (size_t i = 0; i < utils_.Misc.size(); ++i)
      if (utils_.Misc[i] == text) {
        src.List = "Misc.txt";
        src.Line = static_cast<int>(i) + 1;
        return src;
      }
    return src;
  }
  std::string NameOf(const TStrings* list) const {
    const auto it = names_.find(list);
    return it == names_.end() ? std::string("?") : it->second;
  }

  // The sources of the last few lines, oldest first: what led to a finding.
  std::string Trail() const {
    std::string t;
    for (const std::string& w : trail_)
      t += (t.empty() ? "" : ", ") + w;
    return t;
  }

  const TFightEngine& e_;
  const TApplicationUtils& utils_;
  std::deque<std::string> trail_;
  std::map<const TStrings*, std::string> names_;
  std::string bout_;
  std::deque<std::string> recent_;
  int positionRun_ = 0;
  std::string lastPosition_;
  int lastEventSecond_ = -1000;
  int lastGroundStrikeLine_ = -1000;
  std::string lastEventWhere_;
  int round_ = 0;
  bool hookClaimed_ = false;
  std::array<bool, 2> roseFromTop_{};
  std::set<std::string> crowdInRound_;
  TSource lastText_;
  std::string lastPositionKey_;
  bool positionChangedSinceGuard_ = true;
  std::string lastGuardLine_;
  std::array<double, 2> lastHealth_{-1, -1};
  std::array<bool, 2> staggeredTold_{};
  std::array<int, 2> bleedingToldAt_{};
  std::array<int, 2> cutmanToldAt_{};
  int lastActionLine_ = -1000;
  int lastCrowdSecond_ = -1000;
  int holdSecond_ = -1;
  int holdLines_ = 0;
  int lastSecond_ = -1;
  // A movement remark waiting for the mover's action: his slot (-1 none) and whether he was told
  // coming forward.
  int moverSlot_ = -1;
  bool moverForward_ = false;
  // The movement remark told last: its mover, his way and its fight time.
  int movedSlot_ = -1;
  bool movedForward_ = false;
  int movedSecond_ = 0;
  // Health shown at the line before, and the men the last exchange line told as hit.
  std::array<int, 2> shown_{-1, -1};
  struct TClaim {
    size_t Slot;
    int ShownBefore;
    double ShareBefore;
    Finding Where;
  };
  std::vector<TClaim> claims_;
};

// What the closing remarks speak of: the bout's rating, length and balance, and the remark given.
struct TBoutFigures {
  int Rating = 0;  // rounded, as the fight-rating remark reads it
  int Duration = 0;
  std::array<int, 2> Scores{};
  int WinnerSlot = -1;
  int FinishKind = 4;
  std::string Closing;  // the list of the closing fight remark
  double Balance() const {
    const int larger = std::max(Scores[0], Scores[1]);
    return larger == 0 ? 1.0 : static_cast<double>(std::min(Scores[0], Scores[1])) / larger;
  }
};

TBoutFigures BoutFiguresOf(const TFightEngine& e, const std::string& closing) {
  TBoutFigures f;
  f.Rating = RoundHalfEven(e.CurrentBout->Rating);
  f.Duration = e.CurrentBout->FightDuration();
  f.Scores = {e.Fighters[0]->FightScore(), e.Fighters[1]->FightScore()};
  f.WinnerSlot = e.State.WinnerSlot;
  f.FinishKind = e.State.FinishKind;
  f.Closing = closing;
  return f;
}

// The season by the closing fight remark: how many bouts get each, how long they ran, how
// one-sided they were (the smaller fight score over the larger) and what the rating said.
void PrintClosingRemarks(const std::vector<TBoutFigures>& figures) {
  for (const char* list : {"FightAwful.txt", "FightBad.txt", "FightAverage.txt", "FightGreat.txt",
                           "FightAwesome.txt", "FightOneSided.txt", ""}) {
    std::vector<int> durations;
    std::vector<double> balances;
    std::vector<int> ratings;
    int finishes = 0;
    int lowScorers = 0;
    for (const TBoutFigures& f : figures) {
      if (f.Closing != list) continue;
      durations.push_back(f.Duration);
      balances.push_back(f.Balance());
      ratings.push_back(f.Rating);
      if (f.FinishKind != 4) ++finishes;
      if (std::min(f.Scores[0], f.Scores[1]) <= 50) ++lowScorers;
    }
    const char* name = *list ? list : "(none)";
    if (durations.empty()) {
      std::printf("%-17s    0 bouts\n", name);
      continue;
    }
    std::sort(durations.begin(), durations.end());
    std::sort(balances.begin(), balances.end());
    std::sort(ratings.begin(), ratings.end());
    std::printf(
        "%-17s %4zu bouts (%3.0f%%): %3d finishes, length %4d..%4d s (median %4d), balance %.2f.."
        "%.2f (median %.2f), rating %d..%d, a fighter of 50 points or less in %d\n",
        name, durations.size(), 100.0 * durations.size() / figures.size(), finishes,
        durations.front(), durations.back(), durations[durations.size() / 2], balances.front(),
        balances.back(), balances[balances.size() / 2], ratings.front(), ratings.back(),
        lowScorers);
  }
  // And the fighters by the bands of the fighter-rating remark.
  static const struct {
    const char* Name;
    int Low;
    int High;
  } kBands[] = {{"bad", 0, 50}, {"average", 51, 300}, {"great", 301, 9999}};
  for (const auto& band : kBands) {
    int fighters = 0;
    int winners = 0;
    int quickWinners = 0;
    std::vector<int> durations;
    for (const TBoutFigures& f : figures)
      for (int slot = 0; slot < 2; ++slot) {
        if (f.Scores[static_cast<size_t>(slot)] < band.Low ||
            f.Scores[static_cast<size_t>(slot)] > band.High)
          continue;
        ++fighters;
        durations.push_back(f.Duration);
        if (f.WinnerSlot == slot) {
          ++winners;
          if (f.Duration < 120) ++quickWinners;
        }
      }
    std::sort(durations.begin(), durations.end());
    std::printf("fighters %-8s %4d (%d winners, %d of them inside 2 minutes), median length %d s\n",
                band.Name, fighters, winners, quickWinners,
                durations.empty() ? 0 : durations[durations.size() / 2]);
  }
}

// 320 bouts as a season of the shipped world: 40 per weight class, the organizations in turn
// with their own referees, every third group of three a five-rounder, colour commentary on.
TEST(PlayByPlayTruth, SeededBoutsOfTheShippedWorldHoldNoContradiction) {
  const test::ShippedWorld world = test::LoadShippedWorld(ZVK_DATA_ROOT);
  ASSERT_TRUE(world.Utils->ColorComments);
  std::vector<POrganization> organizations;
  for (const char* name : {"KCS", "MFL", "RCC"}) {
    auto org = std::make_shared<TOrganization>();
    org->Load(world.Utils->OrganizationsDir, name);
    organizations.push_back(std::move(org));
  }
  const std::vector<test::SeededPair> pairs = test::SeededPairs(world, 40);
  ASSERT_GE(pairs.size(), 320u);

  std::vector<TTruthWitness::Finding> findings;
  std::vector<TBoutFigures> figures;
  std::map<std::string, int> seen;
  std::map<std::string, std::set<std::string>> boutsByRule;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const test::SeededPair& pair = pairs[i];
    test::ShippedWorld w = test::WithPair(world, pair);
    w.Organization = organizations[i % organizations.size()];
    if (!w.Organization->Referees.empty()) {
      auto referee = std::make_shared<TReferee>();
      referee->LoadFromFile(w.Utils->RefereesDir +
                            w.Organization->Referees[(i / 3) % w.Organization->Referees.size()] +
                            ".txt");
      w.Referee = std::move(referee);
    }
    const int rounds = (i / 3) % 3 == 0 ? 5 : -1;
    test::ShippedBoutRunner runner(w);
    TTruthWitness witness(runner.Engine, *w.Utils);
    runner.Engine.Witness = &witness;
    witness.StartBout("seed " + std::to_string(pair.Seed) + " (" + pair.Fighter1->Name + " vs " +
                      pair.Fighter2->Name + ", " + w.Organization->Name +
                      (rounds == 5 ? ", five rounds" : "") + ")");
    runner.Play(pair.Seed, rounds);
    witness.EndBout();
    // ZVK_TRUTH_SEED=<seed> prints that bout's play-by-play, numbered as the findings number it.
    if (const char* seed = std::getenv("ZVK_TRUTH_SEED");
        seed && std::to_string(pair.Seed) == seed) {
      int n = 0;
      for (const std::string& line : runner.Engine.GetPBPLines())
        std::printf("%4d %s\n", ++n, line.c_str());
    }
    figures.push_back(BoutFiguresOf(runner.Engine, witness.ClosingRemark));
    for (const auto& [list, count] : witness.Seen)
      seen[list] += count;
    for (auto& f : witness.Findings) {
      boutsByRule[f.Rule].insert(f.Bout);
      findings.push_back(std::move(f));
    }
  }

  // The season reaches the lists the rules speak of (a world of other fighters may miss a rare
  // one, such as a doctor stoppage), and nearly every template is traced to its list (the clock
  // sentence and a few built texts are not in any).
  int missed = 0;
  for (const char* list : {"LnP.txt",
                           "StrikesFromGuard1.txt",
                           "StrikesFromGuard2.txt",
                           "StrikesFromBackTaken1.txt",
                           "StandUpFromTop.txt",
                           "LnPFromBottom.txt",
                           "FaceInjuries0.txt",
                           "FaceCuts0.txt",
                           "BodyInjuries0.txt",
                           "Winner.txt",
                           "DoctorStoppageCuts.txt",
                           "CrowdSlightlyBoo.txt",
                           "CrowdBoo.txt",
                           "RoundEven.txt",
                           "RoundWinner.txt",
                           "EndRound.txt",
                           "Staggered.txt",
                           "LockingSubmission.txt",
                           "Clinching.txt",
                           "Counter.txt",
                           "FightAwesome.txt",
                           "FightGreat.txt",
                           "Healthy.txt",
                           "RefStandUp.txt",
                           "Guards.txt",
                           "Punch1.txt",
                           "Takedown1.txt",
                           "GnP1.txt",
                           "StandUp.txt",
                           "PunchExchange.txt"})
    if (seen[list] == 0) {
      ++missed;
      std::printf("no line of %s in this season\n", list);
    }
  EXPECT_LE(missed, 4);
  int traced = 0;
  for (const auto& [list, count] : seen)
    if (!list.empty() && list != "?") traced += count;
  EXPECT_GT(traced, 20 * seen["?"]) << "templates traced to no list: " << seen["?"];

  PrintClosingRemarks(figures);
  // The top tier is the exception it says it is.
  const auto topTier = std::count_if(figures.begin(), figures.end(), [](const TBoutFigures& f) {
    return f.Closing == "FightAwesome.txt";
  });
  EXPECT_LE(topTier * 4, static_cast<long>(figures.size()))
      << "the closing remark is of the top tier in " << topTier << " of " << figures.size()
      << " bouts";

  std::map<std::string, int> linesByRule;
  for (const auto& f : findings)
    ++linesByRule[f.Rule];
  for (const auto& [rule, count] : linesByRule)
    std::printf("%-22s %5d lines in %3zu bouts\n", rule.c_str(), count, boutsByRule[rule].size());
  // A failing run shows its first findings; ZVK_TRUTH_ALL=1 prints every one, for reading a
  // whole run.
  const bool all = std::getenv("ZVK_TRUTH_ALL") != nullptr;
  int shown = 0;
  for (const auto& f : findings) {
    if (all) {
      std::printf("%s: %s, line %d \"%s\" from %s: %s\n", f.Rule.c_str(), f.Bout.c_str(), f.Line,
                  f.Text.c_str(), f.Source.c_str(), f.Detail.c_str());
      continue;
    }
    if (++shown > 60) break;
    ADD_FAILURE() << f.Rule << ": " << f.Bout << ", line " << f.Line << " \"" << f.Text
                  << "\" from " << f.Source << (f.Detail.empty() ? "" : ": ") << f.Detail;
  }
}

// What a list says holds whenever the engine draws it, read from the lists themselves: a move
// record's texts agree with its own fields (how many blows are thrown and land, the knockdown it
// makes) and claim no hurt the engine does not make sure of; lines drawn whatever grip is held,
// from whatever position a fighter gets up, for whichever fighter leads or trails, claim none of
// those; positions the engine does not have are not named; a rating tells the score, not a quality
// the score cannot know.
struct TListRule {
  const char* Rule;
  std::vector<const char*> Lists;  // file names; a name ending in '*' is a prefix, one starting
                                   // with '*' a suffix
  int Field;  // of a move record (0 attempt, 1 success, 2 failure), -1 the line
  std::vector<const char*> Phrases;  // lower case
};

bool ListMatches(const std::string& file, const std::vector<const char*>& lists) {
  for (const char* l : lists) {
    const std::string s = l;
    if (s == "*") return true;
    if (s.size() > 1 && s.front() == '*') {
      const std::string tail = s.substr(1);
      if (file.size() >= tail.size() &&
          file.compare(file.size() - tail.size(), tail.size(), tail) == 0)
        return true;
      continue;
    }
    if (!s.empty() && s.back() == '*' ? file.rfind(s.substr(0, s.size() - 1), 0) == 0 : file == s)
      return true;
  }
  return false;
}

const std::vector<TListRule>& ListRules() {
  static const std::vector<TListRule> rules = {
      // Clinch strikes and breaks are drawn whatever tie either man holds.
      {"grip",
       {"ThaiKnee*", "ThaiPunch*", "DirtyBoxing*", "GrapplingKnee*", "GrapplingPunch*",
        "BreakClinch.txt", "WrestlingTD1.txt", "JudoTD1.txt", "RestInClinch.txt"},
       -1,
       {"lets go of the", "from the plum", "from the body lock", "from the over-under",
        "from the underhook", "from the collar", "frees a hand from", "off his neck",
        "releases the", "while holding", "holds the neck", "holds the collar",
        "holds the back of the neck", "yanks the collar", "through the over-under",
        "keeps his underhooks", "clamps down on the neck"}},
      // A break is drawn for the man getting out whoever holds the tie: no grip that is the
      // other's.
      {"grip",
       {"BreakClinch.txt"},
       -1,
       {"'s grip", "his grip", "fights the grip", "slip the grip"}},
      // Getting up is drawn under a mount and with the back taken as well as from guard.
      {"stand-up-place",
       {"StandUp.txt"},
       -1,
       {"technical stand-up", "kicks away", "to his knees", "back to the %holdsite",
        "back to the fence", "back to the ropes", "halfway up", "plants a foot", "back to the mat",
        "falls back"}},
      // The engine's ground positions: no north-south, no high mount apart from the mount.
      {"no-such-position", {"*"}, -1, {"north-south", "north south", "high mount"}},
      // Ratings are bands of points: a quick finish and a long beating land in the same band.
      {"rating-quality",
       {"AverageFighter.txt", "BadFighter.txt", "GreatFighter.txt"},
       -1,
       {"decent",
        "workmanlike",
        "steady",
        "honest",
        "solid",
        "brilliant",
        "masterclass",
        "superb",
        "outstanding",
        "respectable",
        "reasonable",
        "good things",
        "fight of his life",
        "career-best",
        "start to finish",
        "display",
        "performance",
        "on fire",
        "fair number",
        "fair total",
        "on the board"}},
      {"rating-quality", {"FightGreat.txt", "FightAwesome.txt"}, -1, {"start to finish"}},
      // The lower fight tiers hold quick finishes and lopsided beatings as well as long dull bouts.
      {"rating-quality",
       {"FightAverage.txt", "FightBad.txt", "FightAwful.txt"},
       -1,
       {"dragged", "have done better", "money's worth", "good exchanges", "decent", "solid",
        "let them know", "both fighters", "fair fight", "exciting"}},
      // Threats are told of a fighter's reputation, drawn however the fight is going for him.
      {"threat-as-fact",
       {"DangerousStriker.txt", "DangerousSub.txt", "DangerousClinch.txt", "DangerousGnP.txt"},
       -1,
       {"exactly where he wants", "right in front of it", "is devastating", "timing is superb",
        "just walked in", "at home down here", "is hunting", "needs to get out"}},
      // A counter is drawn before whatever the counter is, an escape as well as a blow, and for a
      // man on top as well as underneath.
      {"counter-claim",
       {"Counter.txt"},
       -1,
       {"attack", "turn the tables", "fires back", "right back at", "straight back at",
        "goes to work", "make %d1 pay"}},
      // A submission's attempt is told before the hold is known to hold: the lock is the success
      // text's, or the engine's locked-hold line.
      {"hold-claimed",
       {"*Sub1.txt"},
       0,
       {"locks a", "locks an", "locks the", "sinks", "cranks", "squeezes", "clamps"}},
      // A headbutt is drawn standing, in the clinch, on the ground and from the back: no place on
      // the face and no scramble.
      {"place-claim",
       {"Headbutt.txt"},
       -1,
       {"face!", "face;", "'s face", "at the face", "nose", "eye", "temple", "%location",
        "scramble"}},
      {"place-claim",
       {"GnPElbows2.txt"},
       -1,
       {"spinning elbow from the top", "smacks the %location"}},
      // Drawn for the man who already has the back.
      {"place-claim", {"InRearMount*"}, 0, {"chases the back", "crawls away"}},
      // Drawn for the man breaking, whoever is on the ropes and whoever holds the tie.
      {"place-claim", {"BreakClinch.txt", "DirtyBoxing*"}, 0, {"off the %holdsite"}},
      // The referee stands a lone downed man up: the other is on his feet already.
      {"referee-both-down",
       {"RefStandUpOneFighter.txt"},
       -1,
       {"both fighters back", "on their feet again", "them both back", "both back"}},
      // Remarks drawn without the moment they would need: an earlier foul, a cut that had closed, a
      // rock, a man pressing, a fighter's form against his streak, a fighter's fire before the KO.
      {"moment-claim", {"RefDiscountsOnePoint.txt"}, -1, {"enough of the fouls", "again"}},
      {"moment-claim", {"Bleeding.txt"}, -1, {"again"}},
      {"moment-claim", {"FaceInjuries*", "FaceCuts*"}, -1, {"dazed"}},
      {"moment-claim", {"MoveBackward.txt"}, -1, {"pressure", "refusing"}},
      {"moment-claim", {"Confidence.txt"}, -1, {"better form", "best form", "in form"}},
      {"moment-claim", {"GroundKO.txt"}, -1, {"fire"}},
      // Told at the first bell, before anybody has moved: no word on the pace to come.
      {"moment-claim",
       {"FirstRound.txt"},
       -1,
       {"straight to work", "cautious", "careful", "feeling-out", "wastes no time"}},
      // Drawn on stamina alone, and on health alone: each says only its own.
      {"moment-claim", {"Exhausted.txt"}, -1, {"survival"}},
      {"moment-claim", {"Healthy.txt"}, -1, {"nothing seems"}},
      // The condition remark tells the present state: a knockdown, a cut or a body wound before
      // leave the health high.
      {"healthy-past",
       {"Healthy.txt"},
       -1,
       {"so far", "yet", "barely been tested", "taken little", "taking nothing", "chin"}},
      // The round's remark is drawn on that round's score: it speaks of the round only, and of
      // the commentator's own card.
      {"round-as-fight",
       {"RoundWinner.txt"},
       -1,
       {"this fight", "so far", "no answer", "up on the cards", "on the scorecards", "knows it",
        "never found"}},
      // The middle tier follows one-sided fights with knockdowns and stoppages too: it denies no
      // highlights.
      {"moment-claim", {"FightAverage.txt"}, -1, {"highlight", "forgettable", "ordinary"}},
      // Drawn mid-fight on the scores and after the fight: the score, not who had his way.
      {"one-sided-claim",
       {"FightOneSided.txt"},
       -1,
       {"all %a1", "look easy", "from the start", "no answer", "class above", "mismatch", "one-way",
        "so far", "total control", "hardly been in it"}},
      {"movement-claim", {"MoveBackward.txt"}, -1, {"want to trade", "doesn't want"}},
      // A movement remark is drawn on the mover's own leanings: it tells his steps, not where the
      // other man ends up or what he does.
      {"movement-claim",
       {"MoveForward.txt"},
       -1,
       {"hunter", "back foot", "backing %d1", "running out of room", "walking %d1 down", "again"}},
      {"movement-claim", {"MoveBackward.txt"}, -1, {"come forward", "come to him"}},
      // Getting up, or letting the other up, is no word on where a man wants the fight: wrestlers
      // stand up too.
      {"preference-claim",
       {"OneStandUp.txt", "AllowStandUp.txt"},
       -1,
       {"wants", "chooses", "no part of"}},
      // A rocked spell is told once, maybe at its first moment; the hurt remark tells the state,
      // not blows just landed; a man backing off may be spent; a fancy punch is thrown standing
      // apart, maybe in the middle of the cage.
      {"moment-claim", {"Staggered.txt"}, -1, {"still", "yet"}},
      {"moment-claim", {"Hurt.txt"}, -1, {"adding up"}},
      {"moment-claim", {"MoveBackward.txt"}, -1, {"light on his feet", "bouncing"}},
      // The round's even remark names first the man who shaded the round: he did not lose it.
      {"round-leader", {"RoundEven.txt"}, -1, {"tougher round for %a1", "no easy round"}},
      {"place-claim", {"FancyPunch1.txt"}, 0, {"off the %holdsite"}},
      // Getting up is tried from under a mount or side control too, when the ground damage mounts:
      // its failure has him held down as well as slipping.
      {"place-claim", {"StandUp.txt"}, 2, {"slips", "footing", "legs give out"}},
      // The closing remarks claim nothing of the crowd, whose favourite may have lost.
      {"moment-claim", {"FightGreat.txt", "FightAwesome.txt"}, -1, {"crowd"}},
      // A referee's stoppage may follow a single blow that dropped the man.
      {"moment-claim",
       {"TKORefStoppage.txt"},
       -1,
       {"cover up", "barrage", "battered", "far too much", "flurry"}},
      // A rest or a pause may come at full stamina, on top as well as underneath.
      {"moment-claim",
       {"Rest.txt", "RestOnGround.txt", "NoAction.txt"},
       0,
       {"catches his breath", "mouth wide open", "breathing heavily"}},
      {"place-claim", {"RestOnGround.txt"}, 0, {"lies", "flat on"}},
      // The horn may find them on the ground or in a hold.
      {"end-round-claim", {"EndRound.txt"}, -1, {"flurry", "drop their hands"}},
      // The stamina remark tells the present: a man fresh now may tire later in the fight.
      {"moment-claim", {"GoodShape.txt"}, -1, {"bottomless", "tonight", "all night"}},
      // The referee's lines give no reason the moment may not hold.
      {"referee-reason",
       {"RefRestartCenter.txt"},
       -1,
       {"too close", "tangled", "away from the %holdsite"}},
      {"referee-reason",
       {"RefStandUpOneFighter.txt"},
       -1,
       {"seen enough", "nobody committing", "too long", "nobody is willing", "standing over"}},
      {"referee-reason", {"RefBreakClinch.txt"}, -1, {"work", "stale", "stalemate", "leaning"}},
      // The corner works on a cut between rounds; its level stays, and the next bleeding remark
      // may tell it streaming.
      {"moment-claim", {"Cutman.txt"}, -1, {"closed", "stops the bleeding", "slowed", "stopped"}},
      // A knockout is told after however many blows came before it.
      {"moment-claim",
       {"StandingKO.txt", "GroundKO.txt"},
       -1,
       {"one clean shot", "one shot", "one punch", "single shot", "first shot", "one more blow"}},
      // The side control's holds are drawn from the half guard too.
      {"place-claim", {"SideMountSub1.txt"}, 0, {"steps over the head"}},
      // A cut may be anywhere on the head.
      {"place-claim", {"Bleeding.txt", "Cutman.txt"}, -1, {"eyes", "eye", "brow", "eyebrow"}},
      // An eye poke on the ground is thrown from on top or from underneath.
      {"place-claim", {"GroundEyePoke.txt"}, -1, {"into the mat", "into the canvas"}},
      // The exchange's line of neither man landing is told when the blows took under a hundredth
      // of a man's health: glancing blows may still cut.
      {"exchange-no-hit", {"PunchExchange.txt"}, -1, {"nothing clean", "lands nothing"}},
  };
  return rules;
}

// Hurt a move's success text may not claim unless the move knocks the man down (position change
// 2): the engine tells rocked and hurt in its own remarks. The follow-up lists drawn at a rocked
// man are his hurt already.
constexpr const char* kEffectWords[] = {
    "stunned",      "badly hurt", "is hurt", "hurting", "in trouble",       "stumbles", "in pain",
    "wobble",       "buckle",     "legs do", "shaken",  "nearly goes down", "limps",    "folds",
    "doubles over", "crash",      "dazed",   "sags",    "flies back"};

int CountWord(const std::string& w) {
  static const std::map<std::string, int> kCounts = {
      {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}, {"six", 6}, {"seven", 7}, {"eight", 8}};
  const auto it = kCounts.find(w);
  return it == kCounts.end() ? 0 : it->second;
}

// The first count a text names (two to eight, "both"), 0 when it names none.
int FirstCount(const std::string& lower) {
  std::string word;
  for (size_t i = 0; i <= lower.size(); ++i) {
    const char c = i < lower.size() ? lower[i] : ' ';
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += c;
      continue;
    }
    if (!word.empty()) {
      if (const int n = CountWord(word)) return n;
      if (word == "both") return 2;
    }
    word.clear();
  }
  return 0;
}

TEST(PlayByPlayTruth, ListsClaimOnlyWhatHoldsWheneverTheyAreDrawn) {
  const test::ShippedWorld world = test::LoadShippedWorld(ZVK_DATA_ROOT);
  std::vector<std::string> findings;
  std::set<std::string> seen;
  for (const auto& file : TApplicationUtils::CommentFiles()) {
    const std::string name = file.File;
    if (!seen.insert(name).second) continue;
    const TStrings& list = (*world.Utils).*file.Field;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string& line = list[i];
      const std::string where = name + ":" + std::to_string(i + 1) + " \"" + line + "\"";
      TStrings f;
      SplitString(line, ';', f);
      const bool record = f.size() >= 14;
      for (const TListRule& rule : ListRules()) {
        if (!ListMatches(name, rule.Lists)) continue;
        std::string text = line;
        if (rule.Field >= 0) {
          if (!record) continue;
          text = f[static_cast<size_t>(rule.Field)];
        }
        const std::string lower = Lower(text);
        for (const char* phrase : rule.Phrases)
          if (lower.find(phrase) != std::string::npos)
            findings.push_back(std::string(rule.Rule) + ": " + where + " says \"" + phrase + "\"");
      }
      if (!record) continue;
      int thrown = 0;
      int landed = 0;
      int change = 0;
      int finish = 0;
      try {
        thrown = std::stoi(f[8]);
        landed = std::stoi(f[9]);
        finish = std::stoi(f[12]);
        change = std::stoi(f[13]);
      } catch (...) {
        continue;
      }
      // Blows only: a takedown, a tie-up or a hold is told by its own position or finish.
      if (thrown < 1 || finish != 0 || (change != 0 && change != 1 && change != 2)) continue;
      const std::string attempt = Lower(f[0]);
      const std::string success = Lower(f[1]);
      if (change != 2 && name.rfind("Capitalize", 0) != 0)
        for (const char* w : kEffectWords)
          if (success.find(w) != std::string::npos)
            findings.push_back("effect: " + where + " claims \"" + w + "\" with no knockdown");
      // Counts: the success text names how many landed, the attempt how many are thrown.
      if (const int n = FirstCount(success); n && n != landed)
        findings.push_back("count: " + where + " names " + std::to_string(n) +
                           " landing, the "
                           "record lands " +
                           std::to_string(landed));
      if (const int n = FirstCount(attempt);
          n && n != thrown && attempt.find("both hands") == std::string::npos)
        findings.push_back("count: " + where + " names " + std::to_string(n) +
                           " thrown, the "
                           "record throws " +
                           std::to_string(thrown));
      // "They land ...", "The punches land ...": every blow thrown.
      TStrings words;
      SplitString(success, ' ', words);
      const bool allLand = success.find("all of them") != std::string::npos ||
                           success.find("each ") != std::string::npos ||
                           success.find("every ") != std::string::npos ||
                           success.rfind("they ", 0) == 0 ||
                           (words.size() > 2 && words[0] == "the" && words[1].back() == 's' &&
                            (words[2] == "land" || words[2] == "sink" || words[2] == "thud"));
      if (allLand && landed < thrown && success.find("almost all") == std::string::npos &&
          name.rfind("Capitalize", 0) != 0)
        findings.push_back("count: " + where + " tells every blow landing, the record lands " +
                           std::to_string(landed) + " of " + std::to_string(thrown));
      if ((success.find("several") != std::string::npos && landed < 3) ||
          (success.find("a couple") != std::string::npos && landed != 2) ||
          ((success.find("a few") != std::string::npos ||
            success.find("some of them") != std::string::npos) &&
           landed < 2))
        findings.push_back("count: " + where + " tells a number the record's " +
                           std::to_string(landed) + " landing does not fit");
    }
  }
  for (const std::string& f : findings)
    ADD_FAILURE() << f;
}

}  // namespace
}  // namespace zvk
