/*
 * Exercises TFightCard: the bout cursor, the card file of 17 header lines plus bout lines,
 * file-name checks, stored-event lookup, tournament brackets, best and worst bouts, and the
 * economics calculations. Random draws come from test::ScriptedRandom, installed through
 * TRandomScope, and each economics case checks dice.Finished(), so the number of draws and the
 * argument each draw expects are part of what is checked. The tournament helpers follow the
 * controller's order: AdvanceTournament runs before every NextBout, and bouts it appends to Bouts
 * are reached by the same cursor.
 */
#include "FightCard.h"

#include <gtest/gtest.h>

#include "Errors.h"
#include "Paths.h"
#include "ScriptedRandom.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

// The tournament flag is what InitTournament counts and AdvanceTournament pairs; bouts made
// without it stay outside the bracket.
PBout MakeBout(const std::string& a, const std::string& b, bool tournament = false) {
  auto bout = std::make_shared<TBout>();
  bout->Fighter1->Name = a;
  bout->Fighter2->Name = b;
  bout->Tournament = tournament;
  return bout;
}

// Plays a bout to a result: winner 0 or 1, or -1 for a draw.
void Finish(const PBout& bout, int winner) {
  // Only Winner and ResultText are set. Winner 1 means Fighter2, as TournamentWinner returning
  // "F4" from bout F3 vs F4 shows.
  bout->Winner = winner;
  bout->ResultText = winner < 0 ? "Draw" : "Win";
}

// Bout i pairs F(2i+1) with F(2i+2), so four bouts hold F1 to F8. InitTournament is called last,
// after every first-round bout is in the list.
PFightCard TournamentCard(int firstRoundBouts) {
  auto card = std::make_shared<TFightCard>();
  card->Tournament = true;
  card->Bouts = std::make_shared<TBoutList>();
  for (int i = 0; i < firstRoundBouts; ++i)
    card->Bouts->push_back(
        MakeBout("F" + std::to_string(2 * i + 1), "F" + std::to_string(2 * i + 2), true));
  card->InitTournament();
  return card;
}

void WriteReferee(const std::string& path, const std::string& name) {
  // A referee file holds the name, six ratings of 5 and a quote; the broken-referee test
  // overwrites one of the rating lines.
  WriteLines(path, {name, "5", "5", "5", "5", "5", "5", "Quote"});
}

TEST(FightCard, NewCardAndBoutCursor) {
  TFightCard card;
  EXPECT_EQ(card.Name, "Default Card Name");
  EXPECT_TRUE(card.AffectsHype);
  EXPECT_FALSE(card.Tournament || card.OnPPV || card.FreeBroadcast || card.DontFullyRecover ||
               card.Finished || card.ResultsReady);
  ASSERT_TRUE(card.Organization);
  // With Bouts still null, both calls report no bout instead of failing.
  EXPECT_FALSE(card.HasNextBout());  // no bout list yet
  EXPECT_EQ(card.NextBout(), nullptr);

  card.Bouts = std::make_shared<TBoutList>();
  EXPECT_FALSE(card.HasNextBout());
  auto first = MakeBout("A", "B");
  auto second = MakeBout("C", "D");
  card.Bouts->push_back(first);
  card.Bouts->push_back(second);
  EXPECT_EQ(card.NextBout(), first);
  EXPECT_EQ(card.NextBout(), second);
  EXPECT_FALSE(card.HasNextBout());
  EXPECT_EQ(card.NextBout(), nullptr);
  // The cursor stays at 2 after the empty NextBout, which is why a bout appended later is handed
  // out next.
  EXPECT_EQ(card.BoutCursor, 2);
  card.Bouts->push_back(MakeBout("E", "F"));  // appended later, reached by the same cursor
  EXPECT_TRUE(card.HasNextBout());
  // HasBoutToPlay stays true until the last bout has been handed out; it turns false after the
  // third NextBout.
  EXPECT_TRUE(card.HasBoutToPlay());
  EXPECT_EQ(card.TotalBouts(), 3);
  card.NextBout();
  EXPECT_FALSE(card.HasBoutToPlay());
}

TEST(FightCard, ThreeBoutsSavedAsTwentyLinesAndReadBackAsBoutLines) {
  test::TempDir dir;
  TFightCard card;
  card.Name = "Fight Night";
  card.Organization->Name = "ABC";
  card.Venue = "Arena";
  card.PPVBuys = 12345;
  card.Attendance = 678;
  card.HypeChanges[1] = 1.256;
  card.HypeChanges[2] = -0.5;
  card.HypeChanges[10] = 3.5;
  card.Notes = "Some notes";
  card.Region = 3;
  card.Quality = 99.0;  // not stored
  card.Bouts = std::make_shared<TBoutList>();
  for (int i = 0; i < 3; ++i) {
    auto bout = MakeBout("A" + std::to_string(i), "B" + std::to_string(i));
    bout->Referee->Name = "Ref";
    card.Bouts->push_back(bout);
  }
  card.Bouts->at(1)->Round = 2;
  card.Bouts->at(1)->Seconds = 15;
  card.Bouts->at(1)->ResultText = "KO";

  const std::string path = card.FilePath(dir.Folder());
  EXPECT_EQ(path, dir.Folder() + "Fight Night ABC.txt");
  card.SaveToFolder(dir.Folder());
  const TStrings lines = ReadLines(path);
  // 17 header lines plus the three bout lines.
  ASSERT_EQ(lines.size(), 20u);
  // Header order: name, organization name, venue, PPV buys, attendance, the hype changes of
  // regions 1 to 10, notes, region. Hype is written with two decimals and a comma, so 1.256
  // becomes "1,26".
  const TStrings header = {"Fight Night", "ABC",  "Arena", "12345",      "678",  "1,26",
                           "-0,50",       "0,00", "0,00",  "0,00",       "0,00", "0,00",
                           "0,00",        "0,00", "3,50",  "Some notes", "3"};
  EXPECT_EQ(TStrings(lines.begin(), lines.begin() + 17), header);
  // A bout line is fighter1;fighter2;round;seconds;result;referee; and ends with a separator.
  EXPECT_EQ(lines[18], "A1;B1;2;15;KO;Ref;");

  TFightCard back;
  back.LoadFromFile(path);
  EXPECT_EQ(back.Name, "Fight Night");
  EXPECT_EQ(back.Organization->Name, "ABC");
  // Only the organization name is stored, so the acronym comes back empty.
  EXPECT_EQ(back.Organization->Acronym, "");
  EXPECT_EQ(back.Venue, "Arena");
  EXPECT_EQ(back.PPVBuys, 12345);
  EXPECT_EQ(back.Attendance, 678);
  // The two-decimal rounding on save means 1.256 loads back as 1.26.
  EXPECT_DOUBLE_EQ(back.HypeChanges[1], 1.26);
  EXPECT_DOUBLE_EQ(back.HypeChanges[2], -0.5);
  EXPECT_DOUBLE_EQ(back.HypeChanges[10], 3.5);
  EXPECT_EQ(back.Notes, "Some notes");
  EXPECT_EQ(back.Region, 3);
  // Loading keeps the bout lines as text and leaves Bouts null; Quality is not stored, so it reads
  // 0.
  EXPECT_EQ(back.BoutLines, TStrings(lines.begin() + 17, lines.end()));
  EXPECT_EQ(back.Bouts, nullptr);
  EXPECT_DOUBLE_EQ(back.Quality, 0.0);

  // Exactly 17 lines: no bout lines.
  WriteLines(path, TStrings(lines.begin(), lines.begin() + 17));
  back.LoadFromFile(path);
  EXPECT_TRUE(back.BoutLines.empty());
}

// A stored card knows its bouts by their lines alone; saving it again must keep them.
TEST(FightCard, ALoadedCardSavesItsBoutLinesUnchanged) {
  test::TempDir dir;
  // Five header lines, ten hype values, then notes and region make the 17 header lines, followed
  // by two bout lines.
  TStrings lines = {"C", "O", "V", "0", "0"};
  lines.insert(lines.end(), 10, "0,00");
  lines.insert(lines.end(), {"N", "1", "A;B;1;10;A wins;Ref;", "C;D;2;5;Draw;Ref;"});
  const std::string path = dir.File("C O.txt");
  WriteLines(path, lines);
  const std::string bytes = ReadBytes(path);
  TFightCard card;
  card.LoadFromFile(path);
  ASSERT_EQ(card.BoutLines.size(), 2u);
  card.SaveToFolder(dir.Folder());
  // With Bouts still null, saving writes the loaded BoutLines back, so the file is unchanged byte
  // for byte.
  EXPECT_EQ(ReadBytes(path), bytes);
  // A card given a bout list writes that list.
  card.Bouts = std::make_shared<TBoutList>();
  card.SaveToFile(path);
  // Once Bouts is set, even to an empty list, it is written instead of BoutLines, leaving only the
  // header.
  EXPECT_EQ(ReadLines(path).size(), 17u);
}

TEST(FightCard, ABrokenCardFileFailsTheLoad) {
  test::TempDir dir;
  TFightCard card;
  const std::string path = dir.File("card.txt");
  // SaveToFile takes a full path, so a default card is written here without the folder-name
  // checks.
  card.SaveToFile(path);
  TStrings lines = ReadLines(path);

  // Sixteen lines is one short of the header, which gives EListError.
  WriteLines(path, TStrings(lines.begin(), lines.begin() + 16));
  EXPECT_THROW(card.LoadFromFile(path), EListError);
  lines[7] = "1.5";
  WriteLines(path, lines);
  EXPECT_THROW(card.LoadFromFile(path), EConvertError);
  EXPECT_THROW(card.LoadFromFile(dir.File("missing.txt")), EFileError);
}

TEST(FightCard, NamesThatCannotBeAFileNameAreRefused) {
  test::TempDir dir;
  TFightCard card;
  card.Name = "Fight Night";
  card.Organization->Name = "ABC";
  // The file base name is the card name, a space, then the organization name.
  EXPECT_EQ(card.FileBaseName(), "Fight Night ABC");
  struct Case {
    const char* card;
    const char* organization;
  };
  // Either name holding a path separator, or either name empty, is refused.
  const Case cases[] = {{"Night/1", "ABC"}, {"Night", "A\\B"}, {"", "ABC"}, {"Night", ""}};
  for (const Case& c : cases) {
    card.Name = c.card;
    card.Organization->Name = c.organization;
    EXPECT_THROW(card.SaveToFolder(dir.Folder()), EFileError) << c.card << " " << c.organization;
  }
  // The refusals come before anything is created: the folder is still empty and no "Night" folder
  // was made.
  EXPECT_TRUE(ListFolder(dir.Folder(), "").empty());
  EXPECT_FALSE(DirectoryExists(dir.File("Night")));
}

// A file name too long to save is blamed on the longer of the two names, the one to shorten.
TEST(FightCard, ATooLongFileNameBlamesTheLongerName) {
  struct Case {
    std::string card, organization;
    const char* blamed;
    const char* notBlamed;
  };
  const Case cases[] = {
      {"MFL 49", std::string(250, 'O'), "the organization name", "the card name"},
      {std::string(250, 'C'), "MFL", "the card name", "the organization name"},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blamed);
    TFightCard card;
    card.Name = c.card;
    card.Organization->Name = c.organization;
    try {
      card.SaveToFolder(dir.Folder());
      ADD_FAILURE() << "saved";
    } catch (const EFileError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find(c.blamed), std::string::npos) << text;
      EXPECT_EQ(text.find(c.notBlamed), std::string::npos) << text;
    }
  }
}

TEST(FightCard, AStoredEventOfTheSameNameIsFoundAndTheNextFreeNameOffered) {
  test::TempDir dir;
  TFightCard card;
  card.Name = "Kings of the Cage";
  card.Organization->Name = "ABC";
  // With no stored file the path is empty, and the free name already starts at suffix 2.
  EXPECT_EQ(card.StoredEventPath(dir.Folder()), "");
  EXPECT_EQ(card.FreeStoredName(dir.Folder()), "Kings of the Cage 2");
  // Another spelling of the same name is the same event where names ignore case.
  WriteLines(dir.File("kings of the cage abc.txt"), {"x"});
  EXPECT_EQ(card.StoredEventPath(dir.Folder()), dir.File("kings of the cage abc.txt"));
  WriteLines(dir.File("Kings of the Cage 2 ABC.txt"), {"x"});
  // Suffix 2 is taken, so the next number, 3, is offered.
  EXPECT_EQ(card.FreeStoredName(dir.Folder()), "Kings of the Cage 3");
  card.Name = std::string(kMaxSavedFileNameBytes - 9, 'k');  // " 2 ABC.txt" is one too many
  // When no numbered name fits within kMaxSavedFileNameBytes, an empty name is returned.
  EXPECT_EQ(card.FreeStoredName(dir.Folder()), "");
}

TEST(FightCard, InitTournamentCountsTournamentBouts) {
  // Each pair is tournament bouts to bouts left. Powers of two give count - 1, the later rounds of
  // the bracket: 4 gives 2 + 1 = 3. The counts 3, 6 and 33 give 0, and the non-tournament bout at
  // the front is never counted.
  const std::pair<int, int> cases[] = {{0, 0}, {2, 1},   {3, 0},   {4, 3}, {6, 0},
                                       {8, 7}, {16, 15}, {32, 31}, {33, 0}};
  for (auto [count, left] : cases) {
    TFightCard card;
    card.Bouts = std::make_shared<TBoutList>();
    card.Bouts->push_back(MakeBout("X", "Y"));  // not a tournament bout
    for (int i = 0; i < count; ++i)
      card.Bouts->push_back(MakeBout("A", "B", true));
    card.InitTournament();
    EXPECT_EQ(card.TournamentBoutsLeft, left) << count;
  }
  TFightCard noList;
  noList.TournamentBoutsLeft = 5;
  noList.InitTournament();
  // Without a bout list, the stale 5 is reset to 0.
  EXPECT_EQ(noList.TournamentBoutsLeft, 0);
}

// Plays every bout in cursor order, advancing the tournament before each next bout as the card
// controller does; winners alternate between the corners.
std::vector<std::string> PlayTournament(const PFightCard& card, const std::string& refereeFile,
                                        const POrganization& organization) {
  std::vector<std::string> pairings;
  int played = 0;
  // What card play shows as "bout n of N" and whether it waits for a next bout.
  const int total = card->TotalBouts();
  for (;;) {
    EXPECT_EQ(card->HasBoutToPlay(), played < total) << played;
    EXPECT_EQ(card->TotalBouts(), total) << played;
    // Advancing before HasNextBout lets the bouts just finished produce the next pairing before
    // the loop would stop.
    card->AdvanceTournament(refereeFile, organization);
    if (!card->HasNextBout()) break;
    PBout bout = card->NextBout();
    pairings.push_back(bout->VersusText());
    // The winner alternates with the number of bouts played: 0, 1, 0, 1 and so on.
    Finish(bout, played++ % 2);
  }
  EXPECT_EQ(played, total);
  return pairings;
}

TEST(FightCard, TournamentsOfFourAndEightBoutsAdvanceToAWinner) {
  test::TempDir dir;
  WriteReferee(dir.File("Herb Dean.txt"), "Herb Dean");
  auto organization = std::make_shared<TOrganization>();
  organization->Name = "ABC";

  auto four = TournamentCard(4);
  EXPECT_EQ(four->TournamentBoutsLeft, 3);
  // Trace: F1 beats F2 (winner 0) and F4 beats F3 (winner 1), then F5 and F8 win; the 5th bout F1
  // vs F4 goes to F1 and the 6th, F5 vs F8, to F8; the 7th, the final F1 vs F8, goes to F1.
  const std::vector<std::string> fourRounds = {"F1 vs F2", "F3 vs F4", "F5 vs F6", "F7 vs F8",
                                               "F1 vs F4", "F5 vs F8", "F1 vs F8"};
  EXPECT_EQ(PlayTournament(four, dir.File("Herb Dean.txt"), organization), fourRounds);
  EXPECT_EQ(four->Bouts->size(), 7u);
  EXPECT_EQ(four->TournamentBoutsLeft, 0);
  EXPECT_EQ(four->TournamentWinner()->Name, "F1");  // the final is bout 7, the 7th played
  const PBout& last = four->Bouts->back();
  // Appended bouts are tournament and main-card bouts, take the organization passed in and the
  // referee read from the file, quote included.
  EXPECT_TRUE(last->Tournament && last->MainCard);
  EXPECT_EQ(last->Organization, organization);
  EXPECT_EQ(last->Referee->Name, "Herb Dean");
  EXPECT_EQ(last->Referee->BeginQuote, "Quote");

  auto eight = TournamentCard(8);
  const std::vector<std::string> pairings =
      PlayTournament(eight, dir.File("Herb Dean.txt"), organization);
  ASSERT_EQ(pairings.size(), 15u);
  EXPECT_EQ(pairings[8], "F1 vs F4");    // quarter-finals from bout 9 on
  EXPECT_EQ(pairings[12], "F1 vs F8");   // semi-finals
  EXPECT_EQ(pairings[14], "F1 vs F16");  // the final
  EXPECT_EQ(eight->TournamentBoutsLeft, 0);
  EXPECT_FALSE(eight->TournamentWinner()->Name.empty());
}

TEST(FightCard, AdvanceTournamentPairsReadyWinnersTwoByTwo) {
  test::TempDir dir;
  WriteReferee(dir.File("The Referee.txt"), "The Referee");
  const std::string missingReferee = dir.File("Unknown Ref.txt");
  auto organization = std::make_shared<TOrganization>();

  // Four bouts finished at once give both semi-finals; a drawn bout advances Fighter1.
  auto card = TournamentCard(4);
  // Winners: F2 from bout 0, F3 from bout 1 (drawn, so Fighter1), F5 from bout 2 and F8 from bout
  // 3; pairing in list order gives F2 vs F3 and F5 vs F8.
  Finish(card->Bouts->at(0), 1);
  Finish(card->Bouts->at(1), -1);
  Finish(card->Bouts->at(2), 0);
  Finish(card->Bouts->at(3), 1);
  card->AdvanceTournament(missingReferee, organization);
  ASSERT_EQ(card->Bouts->size(), 6u);
  EXPECT_EQ(card->Bouts->at(4)->VersusText(), "F2 vs F3");
  EXPECT_EQ(card->Bouts->at(5)->VersusText(), "F5 vs F8");
  // The named referee file is missing, so "The Referee.txt" in the same folder is read instead.
  EXPECT_EQ(card->Bouts->at(4)->Referee->Name, "The Referee");  // the fallback referee
  // Three left minus the two semi-finals just added.
  EXPECT_EQ(card->TournamentBoutsLeft, 1);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(card->Bouts->at(i)->TournamentPaired);
  card->AdvanceTournament(missingReferee, organization);  // nothing ready: nothing changes
  EXPECT_EQ(card->Bouts->size(), 6u);

  // One ready bout waits for its partner; three pair the first two.
  auto odd = TournamentCard(4);
  Finish(odd->Bouts->at(0), 0);
  // A single ready bout is neither paired nor marked, so a later call can still pair it.
  odd->AdvanceTournament(missingReferee, organization);
  EXPECT_EQ(odd->Bouts->size(), 4u);
  EXPECT_FALSE(odd->Bouts->at(0)->TournamentPaired);
  Finish(odd->Bouts->at(1), 0);
  Finish(odd->Bouts->at(2), 0);
  odd->AdvanceTournament(missingReferee, organization);
  ASSERT_EQ(odd->Bouts->size(), 5u);
  // Bouts 0 and 1 are paired in list order (F1 and F3); bout 2 is left unmarked to wait for a
  // partner.
  EXPECT_EQ(odd->Bouts->at(4)->VersusText(), "F1 vs F3");
  EXPECT_FALSE(odd->Bouts->at(2)->TournamentPaired);

  // No tournament bouts left, or no list: nothing happens.
  auto done = TournamentCard(2);
  // With no tournament bouts left, two ready bouts still get no new bout.
  done->TournamentBoutsLeft = 0;
  Finish(done->Bouts->at(0), 0);
  Finish(done->Bouts->at(1), 0);
  done->AdvanceTournament(missingReferee, organization);
  EXPECT_EQ(done->Bouts->size(), 2u);
  TFightCard noList;
  noList.TournamentBoutsLeft = 3;
  noList.AdvanceTournament(missingReferee, organization);
  EXPECT_EQ(noList.Bouts, nullptr);

  // Without any referee file the new bout is refereed by "The Referee" of the middle ratings.
  test::TempDir empty;
  auto noReferee = TournamentCard(2);
  Finish(noReferee->Bouts->at(0), 0);
  Finish(noReferee->Bouts->at(1), 0);
  noReferee->AdvanceTournament(empty.File("Nobody.txt"), organization);
  ASSERT_EQ(noReferee->Bouts->size(), 3u);
  EXPECT_TRUE(noReferee->Bouts->at(0)->TournamentPaired);
  EXPECT_EQ(noReferee->Bouts->at(2)->Referee->Name, "The Referee");
  // With no file at all, the built-in "The Referee" is used, with a strictness of 5.
  EXPECT_EQ(noReferee->Bouts->at(2)->Referee->Strictness, 5);

  // A referee file that is there but broken raises before a bout is marked.
  test::TempDir broken;
  WriteReferee(broken.File("The Referee.txt"), "The Referee");
  {
    TStrings lines = ReadLines(broken.File("The Referee.txt"));
    lines[3] = "not a number";
    WriteLines(broken.File("The Referee.txt"), lines);
  }
  auto brokenReferee = TournamentCard(2);
  Finish(brokenReferee->Bouts->at(0), 0);
  Finish(brokenReferee->Bouts->at(1), 0);
  EXPECT_THROW(brokenReferee->AdvanceTournament(broken.File("Nobody.txt"), organization),
               EConvertError);
  // The exception comes before any bout is marked, so the pair is not lost.
  EXPECT_FALSE(brokenReferee->Bouts->at(0)->TournamentPaired);
}

TEST(FightCard, TournamentWinnerBestWorstAndFindFighter) {
  auto card = TournamentCard(2);
  card->Tournament = false;
  // A card that is not a tournament gives a fighter with an empty name, not a null pointer.
  EXPECT_TRUE(card->TournamentWinner()->Name.empty());
  card->Tournament = true;
  EXPECT_TRUE(card->TournamentWinner()->Name.empty());  // the last bout is not fought yet
  Finish(card->Bouts->at(1), 1);
  EXPECT_EQ(card->TournamentWinner()->Name, "F4");
  card->Bouts->push_back(MakeBout("Other", "Bout"));  // not a tournament bout
  // The appended non-tournament bout is skipped when the winner is looked for.
  EXPECT_EQ(card->TournamentWinner()->Name, "F4");

  TFightCard empty;
  // Without a bout list, both calls return nullptr; with an empty list, WorstBout does too.
  EXPECT_EQ(empty.BestBout(), nullptr);
  EXPECT_EQ(empty.WorstBout(), nullptr);
  empty.Bouts = std::make_shared<TBoutList>();
  EXPECT_EQ(empty.WorstBout(), nullptr);

  TFightCard rated;
  rated.Bouts = std::make_shared<TBoutList>();
  for (double r : {120.0, 80.0, 80.0}) {
    rated.Bouts->push_back(MakeBout("A", "B"));
    rated.Bouts->back()->Rating = r;
  }
  // Of the two lowest ratings, the first (index 1) is returned.
  EXPECT_EQ(rated.WorstBout(), rated.Bouts->at(1));
  EXPECT_EQ(rated.BestBout(), rated.Bouts->at(0));
  for (auto& bout : *rated.Bouts)
    bout->Rating = 0.0;
  // With every rating 0, BestBout gives nullptr while WorstBout still returns the first bout.
  EXPECT_EQ(rated.BestBout(), nullptr);
  EXPECT_EQ(rated.WorstBout(), rated.Bouts->at(0));

  TFightCard names;
  names.Bouts = std::make_shared<TBoutList>();
  names.Bouts->push_back(MakeBout("Silva", "Jones"));
  names.Bouts->push_back(MakeBout("Smith", "Silva"));
  // "Silva" is in both bouts, and the fighter of the later bout is returned.
  EXPECT_EQ(names.FindFighter("Silva"), names.Bouts->at(1)->Fighter2);
  EXPECT_EQ(names.FindFighter("Jones"), names.Bouts->at(0)->Fighter2);
  // A name with no match gives a fighter with an empty name rather than nullptr.
  PFighter none = names.FindFighter("silva");  // exact comparison
  EXPECT_TRUE(none->Name.empty());
}

// A card of bouts with the given reactions and ratings; prelim marks preliminary bouts.
TFightCard EconomicsCard(const std::vector<std::pair<int, double>>& bouts,
                         const std::vector<bool>& prelim = {}) {
  TFightCard card;
  card.Bouts = std::make_shared<TBoutList>();
  for (size_t i = 0; i < bouts.size(); ++i) {
    auto bout = MakeBout("A", "B");
    bout->Reaction = bouts[i].first;
    bout->Rating = bouts[i].second;
    // A prelim list shorter than the bouts leaves the remaining bouts on the main card.
    bout->PrelimFight = i < prelim.size() && prelim[i];
    card.Bouts->push_back(bout);
  }
  return card;
}

TEST(FightCardEconomics, PayPerViewBuys) {
  struct Case {
    const char* what;
    bool ppv, free;
    double hype;
    int expectedN, draw;
    int buys;
  };
  const Case cases[] = {
      {"not on pay-per-view", false, true, 80, 0, 0, 0},
      {"a = 12, full hype", true, false, 100, 10000, 1234, 26234},
      {"a = 12, hype 80", true, false, 80, 10000, 1234, 20987},     // 26234 x 0.8 = 20987.2
      {"free broadcast as well", true, true, 80, 10000, 1234, 42},  // 20987 / 500 = 41.97
  };
  for (const Case& c : cases) {
    TFightCard card = EconomicsCard({{2, 20.0}, {3, 30.0}, {4, 50.0}});
    EXPECT_EQ(card.PPVReactionPoints(), 12);
    EXPECT_DOUBLE_EQ(card.PPVRatingSum(), 100.0);
    card.OnPPV = c.ppv;
    card.FreeBroadcast = c.free;
    card.Region = 2;
    card.Organization->RegionHype[2] = c.hype;
    test::ScriptedRandom dice;
    // Only cases that draw script one; Finished() fails if a scripted draw is never used.
    if (c.expectedN) dice.Then(c.draw, c.expectedN);
    TRandomScope scope(dice);
    card.ComputePPVBuys();
    EXPECT_EQ(card.PPVBuys, c.buys) << c.what;
    EXPECT_TRUE(dice.Finished()) << c.what;
  }

  // The brackets, by a = Round(reaction points x rating sum / 100) with one main-card bout.
  struct Bracket {
    double rating;  // reaction 0: a = Round(rating / 100)
    int n, base;
  };
  // With one bout of reaction 0, a = Round(rating / 100); for example 151 draws against 20000 on a
  // base of 50000. The draw is 0, so the buys equal the base.
  const Bracket brackets[] = {
      {5000, 10000, 25000},    {5100, 15000, 25000},     {15100, 20000, 50000},
      {5050, 10000, 25000},    {15060, 20000, 50000},  // a = 50.5 rounds to 50, 150.6 to 151
      {20100, 25000, 75000},   {30100, 50000, 150000},   {40100, 100000, 300000},
      {60100, 150000, 600000}, {75100, 250000, 1000000}, {999900, 250000, 1000000},
  };
  for (const Bracket& b : brackets) {
    TFightCard card = EconomicsCard({{0, b.rating}});
    card.OnPPV = true;
    card.Region = 1;
    card.Organization->RegionHype[1] = 100.0;
    test::ScriptedRandom dice;
    dice.Then(0, b.n);
    TRandomScope scope(dice);
    card.ComputePPVBuys();
    EXPECT_EQ(card.PPVBuys, b.base) << b.rating;
  }

  // Outside the brackets the old buys stay before scaling; a preliminary bout does not count.
  TFightCard big = EconomicsCard({{0, 1000000.0}, {6, 50.0}}, {false, true});
  EXPECT_EQ(big.PPVReactionPoints(), 1);
  EXPECT_DOUBLE_EQ(big.PPVRatingSum(), 1000000.0);
  big.OnPPV = true;
  big.Region = 1;
  big.Organization->RegionHype[1] = 50.0;
  big.PPVBuys = 1000;
  test::ScriptedRandom none;
  TRandomScope scope(none);
  big.ComputePPVBuys();
  EXPECT_EQ(big.PPVBuys, 500);
  big.Region = 0;  // no region: nothing changes
  big.ComputePPVBuys();
  EXPECT_EQ(big.PPVBuys, 500);
}

TEST(FightCardEconomics, Attendance) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, double>> bouts;
    int capacity;
    int expectedN, draw;  // the one UpperHalfRandom draw, if any
    int attendance;
  };
  // Four bouts of reaction 1.5 on average: reaction points 10, rating sum 750, c = 100.
  const std::vector<std::pair<int, double>> four = {{1, 200.0}, {1, 200.0}, {2, 175.0}, {2, 175.0}};
  // At c = 100 the attendance is 1501 plus the draw: 0 gives 1501 and 1499 gives 3000. The
  // capacity caps the result even after a draw, and e = 0 or e above 9999 draws nothing and gives
  // 0.
  const Case cases[] = {
      {"c = 100, lowest draw", four, 100000, 1500, 0, 1501},
      {"c = 100, highest draw", four, 100000, 1500, 1499, 3000},
      {"never above the capacity", four, 2000, 1500, 1499, 2000},
      {"capacity 0", four, 0, 1500, 700, 0},
      {"e = 0", {{0, 0.0}}, 100000, 0, 0, 0},
      {"c = 100.5 rounds to e = 100", {{0, 5025.0}}, 100000, 1500, 0, 1501},
      // one bout: 1 x 7550 / 50 = 151
      {"e = 151", {{0, 7550.0}}, 100000, 3500, 0, 3601},
      // thirteen bouts: 13 x 1650 / 165 = 130
      {"thirteen bouts", std::vector<std::pair<int, double>>(13, {0, 126.923076923}), 100000, 3500,
       10, 3611},
      {"e above 9999", {{0, 1000000.0}}, 100000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TFightCard card = EconomicsCard(c.bouts);
    card.Capacity = c.capacity;
    test::ScriptedRandom dice;
    if (c.expectedN) dice.Then(c.draw, c.expectedN);
    TRandomScope scope(dice);
    card.ComputeAttendance();
    EXPECT_EQ(card.Attendance, c.attendance) << c.what;
    EXPECT_TRUE(dice.Finished()) << c.what;
  }

  // A preliminary bout counts here.
  TFightCard prelim = EconomicsCard({{0, 10.0}, {0, 10.0}}, {false, true});
  // Unlike the pay-per-view sums, these include the preliminary bout; two bouts of reaction 0 give
  // 2 points.
  EXPECT_EQ(prelim.ReactionPoints(), 2);
  EXPECT_DOUBLE_EQ(prelim.RatingSum(), 20.0);
}

TEST(FightCardEconomics, QualityRatesUnratedBouts) {
  TFightCard card = EconomicsCard({{0, 100.0}, {0, 200.0}});
  auto fresh = MakeBout("A", "B");
  fresh->Fighter1->StrikingScore[1] = 40;
  fresh->Fighter2->StrikingScore[1] = 60;
  fresh->Round = 1;
  fresh->Seconds = 100;
  card.Bouts->push_back(fresh);
  card.ComputeQuality();
  // The bout with a rating of 0 is rated during ComputeQuality, here 166.67, and Quality is the
  // mean of 100, 200 and 166.67, about 155.56.
  EXPECT_NEAR(card.Quality, (300.0 + 166.6666667) / 3, 1e-6);
  EXPECT_NEAR(fresh->Rating, 166.6666667, 1e-6);

  TFightCard empty;
  empty.ComputeQuality();
  // With no bouts, Quality stays 0.
  EXPECT_DOUBLE_EQ(empty.Quality, 0.0);
}

TEST(FightCardEconomics, HypeChangesWithScriptedDraws) {
  struct Case {
    const char* what;
    double quality;
    int bouts;
    bool ppv, free;
    double x;  // the event value every region's change is computed from
  };
  const Case cases[] = {
      {"b = 2 with 8 bouts", 200, 8, false, false, 1.0},
      {"on pay-per-view", 200, 8, true, false, 1.15},
      {"free broadcast", 200, 8, true, true, 1.2},
      {"3 bouts: b = 0", 100, 3, false, false, -2.0},
      {"12 bouts: b x 1.25", 200, 12, false, false, 1.25},
      {"b = 1.5 is not halved", 150, 8, false, false, -0.5},
  };
  for (const Case& c : cases) {
    TFightCard card = EconomicsCard(std::vector<std::pair<int, double>>(c.bouts, {0, 1.0}));
    card.Quality = c.quality;
    card.Region = 3;
    card.OnPPV = c.ppv;
    card.FreeBroadcast = c.free;
    auto& hype = card.Organization->RegionHype;
    hype = {};
    hype[3] = 35.0;  // b = quality / 100
    hype[1] = 40.0;  // c = 4
    // Region 1 takes the event's change at its first draw; regions 2 and 4..10 have hype 0,
    // chance 0, and draw twice for nothing.
    test::ScriptedRandom dice;
    // One draw of 100 for region 1, then two for each of the eight regions with a hype of 0.
    dice.Then(0, 100);
    for (int i = 0; i < 8 * 2; ++i)
      dice.Then(0, 100);
    TRandomScope scope(dice);
    card.ComputeHypeChanges();
    EXPECT_NEAR(card.HypeChanges[3], std::clamp(35.0 / 150 * c.x + 0.1, -2.5, 3.5), 1e-9) << c.what;
    EXPECT_NEAR(card.HypeChanges[1], 35.0 / 200 * c.x, 1e-9) << c.what;
    for (int r : {2, 4, 10})
      EXPECT_EQ(card.HypeChanges[r], 0.0) << c.what;
    EXPECT_TRUE(dice.Finished()) << c.what;
  }

  // Not affecting hype: only the home region's change is set to 0, and nothing is drawn.
  TFightCard quiet = EconomicsCard({{0, 1.0}});
  quiet.AffectsHype = false;
  quiet.Region = 2;
  quiet.HypeChanges.fill(1.5);
  test::ScriptedRandom none;
  TRandomScope scope(none);
  // Nothing is scripted, so any draw would fail; only region 2 is reset, and the 1.5 values
  // elsewhere stay.
  quiet.ComputeHypeChanges();
  EXPECT_EQ(quiet.HypeChanges[2], 0.0);
  EXPECT_EQ(quiet.HypeChanges[1], 1.5);
  EXPECT_EQ(quiet.HypeChanges[3], 1.5);

  // A region outside 1..10 changes no region and draws nothing.
  quiet.AffectsHype = true;
  quiet.Region = 0;
  quiet.Quality = 500;
  // The expected zeros show that every change of regions 1 to 10 is cleared, including the 1.5
  // left by the previous call, even with Quality 500.
  quiet.ComputeHypeChanges();
  for (int r = 1; r <= 10; ++r)
    EXPECT_EQ(quiet.HypeChanges[r], 0.0);
}

// The events list shows the change of the card's own region; a card of no region (or one a
// broken file put outside 1..10) shows 0, never another region's value or a read past the table.
TEST(FightCardEconomics, OwnRegionHypeIsTheChangeOfTheCardsRegion) {
  TFightCard card;
  for (size_t r = 0; r < card.HypeChanges.size(); ++r)
    card.HypeChanges[r] = static_cast<double>(r) + 0.5;
  const struct {
    int region;
    double hype;
  } cases[] = {{1, 1.5}, {10, 10.5}, {4, 4.5}, {0, 0.0}, {-1, 0.0}, {11, 0.0}, {1000, 0.0}};
  for (const auto& c : cases) {
    card.Region = c.region;
    EXPECT_EQ(card.OwnRegionHype(), c.hype) << c.region;
  }
}

}  // namespace
}  // namespace zvk
