// The merge of a file two programs changed: whatever the three texts, it ends (the diff is
// bounded), and where only one side changed the file the merge is that side, with nothing asked.
// Where both made the same change it is taken once, unasked.
#include "FuzzSupport.h"
#include "LineMerge.h"
#include "TextFile.h"

using namespace zvk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::Parts(data, size, 3);
  const TStrings base = SplitLines(parts[0]), mine = SplitLines(parts[1]),
                 theirs = SplitLines(parts[2]);
  for (TMergeRule rule : {TMergeRule::Fields, TMergeRule::Records}) {
    const TLineMerge merge(rule, base, mine, theirs);
    for (TMergeChoice choice : {TMergeChoice::KeepMine, TMergeChoice::KeepTheirs})
      merge.Result(choice);
    if (mine == base) {
      fuzz::Require(merge.Conflicts().empty(), "only the disk changed: nothing is asked");
      fuzz::Require(merge.Result() == theirs, "only the disk changed: the disk's lines stand");
    }
    if (theirs == base) {
      fuzz::Require(merge.Conflicts().empty(), "only this program changed: nothing is asked");
      fuzz::Require(merge.Result() == mine, "only this program changed: its lines are written");
    }
    if (mine == theirs) {
      fuzz::Require(merge.Conflicts().empty(), "the same change on both sides is not asked");
      fuzz::Require(merge.Result() == mine, "the same change on both sides is taken once");
    }
  }
  return 0;
}
