// The merge of a file that two programs changed: this program's lines (mine), the lines it read
// before it changed them (base) and the lines on the disk now (theirs), which another program
// wrote meanwhile. A line only this program changed takes this program's value; a line only the
// other changed keeps the disk's; a line both changed alike is taken once; where both changed the
// same line differently, the merge holds a conflict and the user chooses.
//
// Two rules, by the kind of file:
// - Fields (a fighter file, an organization file, champions lists, an organization's records):
//   line i is field i. Lines are merged by their number.
// - Records (rosters, referee lists, fight histories): one record per line, in an order the
//   programs may keep differently. Each side's changes are found by a line diff against base:
//   runs of records removed, replaced or inserted at a place of base. A change of one side is
//   applied where it stands; two changes of the same records of base conflict, unless they are
//   equal; records both inserted at one place are all kept (the disk's first, one both added
//   once). A list one side only reordered takes that order with the other side's removals and
//   additions. So the simulator's appended fight and the editor's edit of an older one survive.
#pragma once

#include <string>
#include <vector>

#include "SplitStrings.h"

namespace zvk {

enum class TMergeRule { Fields, Records };

// What the user chose for the conflicts of a save: every conflicting line takes this program's
// value, or keeps the disk's; or the save is given up and nothing is written.
enum class TMergeChoice { KeepMine, KeepTheirs, Cancel };

// Lines both programs changed differently: First is the first line's index in base (for Fields
// the field's number); the three texts are the lines of base, of this program and of the disk.
// A field line that holds a list of ';' values (an organization's reputation in each region),
// named by the merge's valueLines, is merged value by value: a clash only where both changed one
// value, Values naming those values (their places, from 0). Mine and Theirs are the whole line,
// every other value merged, so either answer keeps what only one side changed in it.
struct TMergeConflict {
  size_t First = 0;
  TStrings Base, Mine, Theirs;
  std::vector<size_t> Values = {};
};

class TLineMerge {
 public:
  // valueLines: the field lines (by number) that hold lists of values, merged value by value.
  // Other lines are merged whole: the values of a record line belong together.
  TLineMerge(TMergeRule rule, const TStrings& base, const TStrings& mine, const TStrings& theirs,
             std::vector<size_t> valueLines = {});

  const std::vector<TMergeConflict>& Conflicts() const { return conflicts_; }
  // The merged lines, every conflict settled by choice (KeepMine or KeepTheirs).
  TStrings Result(TMergeChoice choice = TMergeChoice::KeepMine) const;

  // Above this many changed lines between base and one side the records diff gives up finding
  // the changes one by one: the changed middle counts as one change (asked when both sides changed
  // within it). It bounds the diff's time and memory for a rewritten list of millions of lines.
  static constexpr size_t MaxDiffEdits = 2000;

 private:
  void MergeFields(const TStrings& base, const TStrings& mine, const TStrings& theirs);
  void MergeRecords(const TStrings& base, const TStrings& mine, const TStrings& theirs);
  void Add(TStrings lines);
  void AddConflict(TMergeConflict conflict);

  TMergeRule rule_;
  std::vector<size_t> valueLines_;
  // The result in pieces: lines, or a conflict (index into conflicts_).
  struct TPiece {
    TStrings Lines;
    int Conflict = -1;
  };
  std::vector<TPiece> pieces_;
  std::vector<TMergeConflict> conflicts_;
};

// A change of b against a: the lines a[A0, A1) are replaced by b[B0, B1) (an insertion when
// A0 == A1, a removal when B0 == B1). In order, not overlapping.
struct TLineChange {
  size_t A0, A1, B0, B1;
};
// The ';' values of a line as they stand, empty ones kept ("a;;b;" is "a", "", "b", "").
TStrings LineValues(const std::string& line);

std::vector<TLineChange> DiffLines(const TStrings& a, const TStrings& b,
                                   size_t maxEdits = TLineMerge::MaxDiffEdits);

}  // namespace zvk
