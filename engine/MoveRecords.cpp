// Move records: the comment-template line that drives the current action, its fields, and the
// body-location texts the play-by-play macros show.
#include <algorithm>

#include "ApplicationUtils.h"
#include "Errors.h"
#include "FightEngine.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "RandomSource.h"
#include "TextFile.h"

namespace zvk {

namespace {

// Field positions of a move record. Fields 4, 10 and 11 exist in the files but nothing reads
// them. The splitter drops empty fields, so a blank field moves every later one forward.
constexpr size_t kAttemptField = 0;
constexpr size_t kSuccessField = 1;
constexpr size_t kFailureField = 2;
constexpr size_t kLocationField = 3;
constexpr size_t kCounter1Field = 5;
constexpr size_t kCounter2Field = 6;
constexpr size_t kFinishField = 7;
constexpr size_t kStrikesThrownField = 8;
constexpr size_t kStrikesLandedField = 9;
constexpr size_t kSubmissionBonusField = 12;
constexpr size_t kSuccessPositionField = 13;
constexpr size_t kFailurePositionField = 14;

bool IsLeftLocation(int code) {
  switch (code) {
    case 2:
    case 4:
    case 13:
    case 15:
    case 17:
    case 19:
      return true;
    default:
      return false;
  }
}

}  // namespace

void TFightEngine::SelectMove(const TStrings& list) {
  SelectMove(list, list);
}

void TFightEngine::SelectMove(const TStrings& list, const TStrings& told) {
  LastMoveList = &list;
  State.CurrentMove.clear();
  const int n = static_cast<int>(list.size());
  if (n > 0) {
    const int first = Random(n);
    // A list of blank lines only would keep the redraw going for ever: it gives an empty move,
    // which every accessor answers with its default.
    if (std::any_of(list.begin(), list.end(), [](const std::string& l) { return !l.empty(); })) {
      const auto index = static_cast<size_t>(DrawLineIndex(list, first));
      State.CurrentMove = list[index];
      // The told list words the same moves for another position, line for line; one that does
      // not mirror the drawn list (missing, or of another length) leaves the drawn words.
      if (&told != &list && told.size() == list.size() && !told[index].empty()) {
        State.CurrentMove = told[index];
        LastMoveList = &told;
      }
    }
  }
  State.MoveSide = GetMoveSide(State.CurrentMove);
  State.MoveLocationName = GetLocationName(GetMoveLocation());
}

TStrings TFightEngine::SplitCurrentMove() const {
  TStrings fields;
  SplitString(State.CurrentMove, ';', fields);
  return fields;
}

const std::vector<std::string_view>& TFightEngine::CurrentMoveFields() {
  if (!splitMoveValid_ || splitMoveLine_ != State.CurrentMove) {
    splitMoveFields_.clear();
    splitMoveLine_ = State.CurrentMove;
    SplitStringViews(splitMoveLine_, ';', splitMoveFields_);
    splitMoveValid_ = true;
  }
  return splitMoveFields_;
}

std::string TFightEngine::MoveTextField(size_t index) {
  const std::vector<std::string_view>& fields = CurrentMoveFields();
  return fields.size() > index ? std::string(fields[index]) : std::string("Unknown");
}

int TFightEngine::MoveIntField(size_t index, const char* accessor) {
  const std::vector<std::string_view>& fields = CurrentMoveFields();
  if (fields.size() <= index) return 0;
  int value = 0;
  if (TryStrToInt(fields[index], value)) return value;
  // A mistyped number in one comment file must not stop the fight: the field reads as missing,
  // and the trace names the field and the line so the file can be mended.
  if (LogLines)
    AddLogEntry(accessor, EConvertError::Integer(std::string(fields[index])).what() +
                              std::string(" in: ") + State.CurrentMove);
  return 0;
}

std::string TFightEngine::GetMoveAttempt() {
  return MoveTextField(kAttemptField);
}
std::string TFightEngine::GetMoveSuccess() {
  return MoveTextField(kSuccessField);
}
std::string TFightEngine::GetMoveFailure() {
  return MoveTextField(kFailureField);
}
int TFightEngine::GetMoveLocation() {
  return MoveIntField(kLocationField, "GetMoveLocation");
}
int TFightEngine::GetMoveCounter1() {
  return MoveIntField(kCounter1Field, "GetMoveCounter1");
}
int TFightEngine::GetMoveCounter2() {
  return MoveIntField(kCounter2Field, "GetMoveCounter2");
}
std::string TFightEngine::GetMoveFinish() {
  return MoveTextField(kFinishField);
}
int TFightEngine::GetMoveStrikesThrown() {
  return MoveIntField(kStrikesThrownField, "GetMoveStrikesThrown");
}
int TFightEngine::GetMoveStrikesLanded() {
  return MoveIntField(kStrikesLandedField, "GetMoveStrikesLanded");
}
int TFightEngine::GetMoveSubmissionBonus() {
  return MoveIntField(kSubmissionBonusField, "GetMoveSubmissionBonus");
}
int TFightEngine::GetMoveSuccessPosition() {
  return MoveIntField(kSuccessPositionField, "GetMoveSuccessPosition");
}
int TFightEngine::GetMoveFailurePosition() {
  return MoveIntField(kFailurePositionField, "GetMoveFailurePosition");
}

// Like every accessor, the side reads the location of the current move; the line only tells
// whether there is a move at all.
std::string TFightEngine::GetMoveSide(const std::string& line) {
  if (line.empty()) return std::string();
  return IsLeftLocation(GetMoveLocation()) ? std::string("left") : std::string();
}

std::string TFightEngine::GetLocationName(int code) {
  if (LogLines) AddLogEntry("GetLocationName", IntToStr(code));
  // An unspecified location reads as some part of the head, drawn anew each time.
  if (code == 0) code = Random(8) + 1;
  if (code >= 1 && code <= 8) return MiscLine(mlHeadLocation1 + code - 1);
  return std::string();
}

std::string TFightEngine::GetInjuryComment(const std::string& line) const {
  return LineAt(SplitFields(line), 0);
}

std::string TFightEngine::GetInjuryName(const std::string& line) const {
  return LineAt(SplitFields(line), 1);
}

}  // namespace zvk
