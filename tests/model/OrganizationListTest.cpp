#include "OrganizationList.h"

#include <gtest/gtest.h>

#include "Errors.h"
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

TEST(OrganizationList, ABrokenStoredCardStopsTheEventsAfterTheOnesBefore) {
  OrganizationFolder f;
  TFightCard card;
  card.Name = "A Night";
  card.Organization->Name = "Alpha League";
  card.SaveToFolder(f.events);
  WriteLines(f.events + "Zz broken.txt", {"too short"});

  EXPECT_THROW(f.list.LoadEvents(), EZvkError);
  ASSERT_EQ(f.list.Events.size(), 1u);
  EXPECT_EQ(f.list.Events[0]->Name, "A Night");

  std::remove((f.events + "Zz broken.txt").c_str());
  f.list.LoadEvents();
  EXPECT_EQ(f.list.Events.size(), 1u);  // a new list, not one added to the last
}

}  // namespace
}  // namespace zvk
