#include "OrganizationList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Errors.h"
#include "OrganizationEditing.h"
#include "Paths.h"
#include "TempDir.h"
#include "TextFile.h"
#include "TraceLines.h"
#include "TraceLog.h"

namespace zvk {
namespace {

TOrganization MakeOrganization(const std::string& name, const std::string& acronym,
                               int rosterNames) {
  TOrganization o;
  o.Name = name;
  o.Acronym = acronym;
  for (int i = 0; i < rosterNames; ++i)
    o.Rosters[static_cast<size_t>(i % kWeightClassCount)].push_back("Fighter " + std::to_string(i));
  return o;
}

struct OrganizationFolder {
  test::TempDir dir;
  std::string orgs = dir.Folder() + "Organizations/";
  std::string events = orgs + "Events/";
  TTraceLog log;
  TOrganizationList list{orgs, events, &log};

  void Save(TOrganization o, const std::string& base) { o.Save(orgs, base); }
  // Alpha League saved, loaded by the run (returned) and by the organization editor (editor).
  POrganization AlphaLoadedByBoth(TOrganization& editor) {
    Save(MakeOrganization("Alpha League", "AL", 3), "AL");
    list.loadOrgList();
    editor.Load(orgs, "AL");
    return list.FindLoaded("Alpha League");
  }
};

TEST(OrganizationList, LoadsEverySetAndSkipsABrokenOneWithATraceLine) {
  OrganizationFolder f;
  f.Save(MakeOrganization("Alpha League", "AL", 3), "AL");
  f.Save(MakeOrganization("Beta Cup", "BC", 2), "BC");
  WriteLines(f.orgs + "Broken.txt", {"Only one line"});

  f.list.loadOrgList();

  ASSERT_EQ(f.list.Organizations.size(), 2u);
  EXPECT_EQ(f.list.OrganizationNames(), (TStrings{"Alpha League", "Beta Cup"}));
  // Only an organization with more than two roster names can fill the pools.
  EXPECT_EQ(f.list.ActiveOrganizationNames(), (TStrings{"Alpha League"}));
  const auto lines = test::TraceLines(f.log);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[loaded ] AL"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[loadOrgList ERROR] Broken.txt"), lines.end());
}

TEST(OrganizationList, FindOrganizationTakesTheLaterOfTwoNamesakesAndElseAnEmptyOne) {
  OrganizationFolder f;
  f.Save(MakeOrganization("Same Name", "AA", 3), "AA");
  f.Save(MakeOrganization("Same Name", "BB", 3), "BB");
  f.list.loadOrgList();

  EXPECT_EQ(f.list.FindOrganization("Same Name")->Acronym, "BB");
  const POrganization none = f.list.FindOrganization("same name");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Name, "");
  EXPECT_EQ(f.list.FindOrganization("")->Name, "");
}

TEST(OrganizationList, SavingWritesEveryoneEvenWhenOneNameCannotBeAFileName) {
  OrganizationFolder f;
  auto good = std::make_shared<TOrganization>(MakeOrganization("Good", "GD", 3));
  auto bad = std::make_shared<TOrganization>(MakeOrganization("Bad", "a/b", 3));
  auto late = std::make_shared<TOrganization>(MakeOrganization("Late", "LT", 3));
  f.list.Organizations = {good, bad, late};

  EXPECT_THROW(f.list.SaveOrganizations(), EFileError);
  EXPECT_TRUE(FileExists(f.orgs + "GD.txt"));
  EXPECT_TRUE(FileExists(f.orgs + "LT.txt"));
}

bool HasLine(const TTraceLog& log, const std::string& line) {
  const auto lines = test::TraceLines(log);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void SaveCard(const std::string& events, const std::string& name, const std::string& org) {
  TFightCard card;
  card.Name = name;
  card.Organization->Name = org;
  card.SaveToFolder(events);
}

// A broken stored card and an unreadable roster cost only themselves: start-up reads the rest,
// and "Check Fighters Compatibility" lists both with the organization file that failed.
TEST(OrganizationList, ABrokenCardOrRosterIsSkippedListedAndTraced) {
  OrganizationFolder f;
  f.Save(MakeOrganization("Alpha League", "AL", 16), "AL");
  f.Save(MakeOrganization("Beta Cup", "BC", 16), "BC");
  WriteLines(f.orgs + "Broken.txt", {"Only one line"});
  const std::string missingRoster = f.orgs + "Fighters/AL LW.txt";
  const std::string folderRoster = f.orgs + "Fighters/BC WW.txt";
  std::remove(missingRoster.c_str());
  std::remove(folderRoster.c_str());
  ForceDirectories(folderRoster + "/");  // exists, but cannot be read as a file
  SaveCard(f.events, "A Night", "Alpha League");
  WriteLines(f.events + "M broken.txt", {"too short"});
  SaveCard(f.events, "Z Night", "Beta Cup");

  f.list.loadOrgList();
  f.list.LoadEvents();

  ASSERT_EQ(f.list.OrganizationNames(), (TStrings{"Alpha League", "Beta Cup"}));
  const TOrganization& alpha = *f.list.Organizations[0];
  EXPECT_TRUE(alpha.Rosters[2].empty());
  EXPECT_TRUE(alpha.RosterUnread[2]);
  EXPECT_EQ(alpha.Rosters[3], (TStrings{"Fighter 3", "Fighter 11"}));
  EXPECT_TRUE(f.list.Organizations[1]->Rosters[3].empty());
  ASSERT_EQ(f.list.Events.size(), 2u);
  EXPECT_EQ(f.list.Events[0]->Name, "A Night");
  EXPECT_EQ(f.list.Events[1]->Name, "Z Night");
  EXPECT_EQ(f.list.LoadFailures(), (TStrings{f.orgs + "Broken.txt", missingRoster, folderRoster,
                                             f.events + "M broken.txt"}));
  EXPECT_TRUE(HasLine(f.log, "[loadOrgList ERROR] " + missingRoster));
  EXPECT_TRUE(HasLine(f.log, "[loadOrgList ERROR] Broken.txt"));
  const auto lines = test::TraceLines(f.log);
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) {
                           return l.rfind("[LoadEvents ERROR] M broken.txt: ", 0) == 0;
                         }),
            lines.end());

  // Saving a changed organization keeps the roster it could not read as it is on the disk.
  f.list.Organizations[0]->Chairman = "New Chairman";
  f.list.Organizations[1]->Chairman = "New Chairman";
  f.list.SaveOrganizations();
  EXPECT_FALSE(FileExists(missingRoster));
  EXPECT_TRUE(std::filesystem::is_directory(folderRoster));
  EXPECT_EQ(ReadLines(f.orgs + "Fighters/AL WW.txt"), (TStrings{"Fighter 3", "Fighter 11"}));

  // A reload is a new start: the mended card loads and the list of failures follows.
  std::remove((f.events + "M broken.txt").c_str());
  f.list.LoadEvents();
  EXPECT_EQ(f.list.Events.size(), 2u);
  EXPECT_EQ(f.list.LoadFailures(), (TStrings{f.orgs + "Broken.txt", missingRoster, folderRoster}));
}

// The organization editor saves while the simulator runs: closing the program or a card's end
// must not put back the copies loaded before.
TEST(OrganizationList, SavingWritesOnlyTheOrganizationsChangedInThisRun) {
  OrganizationFolder f;
  TOrganization shortChampions = MakeOrganization("Alpha League", "AL", 3);
  f.Save(MakeOrganization("Beta Cup", "BC", 3), "BC");
  f.Save(shortChampions, "AL");
  // A champions list of three lines: saving pads it, loading does not; that alone is no change.
  WriteLines(f.orgs + "Champions/AL Champions.txt", {"Champ A", "", "Champ C"});
  f.list.loadOrgList();
  ASSERT_EQ(f.list.Organizations.size(), 2u);
  const POrganization alpha = f.list.FindLoaded("Alpha League");
  const POrganization beta = f.list.FindLoaded("Beta Cup");
  EXPECT_FALSE(f.list.Changed(alpha));
  EXPECT_FALSE(f.list.Changed(beta));

  // Meanwhile the editor changes Beta on the disk; the run changes Alpha's hype and records.
  TOrganization edited = *beta;
  edited.President = "Edited In The Editor";
  edited.Save(f.orgs, "BC");
  alpha->RegionHype[3] += 2.5;
  alpha->Records[rsFastestKO].Holder = "Quick Finisher";
  EXPECT_TRUE(f.list.Changed(alpha));

  f.list.SaveOrganizations();

  TOrganization readBeta, readAlpha;
  readBeta.Load(f.orgs, "BC");
  readAlpha.Load(f.orgs, "AL");
  EXPECT_EQ(readBeta.President, "Edited In The Editor");
  EXPECT_DOUBLE_EQ(readAlpha.RegionHype[3], 52.5);
  EXPECT_EQ(readAlpha.Records[rsFastestKO].Holder, "Quick Finisher");
  EXPECT_EQ(readAlpha.Champions[2], "Champ C");
  EXPECT_FALSE(f.list.Changed(alpha));

  // Saved once, the organization is not written again until it changes again.
  TOrganization editedAlpha = readAlpha;
  editedAlpha.Chairman = "Edited Later";
  editedAlpha.Save(f.orgs, "AL");
  f.list.SaveOrganizations();
  readAlpha.Load(f.orgs, "AL");
  EXPECT_EQ(readAlpha.Chairman, "Edited Later");
}

// Two writers of one set: the organization editor saves an organization the run also changed. Its
// lines (chairman, a roster name) and the run's (hype, records, a roster name) both survive,
// whichever saves first.
TEST(OrganizationList, TheEditorsSaveAndTheRunsSaveKeepEachOthersLines) {
  OrganizationFolder f;
  TOrganization editor;
  const POrganization alpha = f.AlphaLoadedByBoth(editor);
  editor.Chairman = "Ruth Amsel";
  editor.Rosters[4].push_back("Signed In The Editor");
  SaveOrganizationSet(editor, f.orgs);

  alpha->RegionHype[3] += 2.5;
  alpha->Records[rsFastestKO].Holder = "Quick Finisher";
  alpha->Rosters[0].push_back("Signed At The Card");
  f.list.SaveOrganizations();

  TOrganization read;
  read.Load(f.orgs, "AL");
  EXPECT_EQ(read.Chairman, "Ruth Amsel");
  EXPECT_EQ(read.Rosters[4].back(), "Signed In The Editor");
  EXPECT_DOUBLE_EQ(read.RegionHype[3], 52.5);
  EXPECT_EQ(read.Records[rsFastestKO].Holder, "Quick Finisher");
  EXPECT_EQ(read.Rosters[0].back(), "Signed At The Card");
  // The run's organization holds the editor's lines now, so its next save does not undo them.
  EXPECT_EQ(alpha->Chairman, "Ruth Amsel");
  EXPECT_FALSE(f.list.Changed(alpha));

  // And the editor's next save keeps what the run wrote after the editor read the set.
  editor.President = "Edited Again";
  SaveOrganizationSet(editor, f.orgs);
  read.Load(f.orgs, "AL");
  EXPECT_EQ(read.President, "Edited Again");
  EXPECT_EQ(read.Records[rsFastestKO].Holder, "Quick Finisher");
  EXPECT_EQ(read.Rosters[0].back(), "Signed At The Card");
  EXPECT_EQ(editor.Records[rsFastestKO].Holder, "Quick Finisher");
}

// Both programs changed the same line: the run asks, and the answer decides that line alone;
// with nobody to ask nothing of the set is written and the organization stays changed.
TEST(OrganizationList, ALineBothProgramsChangedIsAskedAbout) {
  struct Case {
    const char* name;
    bool canAsk;
    TMergeChoice answer;
    double hype;  // RegionHype[3] on the disk after the run's save
    bool saved;
  };
  const Case cases[] = {
      {"keep mine", true, TMergeChoice::KeepMine, 60.0, true},
      {"keep theirs", true, TMergeChoice::KeepTheirs, 70.0, true},
      {"given up", true, TMergeChoice::Cancel, 70.0, false},
      {"nobody to ask", false, TMergeChoice::KeepMine, 70.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrganizationFolder f;
    TOrganization editor;
    const POrganization alpha = f.AlphaLoadedByBoth(editor);
    editor.RegionHype[3] = 70.0;
    editor.Chairman = "Ruth Amsel";
    SaveOrganizationSet(editor, f.orgs);

    int questions = 0;
    if (c.canAsk)
      f.list.AskConflict = [&](const std::vector<TFileConflicts>& conflicts) {
        ++questions;
        EXPECT_EQ(conflicts.size(), 1u);
        return c.answer;
      };
    alpha->RegionHype[3] = 60.0;
    alpha->Records[rsFastestKO].Holder = "Quick Finisher";
    if (c.canAsk)
      EXPECT_EQ(f.list.SaveOrganization(alpha), c.saved);
    else
      EXPECT_THROW(f.list.SaveOrganizations(), EFileError);

    TOrganization read;
    read.Load(f.orgs, "AL");
    EXPECT_EQ(questions, c.canAsk ? 1 : 0);
    EXPECT_DOUBLE_EQ(read.RegionHype[3], c.hype);
    EXPECT_EQ(read.Chairman, "Ruth Amsel");
    EXPECT_EQ(read.Records[rsFastestKO].Holder, c.saved ? "Quick Finisher" : "Unknown");
    EXPECT_EQ(f.list.Changed(alpha), !c.saved);
  }
}

// After a reload every holder takes the new object of its name, so nothing goes on changing (and
// later saving) the copy loaded before.
TEST(OrganizationList, FindAgainGivesTheReloadedOrganizationOfTheSameName) {
  OrganizationFolder f;
  f.Save(MakeOrganization("Alpha League", "AL", 3), "AL");
  f.Save(MakeOrganization("Beta Cup", "BC", 3), "BC");
  f.list.loadOrgList();
  POrganization held = f.list.FindLoaded("Beta Cup");
  POrganization gone = std::make_shared<TOrganization>(MakeOrganization("Gone", "GN", 3));
  POrganization none;

  // The editor changes Beta's president; a reload reads it anew.
  TOrganization edited = *held;
  edited.President = "New President";
  edited.Save(f.orgs, "BC");
  f.list.loadOrgList();

  const POrganization before = held;
  f.list.FindAgain(held);
  EXPECT_NE(held, before);
  EXPECT_EQ(held, f.list.Organizations[1]);
  EXPECT_EQ(held->President, "New President");
  const POrganization goneBefore = gone;
  f.list.FindAgain(gone);
  EXPECT_EQ(gone, goneBefore);  // not on the disk any more: kept, nobody else's to take
  f.list.FindAgain(none);
  EXPECT_FALSE(none);
  EXPECT_FALSE(f.list.FindLoaded("Gone"));
}

TEST(OrganizationList, EventsOfTakesTheCardsOfOneOrganizationInListOrder) {
  OrganizationFolder f;
  SaveCard(f.events, "A Night", "Alpha League");
  SaveCard(f.events, "B Night", "Beta Cup");
  SaveCard(f.events, "C Night", "Alpha League");
  f.list.LoadEvents();
  const auto events = f.list.EventsOf("Alpha League");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]->Name, "A Night");
  EXPECT_EQ(events[1]->Name, "C Night");
  EXPECT_TRUE(f.list.EventsOf("alpha league").empty());
}

}  // namespace
}  // namespace zvk
