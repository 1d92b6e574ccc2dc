// Text fields that the editors' text boxes fill may hold line breaks; every writer puts a blank
// for each CR and LF so that what it writes reads back line for line.
#include <gtest/gtest.h>

#include <functional>

#include "ApplicationUtils.h"
#include "FightCard.h"
#include "Fighter.h"
#include "Organization.h"
#include "RecordHistory.h"
#include "Referee.h"
#include "TextFile.h"
#include "WritableRoot.h"

namespace zvk {
namespace {

// Round-trips eight kinds of text field through their own writers and readers. Each case saves the
// broken text into a fresh writable root, loads it into a fresh object and returns the field, and
// the loop compares that with the mended text. Most cases also check another value of the same
// file to show that the break did not shift or add lines.
constexpr const char* kBroken = "two\r\nlines\rand\nmore";
// The CR LF pair becomes two blanks and a lone CR or LF one each: "two\r\nlines" reads "two
// lines", and "\rand\nmore" reads " and more".
constexpr const char* kMended = "two  lines and more";

struct Case {
  const char* field;
  // Writes kBroken in the field under root and returns the field as it reads back.
  std::function<std::string(const test::WritableRoot&)> roundTrip;
};

TEST(SingleLineFields, ALineBreakInATextFieldIsWrittenAsBlanks) {
  const Case cases[] = {
      {"fighter nickname",
       [](const test::WritableRoot& root) {
         TFighter f;
         f.Name = "Ann Alpha";
         f.Nickname = kBroken;
         f.SaveToFolder(root.Path("Fighters/"));
         TFighter back;
         back.LoadFromFile(f.FilePath(root.Path("Fighters/")), root.Path("Records/"));
         EXPECT_EQ(back.CareerStatus, f.CareerStatus);  // every later line in its place
         return back.Nickname;
       }},
      {"history method",
       [](const test::WritableRoot& root) {
         TRecordHistory history;
         TFightResult fight;
         fight.Method = kBroken;
         fight.FightScore = 7;
         history.Fights = {fight};
         history.SaveToFile(root.Path("h.txt"));
         TRecordHistory back;
         back.LoadFromFile(root.Path("h.txt"));
         // One fight back, with its score of 7 intact, shows that the broken method split no
         // record into extra lines.
         EXPECT_EQ(back.Fights.size(), 1u);
         EXPECT_EQ(back.Fights.at(0).FightScore, 7);
         return back.Fights.at(0).Method;
       }},
      {"card notes",
       [](const test::WritableRoot& root) {
         TFightCard card;
         card.Name = "Night";
         card.Organization->Name = "ABC";
         card.Notes = kBroken;
         // Region 4 must come back unchanged, so a line shifted by the notes would show up here.
         card.Region = 4;
         card.SaveToFolder(root.Path(""));
         TFightCard back;
         back.LoadFromFile(card.FilePath(root.Path("")));
         EXPECT_EQ(back.Region, 4);
         return back.Notes;
       }},
      {"organization chairman",
       [](const test::WritableRoot& root) {
         TOrganization o;
         o.Acronym = "ABC";
         o.Chairman = kBroken;
         o.Budget = 9;
         o.Save(root.Path("Organizations/"), "ABC");
         TOrganization back;
         back.Load(root.Path("Organizations/"), "ABC");
         EXPECT_EQ(back.Budget, 9);
         return back.Chairman;
       }},
      {"organization record holder",
       [](const test::WritableRoot& root) {
         TOrganization o;
         o.Acronym = "ABC";
         o.Records[0].Holder = kBroken;
         o.Save(root.Path("Organizations/"), "ABC");
         TOrganization back;
         back.Load(root.Path("Organizations/"), "ABC");
         // Six records back means the holder's line break added no record.
         EXPECT_EQ(back.Records.size(), 6u);
         return back.Records.at(0).Holder;
       }},
      {"roster name",
       [](const test::WritableRoot& root) {
         TOrganization o;
         o.Acronym = "ABC";
         o.Rosters[3] = {kBroken, "Next"};
         o.Save(root.Path("Organizations/"), "ABC");
         TOrganization back;
         back.Load(root.Path("Organizations/"), "ABC");
         // Two names back, with "Next" still second, show that the break added no roster line.
         EXPECT_EQ(back.Rosters[3].size(), 2u);
         return back.Rosters[3].at(0);
       }},
      {"default organization",
       [](const test::WritableRoot& root) {
         TApplicationUtils utils(root.program, nullptr, false);
         utils.DefaultOrganization = kBroken;
         // Reading this back as true shows that the broken name left the other preference lines
         // where the reader expects them.
         utils.MemoryManagement = true;
         utils.SavePreferences();
         TApplicationUtils back(root.program, nullptr, false);
         back.LoadPreferences();
         EXPECT_TRUE(back.MemoryManagement);
         return back.DefaultOrganization;
       }},
      {"referee quote",
       [](const test::WritableRoot& root) {
         TReferee referee;
         referee.Name = "Ray Ref";
         referee.BeginQuote = kBroken;
         referee.SaveToFolder(root.Path("Referees/"));
         TReferee back;
         back.LoadFromFile(referee.FilePath(root.Path("Referees/")));
         // Only the quote itself is checked here.
         return back.BeginQuote;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // Each case gets its own root, so no file written by one case can satisfy another.
    test::WritableRoot root;
    std::string back;
    // ASSERT returns from the whole test body, so a throw also skips the cases after this one.
    ASSERT_NO_THROW(back = c.roundTrip(root));
    EXPECT_EQ(back, kMended);
  }
}

}  // namespace
}  // namespace zvk
