// The "Organization Explorer" page over a copy of the shipped data root: the logo strip, the
// organization's information, champions and contenders, records, the events list, Previous /
// Next, and the organization store (saving only what changed, finding again after a reload).
// With ZVK_SCREENSHOTS naming a folder, the page is saved under every shipped skin.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <filesystem>

#include "ApplicationUtils.h"
#include "ConfigurationPage.h"
#include "FightEngine.h"
#include "FighterExplorer.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "OrganizationExplorer.h"
#include "OrganizationExplorerPage.h"
#include "Paths.h"
#include "ReputationMap.h"
#include "ScaledPicture.h"
#include "Screenshots.h"
#include "SimulatorHarness.h"
#include "Skins.h"
#include "TextFile.h"
#include "WorldMap.h"

namespace zvk {
namespace {

using simulator::TForm1;
using simulator::TOrganizationLogo;
using test::SimulatorWindow;

QList<TOrganizationLogo*> Logos(TForm1& f) {
  return f.OrganizationPage->panelOrgElements->findChildren<TOrganizationLogo*>(
      Qt::FindDirectChildrenOnly);
}

TOrganizationLogo* LogoOf(TForm1& f, const std::string& name) {
  for (TOrganizationLogo* logo : Logos(f))
    if (logo->OrganizationName() == name) return logo;
  return nullptr;
}

void ShowPage(TForm1& f) {
  f.pcMain->setCurrentWidget(f.tsConfiguration);
  f.pcMain->setCurrentWidget(f.tsOrganizationExplorer);
}

std::string Text(const QLabel* label) {
  return label->text().toStdString();
}

void SaveCard(const std::string& events, const std::string& name, const std::string& org,
              int attendance) {
  TFightCard card;
  card.Name = name;
  card.Organization->Name = org;
  card.Venue = "Hall " + name;
  card.Attendance = attendance;
  card.SaveToFolder(events);
}

TEST(OrganizationExplorer, ShowsTheOrganizationItsChampionsContendersAndRecords) {
  SimulatorWindow w("", false);
  WriteLines(w.Root.Path("Organizations/Records/Records MFL.txt"),
             {"Ann;Bea;Embers;Hall;612,5;0", "Cid;Dan;Embers;Hall;12,25;0",
              "Eve;Fay;Unknown;Hall;0;75", "Gus;Hal;Night Two;Hall;0;130",
              "Ida;Jo;Embers;Hall;301,456;0", "Kim;Lou;Embers;Hall;44,4;0"});
  test::SetLine(w.Root.Path("Organizations/MFL.txt"), 21, "82;82;82;82;82;82;82;82;82;82;");
  test::SetLine(w.Root.Path("Utils/Preferences.txt"), 0, "Meridian Fighting League");
  w.Create();
  TForm1& f = w.form();
  const TOrganization& org = *f.Organization();
  ASSERT_EQ(org.Name, "Meridian Fighting League");

  EXPECT_EQ(Text(f.OrganizationPage->lbOrganization), "Meridian Fighting League (MFL)");
  EXPECT_EQ(Text(f.OrganizationPage->lbChairman), "Douglas Halvorsen");
  EXPECT_EQ(Text(f.OrganizationPage->lbPresident), "Celia Marchetti");
  EXPECT_EQ(Text(f.OrganizationPage->lbHeadQuarters), "Port Calloway, United States");
  EXPECT_EQ(Text(f.OrganizationPage->lbBudget), "Rich");
  EXPECT_EQ(Text(f.OrganizationPage->lbOrgHype), "82,00 %");
  EXPECT_TRUE(f.OrganizationPage->lbOrgHype->styleSheet().contains("color: #00ff00"))
      << "lime band";
  EXPECT_TRUE(f.OrganizationPage->lbOrgHype->styleSheet().contains("font-weight: normal"));
  EXPECT_EQ(Text(f.OrganizationPage->lbFightersUnderContract),
            std::to_string(f.FighterLists->FighterCount()));
  EXPECT_GT(f.FighterLists->FighterCount(), 20);
  // More than twenty fighters: at least two favourite names.
  EXPECT_NE(Text(f.OrganizationPage->lbFavouriteFighters).find(", "), std::string::npos);
  EXPECT_EQ(Text(f.OrganizationPage->lbRegionReps[1]), "82,00");
  EXPECT_EQ(Text(f.OrganizationPage->lbRegionReps[6]), "82,00");
  EXPECT_FALSE(f.OrganizationPage->imOrg->Picture().isNull());

  for (int c = 0; c < kWeightClassCount; ++c) {
    EXPECT_EQ(Text(f.OrganizationPage->lbChamps[static_cast<size_t>(c)]), org.ChampionOf(c));
    // The best ranked fighters other than the champion, in ranking order.
    std::vector<std::string> expected;
    for (const PFighter& fighter : f.FighterLists->RankedClass(c))
      if (fighter->Name != org.Champions[static_cast<size_t>(c)] && expected.size() < 3)
        expected.push_back(fighter->Name);
    expected.resize(3);
    for (size_t k = 0; k < 3; ++k)
      EXPECT_EQ(Text(f.OrganizationPage->lbContenders[static_cast<size_t>(c)][k]), expected[k])
          << c << " " << k;
  }
  ASSERT_EQ(f.Engine->MiscLine(91), "Unknown");  // the event of a fight outside any card
  EXPECT_EQ(Text(f.OrganizationPage->lbBestFight), "Ann (vs Bea) in Embers 612,50 Points");
  EXPECT_EQ(Text(f.OrganizationPage->lbWorstFight), "Cid (vs Dan) in Embers 12,25 Points");
  EXPECT_EQ(Text(f.OrganizationPage->lbFastKO), "Eve (vs Fay) 1:15 Minutes");
  EXPECT_EQ(Text(f.OrganizationPage->lbFastSub), "Gus (vs Hal) in Night Two 2:10 Minutes");
  EXPECT_EQ(Text(f.OrganizationPage->lbMoreDmageFight), "Ida (vs Jo) in Embers 301,46 HP");
  EXPECT_EQ(Text(f.OrganizationPage->lbMoreDamageHit), "Kim (vs Lou) in Embers 44,40 HP");
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

// A logo picks its organization by name: after a reload that dropped an organization the strip
// and the combo no longer line up by position.
TEST(OrganizationExplorer, LogoStripPicksByNameAndPreviousNextWalkTheCombo) {
  SimulatorWindow w;
  TForm1& f = w.form();
  ShowPage(f);
  QList<TOrganizationLogo*> logos = Logos(f);
  ASSERT_EQ(logos.size(), 3);
  EXPECT_EQ(logos[0]->OrganizationName(), "Kestrel Combat Series");
  EXPECT_EQ(logos[0]->toolTip(), "Kestrel Combat Series");
  EXPECT_FALSE(logos[0]->Picture().isNull());
  // The pointer on a logo grows it by ten pixels each way; leaving shrinks it back.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(logos[0], &enter);
  EXPECT_EQ(logos[0]->size(), QSize(70, 65));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(logos[0], &leave);
  EXPECT_EQ(logos[0]->size(), QSize(60, 55));

  emit LogoOf(f, "Redwater Cage Circuit")->clicked();
  EXPECT_EQ(f.FightersPage->cbOrganizations->currentText(), "Redwater Cage Circuit");
  EXPECT_EQ(f.Organization()->Acronym, "RCC");
  EXPECT_EQ(Text(f.OrganizationPage->lbOrganization), "Redwater Cage Circuit (RCC)");
  EXPECT_EQ(f.FighterLists->FighterCount(), f.Organization()->FighterCount());

  // Next from the last goes round to entry 1; Previous from entry 1 to the last.
  f.OrganizationPage->btNext->click();
  EXPECT_EQ(f.FightersPage->cbOrganizations->currentIndex(), 1);
  EXPECT_EQ(Text(f.OrganizationPage->lbOrganization), "Kestrel Combat Series (KCS)");
  f.OrganizationPage->btNext->click();
  EXPECT_EQ(f.FightersPage->cbOrganizations->currentIndex(), 2);
  f.OrganizationPage->btPrevious->click();
  f.OrganizationPage->btPrevious->click();
  EXPECT_EQ(f.FightersPage->cbOrganizations->currentIndex(), 3);
  EXPECT_EQ(Text(f.OrganizationPage->lbOrganization), "Redwater Cage Circuit (RCC)");
  f.FightersPage->cbOrganizations->setCurrentIndex(
      0);  // the all-organizations entry: never reached by them
  f.OrganizationPage->btPrevious->click();
  EXPECT_EQ(f.FightersPage->cbOrganizations->currentIndex(), 3);

  // Kestrel leaves the disk: the strip now starts with Meridian, which is combo entry 2.
  std::filesystem::remove(w.Root.Path("Organizations/KCS.txt"));
  f.ReloadOrganizations();
  ShowPage(f);
  logos = Logos(f);
  ASSERT_EQ(logos.size(), 2);
  EXPECT_EQ(logos[0]->OrganizationName(), "Meridian Fighting League");
  emit logos[0]->clicked();
  EXPECT_EQ(f.FightersPage->cbOrganizations->currentText(), "Meridian Fighting League");
  EXPECT_EQ(Text(f.OrganizationPage->lbOrganization), "Meridian Fighting League (MFL)");

  // Clicking the logo of the organization shown runs the switch again.
  f.Organization()->Chairman = "Changed Here";
  f.FighterLists->ClassLists[0].clear();
  emit logos[0]->clicked();
  EXPECT_EQ(f.FighterLists->FighterCount(), f.Organization()->FighterCount());
  EXPECT_EQ(Text(f.OrganizationPage->lbChairman), "Changed Here");
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

// "View Fights" must open the event of the row shown, whatever order the list is sorted in.
TEST(OrganizationExplorer, EventsListShowsTheOrganizationsCardsAndGivesTheRowShown) {
  SimulatorWindow w("", false);
  const std::string events = w.Root.Path("Organizations/Events/");
  SaveCard(events, "MFL 50 - Alpha", "Meridian Fighting League", 1000);
  SaveCard(events, "MFL 51 - Beta", "Meridian Fighting League", 20000);
  SaveCard(events, "KCS 30 - Other", "Kestrel Combat Series", 5000);
  WriteLines(events + "MFL 49 - Broken Meridian Fighting League.txt", {"too short"});
  test::SetLine(w.Root.Path("Utils/Preferences.txt"), 0, "Meridian Fighting League");
  w.Create();
  TForm1& f = w.form();
  EXPECT_EQ(w.Messages.Count("Error"), 0);  // the broken card is skipped, start-up goes on
  bool traced = false;
  for (const std::string& line : f.LogLines.LogLines)
    traced |= line.find("[LoadEvents ERROR] MFL 49 - Broken") != std::string::npos;
  EXPECT_TRUE(traced);

  QAbstractItemModel* shown = f.OrganizationPage->cxEvents->model();
  ASSERT_EQ(shown->rowCount(), 3);  // the shipped "MFL 48 - Embers" and the two new ones
  EXPECT_EQ(shown->headerData(0, Qt::Horizontal).toString(), "Event name");
  EXPECT_EQ(shown->headerData(2, Qt::Horizontal).toString(), "Entrance");
  EXPECT_EQ(shown->index(0, 0).data().toString(), "MFL 48 - Embers");
  EXPECT_EQ(shown->index(1, 1).data().toString(), "Hall MFL 50 - Alpha");
  EXPECT_EQ(shown->index(1, 2).data().toInt(), 1000);
  EXPECT_FALSE(f.OrganizationPage->FocusedStoredEvent());

  // Sorted by entrance, highest first: Beta (20000), Embers (9775), Alpha (1000); the first row
  // is Beta, not the first card stored.
  f.OrganizationPage->cxEvents->sortByColumn(2, Qt::DescendingOrder);
  f.OrganizationPage->cxEvents->setCurrentIndex(shown->index(0, 0));
  ASSERT_TRUE(f.OrganizationPage->FocusedStoredEvent());
  EXPECT_EQ(f.OrganizationPage->FocusedStoredEvent()->Name, "MFL 51 - Beta");
  f.OrganizationPage->cxEvents->setCurrentIndex(shown->index(2, 3));
  EXPECT_EQ(f.OrganizationPage->FocusedStoredEvent()->Name, "MFL 50 - Alpha");
  EXPECT_EQ(f.OrganizationPage->ViewFights1->text(), "&View Fights");

  // Stored events reloaded (a card's end): the list follows and keeps the event shown.
  SaveCard(events, "MFL 52 - Gamma", "Meridian Fighting League", 100);
  f.ReloadStoredEvents();
  ASSERT_EQ(shown->rowCount(), 4);
  ASSERT_TRUE(f.OrganizationPage->FocusedStoredEvent());
  EXPECT_EQ(f.OrganizationPage->FocusedStoredEvent()->Name, "MFL 50 - Alpha");

  f.FightersPage->cbOrganizations->setCurrentIndex(
      f.FightersPage->cbOrganizations->findText("Kestrel Combat Series"));
  ASSERT_EQ(shown->rowCount(), 2);
  EXPECT_FALSE(f.OrganizationPage->FocusedStoredEvent());
}

// The organization editor may have saved while the simulator ran: closing writes only what this
// run changed, and a reload hands every holder the organization read anew.
TEST(OrganizationExplorer, ClosingSavesOnlyChangedOrganizationsAndReloadsFindByName) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const POrganization before = f.Organization();
  ASSERT_EQ(before->Acronym, "MFL");
  EXPECT_EQ(f.FighterExplorer->Card->Organization, before);
  EXPECT_EQ(f.FindOrganization("Meridian Fighting League"), before);
  EXPECT_FALSE(f.FindOrganization("Nobody"));

  // The editor changes Meridian's chairman on the disk; a reload shows and holds the new one.
  test::SetLine(w.Root.Path("Organizations/MFL.txt"), 36, "Editor Chairman");
  f.ReloadOrganizations();
  const POrganization after = f.Organization();
  EXPECT_NE(after, before);
  EXPECT_EQ(after->Chairman, "Editor Chairman");
  EXPECT_EQ(after, f.OrganizationExplorer->FindLoaded("Meridian Fighting League"));
  EXPECT_EQ(f.FighterExplorer->Card->Organization, after);
  EXPECT_EQ(Text(f.OrganizationPage->lbChairman), "Editor Chairman");

  // Meanwhile the editor changes Kestrel; this run changes Meridian's hype only.
  test::SetLine(w.Root.Path("Organizations/KCS.txt"), 37, "Editor President");
  after->RegionHype[2] = 61.5;
  f.close();
  EXPECT_EQ(ReadLines(w.Root.Path("Organizations/KCS.txt"))[37], "Editor President");
  TOrganization saved;
  saved.Load(w.Root.Path("Organizations/"), "MFL");
  EXPECT_DOUBLE_EQ(saved.RegionHype[2], 61.5);
  EXPECT_EQ(saved.Chairman, "Editor Chairman");
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

// A card's end saves and reloads the organizations: only the card's own, changed by the night, is
// written; the others stay as the organization editor left them meanwhile.
TEST(OrganizationExplorer, ACardsEndWritesOnlyTheOrganizationsTheRunChanged) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const std::string kcs = w.Root.Path("Organizations/KCS.txt");
  const std::string rcc = w.Root.Path("Organizations/RCC.txt");
  test::SetLine(kcs, 37, "Editor President");
  const auto rccWritten = std::filesystem::last_write_time(rcc);
  f.Organization()->Records[rsBestFight].Holder = "Night Hero";  // as a fight of the card would
  PFightCard card = f.FighterExplorer->Card;
  card->Name = "MFL 60 - Short Night";
  card->Venue = "Coralbay Entertainment Centre";
  card->Region = 1;
  card->Capacity = 1000;
  card->Organization = f.Organization();

  f.btPlayCardClick();  // no bout: the card ends at once

  ASSERT_EQ(w.Messages.Count("Card played"), 1);
  EXPECT_EQ(ReadLines(kcs)[37], "Editor President");
  EXPECT_EQ(std::filesystem::last_write_time(rcc), rccWritten);
  EXPECT_EQ(f.OrganizationExplorer->FindLoaded("Kestrel Combat Series")->President,
            "Editor President");
  TOrganization onDisk;
  onDisk.Load(f.AppUtils->OrganizationsDir, "MFL");
  onDisk.LoadRecords(f.AppUtils->OrganizationsDir + "Records/");
  EXPECT_EQ(onDisk.Records[rsBestFight].Holder, "Night Hero");
  // The window holds, and the page shows, the organization read back.
  EXPECT_EQ(f.Organization(), f.OrganizationExplorer->FindLoaded("Meridian Fighting League"));
  EXPECT_EQ(f.Organization()->Records[rsBestFight].Holder, "Night Hero");
  EXPECT_EQ(Text(f.OrganizationPage->lbBestFight).rfind("Night Hero (vs ", 0), 0u);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

TEST(OrganizationExplorer, AnUnreadableRosterIsListedAndItsOrganizationStillLoads) {
  SimulatorWindow w("Redwater Cage Circuit", false);
  const std::string roster = w.Root.Path("Organizations/Fighters/RCC LW.txt");
  std::filesystem::remove(roster);
  std::filesystem::create_directory(roster);
  // A champions list of three lines, written by hand: the other titles show vacant.
  WriteLines(w.Root.Path("Organizations/Champions/RCC Champions.txt"), {"Ann", "", "Cid"});
  w.Create();
  TForm1& f = w.form();
  EXPECT_EQ(w.Messages.Count("Error"), 0);
  EXPECT_EQ(f.Organization()->Acronym, "RCC");
  EXPECT_TRUE(f.Organization()->Rosters[2].empty());
  const TStrings failures = f.OrganizationExplorer->LoadFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(std::filesystem::path(failures[0]).lexically_normal(), roster);
  EXPECT_EQ(Text(f.OrganizationPage->lbOrganization), "Redwater Cage Circuit (RCC)");
  EXPECT_EQ(Text(f.OrganizationPage->lbChamps[0]), "Ann");
  EXPECT_EQ(Text(f.OrganizationPage->lbChamps[1]), "Vacant");
  EXPECT_EQ(Text(f.OrganizationPage->lbChamps[2]), "Cid");
  EXPECT_EQ(Text(f.OrganizationPage->lbChamps[7]), "Vacant");
  EXPECT_FALSE(Text(f.OrganizationPage->lbFastKO).empty());
  EXPECT_EQ(f.FighterExplorer->Card->Organization, f.Organization());
  // A change and a save leave the roster the simulator could not read as it is.
  f.Organization()->Chairman = "Someone New";
  f.SaveOrganizations();
  EXPECT_TRUE(std::filesystem::is_directory(roster));
}

// The world picture is read and decoded when its sheet is first drawn, not while the window is
// built: most runs never show it.
TEST(OrganizationExplorerPage, TheWorldPictureIsDecodedOnlyWhenItsSheetIsShown) {
  SimulatorWindow w;
  TForm1& f = w.form();
  auto* map = f.findChild<simulator::TReputationMap*>(QStringLiteral("imWorldMap"));
  ASSERT_NE(map, nullptr);
  f.resize(test::ScreenshotSize());
  f.show();
  QApplication::processEvents();
  EXPECT_FALSE(map->PictureDecoded());
  ShowPage(f);
  f.OrganizationPage->pcOrganization->setCurrentIndex(1);
  map->repaint();
  EXPECT_TRUE(map->PictureDecoded());
}

// The six figures stand on their regions of the world map, inside the sheet and clear of each
// other at the smallest size and at a large one; without the picture they keep their places.
TEST(OrganizationExplorerPage, TheReputationSheetSetsTheSixFiguresOverTheWorldMap) {
  SimulatorWindow w;
  TForm1& f = w.form();
  auto* map = f.findChild<simulator::TReputationMap*>(QStringLiteral("imWorldMap"));
  ASSERT_NE(map, nullptr);
  f.resize(test::ScreenshotSize());
  f.show();
  ShowPage(f);
  f.OrganizationPage->pcOrganization->setCurrentIndex(1);
  QApplication::processEvents();
  const auto check = [&](const QSize& size) {
    map->resize(size);
    const QRect drawn = map->MapRect();
    EXPECT_NEAR(drawn.width() * kWorldMapHeight / kWorldMapWidth, drawn.height(), 1);
    for (int r = 1; r <= 6; ++r) {
      const QWidget* figure = map->Figure(r);
      ASSERT_NE(figure, nullptr);
      EXPECT_TRUE(figure->isAncestorOf(f.OrganizationPage->lbRegionReps[static_cast<size_t>(r)]));
      EXPECT_TRUE(map->rect().contains(figure->geometry())) << r;
      const TMapPoint at = RegionFigurePoint(r);
      const QPoint spot(drawn.left() + static_cast<int>(at.X * drawn.width()),
                        drawn.top() + static_cast<int>(at.Y * drawn.height()));
      EXPECT_TRUE(figure->geometry().contains(spot)) << r;
      for (int other = r + 1; other <= 6; ++other)
        EXPECT_FALSE(figure->geometry().intersects(map->Figure(other)->geometry()))
            << r << " and " << other << " at " << size.width() << "x" << size.height();
    }
  };
  check(map->minimumSizeHint());
  check(QSize(1300, 520));
  map->SetPicture(QPixmap());
  check(QSize(700, 300));
}

TEST(Screenshots, OrganizationExplorerUnderEverySkin) {
  const QString folder = test::ScreenshotFolder(QStringLiteral("simulator"));
  SimulatorWindow w;
  TForm1& f = w.form();
  f.resize(test::ScreenshotSize());
  f.show();
  ShowPage(f);
  const struct {
    QWidget* sheet;
    const char* name;
  } sheets[] = {{f.OrganizationPage->pcOrganization->widget(0), "organization-explorer"},
                {f.OrganizationPage->pcOrganization->widget(1), "organization-reputation"},
                {f.OrganizationPage->pcOrganization->widget(3), "organization-champions"},
                {f.OrganizationPage->pcOrganization->widget(2), "organization-events"}};
  for (const QString& skin : test::SkinsAndFusion(f)) {
    ASSERT_TRUE(test::UseSkin(f, skin)) << skin.toStdString();
    for (const auto& sheet : sheets) {
      f.OrganizationPage->pcOrganization->setCurrentWidget(sheet.sheet);
      QApplication::processEvents();
      test::SaveScreenshot(f, folder, QString::fromLatin1(sheet.name) + "-" + test::SkinTag(skin));
    }
  }
  f.Configuration->cbDisableSkins->setChecked(true);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

}  // namespace
}  // namespace zvk
