// The "Fighters Explorer" page's fighter grid over a copy of the shipped data root: loading the
// list with its filters, bands, colours, the detail pane, "Remove from view", the filter box, the
// organization switch and "Reload Organizations", and "Check Fighters Compatibility".
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <filesystem>

#include "ApplicationUtils.h"
#include "BandHeader.h"
#include "Bout.h"
#include "ConfigurationPage.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "FighterExplorer.h"
#include "FighterGridModel.h"
#include "FighterListUtils.h"
#include "FighterSave.h"
#include "FightersExplorerPage.h"
#include "Numbers.h"
#include "OrganizationExplorer.h"
#include "Paths.h"
#include "SimulatorHarness.h"
#include "Text1252.h"
#include "TextFile.h"

namespace zvk {
namespace {

using simulator::TForm1;
using test::SimulatorWindow;

constexpr int kLW = 2;

QAbstractItemModel& Grid(TForm1& f) {
  return *f.FightersPage->cxMainTable->model();
}

std::vector<std::string> GridNames(TForm1& f) {
  std::vector<std::string> names;
  for (int r = 0; r < Grid(f).rowCount(); ++r)
    names.push_back(FromQString(Grid(f).index(r, kGridNameColumn).data().toString()));
  return names;
}

int RowOf(TForm1& f, const std::string& name) {
  const std::vector<std::string> names = GridNames(f);
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

QColor Background(TForm1& f, int row, int column = 5) {
  return Grid(f).index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
}

TStrings Roster(SimulatorWindow& w, const std::string& acronym, const std::string& cls) {
  return ReadLines(w.Root.Path("Organizations/Fighters/" + acronym + " " + cls + ".txt"));
}

// Runs what the next modal window shows, then closes it, so a handler that opens one returns.
void OnNextModal(std::function<void(QWidget*)> look) {
  QTimer::singleShot(0, [look] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    look(modal);
    modal->close();
  });
}

TEST(FightersExplorer, LoadListListsTheCheckedClassesWithRetiredAndChampionColours) {
  SimulatorWindow w("Meridian Fighting League", false);
  const TStrings roster = Roster(w, "MFL", "LW");
  ASSERT_GE(roster.size(), 4u);
  const std::string champion =
      ReadLines(w.Root.Path("Organizations/Champions/MFL Champions.txt")).at(kLW);
  // One of the roster retires; the champion retires too, and stays the champion's colour.
  const std::string retired = roster[0] == champion ? roster[1] : roster[0];
  test::SetLine(w.Root.Path("Fighters/LW/" + retired + ".txt"), 54, "-1");
  test::SetLine(w.Root.Path("Fighters/LW/" + champion + ".txt"), 54, "-1");
  w.Create();
  TForm1& f = w.form();

  // Start-up fills the pools from the default organization but not the grid.
  EXPECT_EQ(f.FightersPage->cbOrganizations->currentText(), "Meridian Fighting League");
  EXPECT_EQ(Grid(f).rowCount(), 0);
  // No class checked: the list loads and the grid stays empty.
  f.FightersPage->btFELoadList->click();
  EXPECT_EQ(Grid(f).rowCount(), 0);

  f.FightersPage->cbLW->setChecked(true);
  f.FightersPage->btFELoadList->click();
  std::vector<std::string> expected;
  for (const std::string& name : roster)
    if (name != retired && name != champion) expected.push_back(name);
  EXPECT_EQ(GridNames(f), expected);
  EXPECT_EQ(RowOf(f, retired), -1);

  f.FightersPage->cbSHowRetired->setChecked(true);
  f.FightersPage->TeButton2->click();  // "Refresh data" does the same
  EXPECT_EQ(GridNames(f), std::vector<std::string>(roster.begin(), roster.end()));
  EXPECT_EQ(Background(f, RowOf(f, retired)), QColor(192, 192, 192));
  EXPECT_EQ(Background(f, RowOf(f, champion)), QColor(255, 255, 0));
  EXPECT_FALSE(Grid(f).index(RowOf(f, expected[0]), 5).data(Qt::BackgroundRole).isValid());
  // The switch is read when the cells are drawn: unchecked, the retired row is plain again.
  f.FightersPage->cbSHowRetired->setChecked(false);
  EXPECT_FALSE(Grid(f).index(RowOf(f, retired), 5).data(Qt::BackgroundRole).isValid());
  EXPECT_EQ(Background(f, RowOf(f, champion)), QColor(255, 255, 0));

  // The row's values are the fighter's; the detail pane shows the current row's breakdown.
  const int row = RowOf(f, expected[0]);
  const PFighter fighter = f.FighterLists->FindFighter(expected[0], kLW);
  ASSERT_NE(fighter, nullptr);
  EXPECT_EQ(Grid(f).index(row, 23).data().toInt(), fighter->History.Wins());
  EXPECT_EQ(Grid(f).index(row, kGridWeightClassIDColumn).data().toInt(), kLW);
  f.FightersPage->cxMainTable->setCurrentIndex(Grid(f).index(row, 0));
  EXPECT_EQ(f.FocusedFighter(), fighter);
  QAbstractItemModel& detail = *f.FightersPage->cxGrid1TableView1->model();
  EXPECT_EQ(detail.index(0, 0).data().toInt(), fighter->History.Wins());
  EXPECT_EQ(detail.index(0, 1).data().toInt(), fighter->History.WinsByKO());
  EXPECT_EQ(detail.index(0, 5).data().toInt(), fighter->History.LossesBySub());
  EXPECT_EQ(detail.index(0, 6).data().toInt(), fighter->History.Draws());

  // Sorting by a number column, or by "%", sorts numbers, not their texts ("9,50" after "55,00").
  // One weak fighter gives "%" a value of one figure.
  for (int a = 0; a < AttributeCount; ++a)
    fighter->Attribute(static_cast<TAttribute>(a)) = 1.9;
  ASSERT_EQ(FormatFloat("0.00", fighter->OverallPercent()), "9,50");
  f.FillFighterGrid();
  const auto number = [](const QModelIndex& index) {
    return index.data().toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  };
  for (const int column : {6, kGridPercentColumn}) {
    f.FightersPage->cxMainTable->sortByColumn(column, Qt::DescendingOrder);
    for (int r = 1; r < Grid(f).rowCount(); ++r) {
      const QModelIndex above = f.FightersPage->cxMainTable->model()->index(r - 1, column);
      const QModelIndex below = f.FightersPage->cxMainTable->model()->index(r, column);
      EXPECT_GE(number(above), number(below)) << above.data().toString().toStdString() << " above "
                                              << below.data().toString().toStdString();
    }
  }

  // Other classes and the all-organizations entry: every fighter of the class folder.
  f.FightersPage->cbOrganizations->setCurrentIndex(0);
  EXPECT_TRUE(f.Organization()->Name.empty());
  f.FightersPage->btFELoadList->click();
  EXPECT_EQ(static_cast<size_t>(Grid(f).rowCount()),
            static_cast<size_t>(VisibleCount(f.FighterLists->ClassLists[kLW], false)));
  EXPECT_GT(Grid(f).rowCount(), static_cast<int>(expected.size()));
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

// A data root under a folder with an accent and a fighter with accents saved as the fighter
// editor saves him (UTF-8 file names): the grid lists him under his name, with his history.
TEST(FightersExplorer, AnAccentedFighterUnderAnAccentedRootIsListed) {
  SimulatorWindow w("Meridian Fighting League", false, "M\xC3\xBCller");
  TFighter jose;
  jose.LoadFromFile(w.Root.Path("Fighters/LW/" + Roster(w, "MFL", "LW").at(0) + ".txt"),
                    w.Root.Path("Records/"));
  jose.Name = "Jos\xE9 Ald\xE3o";
  jose.History = TRecordHistory();
  TFightResult fight;
  fight.Fighter = jose.Name;
  fight.Opponent = "Bj\xF6rn";
  fight.Result = 1;
  jose.History.Fights.push_back(fight);
  SaveFighterFiles(
      jose, {w.Root.Path("Fighters/LW/"), w.Root.Path("Records/"), w.Root.Path("Teams/"), {}});
  test::AddLine(w.Root.Path("Organizations/Fighters/MFL LW.txt"), jose.Name);
  w.Create();
  TForm1& f = w.form();
  f.FightersPage->cbLW->setChecked(true);
  f.FightersPage->btFELoadList->click();
  const int row = RowOf(f, jose.Name);
  ASSERT_NE(row, -1);
  EXPECT_EQ(Grid(f).index(row, kGridNameColumn).data().toString(),
            QStringLiteral("Jos\u00E9 Ald\u00E3o"));
  EXPECT_EQ(Grid(f).index(row, 23).data().toInt(), 1);
  EXPECT_TRUE(f.FighterLists->IncompatibleFiles.empty());
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

TEST(FightersExplorer, BandsSwitchTheirColumns) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.resize(1400, 800);
  f.show();
  const auto hidden = [&] {
    int n = 0;
    for (int c = 0; c < kFighterGridColumnCount; ++c)
      n += f.FightersPage->cxMainTable->isColumnHidden(c);
    return n;
  };
  EXPECT_EQ(hidden(), 1);  // WeightClassID
  f.FightersPage->cbStats->setChecked(false);
  EXPECT_EQ(hidden(), 1 + 19);
  EXPECT_EQ(f.FightersPage->cxMainTableBands->BandWidth(gbStats), 0);
  f.FightersPage->cbRecord->setChecked(false);
  EXPECT_EQ(hidden(), 1 + 19 + 8);
  f.FightersPage->cbStats->setChecked(true);
  f.FightersPage->cbRecord->setChecked(true);
  EXPECT_EQ(hidden(), 1);
  // Each band spans exactly its columns.
  int stats = 0;
  for (int c = 0; c < kFighterGridColumnCount; ++c)
    if (FighterGridColumns[static_cast<size_t>(c)].Band == gbStats)
      stats += f.FightersPage->cxMainTable->columnWidth(c);
  QApplication::processEvents();
  EXPECT_EQ(f.FightersPage->cxMainTableBands->sectionSize(gbStats), stats);
}

// The fighter grid's names and classes show whole on a 1366x768 screen under every look.
TEST(FightersExplorer, NamesAndClassesShowWhole) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.FightersPage->cbOrganizations->setCurrentIndex(0);
  f.FightersPage->cbSHW->setChecked(true);
  f.FightersPage->cbLW->setChecked(true);
  f.FightersPage->btFELoadList->click();
  f.resize(test::ScreenshotSize());
  f.show();
  f.pcMain->setCurrentWidget(f.tsFightersExplorer);
  QTableView* grid = f.FightersPage->cxMainTable;
  ASSERT_GT(grid->model()->rowCount(), 0);
  for (const QString& skin : test::SkinsAndFusion(f)) {
    SCOPED_TRACE(test::SkinTag(skin).toStdString());
    ASSERT_TRUE(test::UseSkin(f, skin));
    QApplication::processEvents();
    for (int row = 0; row < grid->model()->rowCount(); ++row)
      for (int column : {kGridNameColumn, 2}) {
        const QString text = grid->model()->index(row, column).data().toString();
        EXPECT_GE(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(text) + 6)
            << text.toStdString();
      }
  }
  f.Configuration->cbDisableSkins->setChecked(true);
}

TEST(FightersExplorer, RemoveFromViewUntilTheListIsLoadedAgain) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.FightersPage->cbLW->setChecked(true);
  f.FightersPage->btFELoadList->click();
  const std::vector<std::string> before = GridNames(f);
  ASSERT_GE(before.size(), 2u);
  f.FightersPage->cxMainTable->setCurrentIndex(Grid(f).index(0, 0));
  f.PopupMenu1Popup();
  EXPECT_TRUE(f.FightersPage->Removefromview1->isEnabled());
  f.FightersPage->Removefromview1->trigger();
  EXPECT_EQ(GridNames(f), std::vector<std::string>(before.begin() + 1, before.end()));
  EXPECT_EQ(f.FighterLists->FindFighter(before[0], kLW), nullptr);
  // The next fighter is current now.
  EXPECT_EQ(f.FocusedFighter()->Name, before[1]);

  f.FightersPage->btFELoadList->click();
  EXPECT_EQ(GridNames(f), before);

  // A row whose fighter left the pools since the grid was filled removes nobody else.
  f.FightersPage->cxMainTable->setCurrentIndex(Grid(f).index(1, 0));
  f.FighterLists->ClassLists[kLW].erase(f.FighterLists->ClassLists[kLW].begin() + 1);
  const int pool = static_cast<int>(f.FighterLists->ClassLists[kLW].size());
  f.Removefromview1Click();
  EXPECT_EQ(static_cast<int>(f.FighterLists->ClassLists[kLW].size()), pool);
  EXPECT_EQ(Grid(f).rowCount(), pool);

  // An empty grid: the popup's fighter items are off.
  f.FightersPage->cbLW->setChecked(false);
  f.FightersPage->btFELoadList->click();
  f.PopupMenu1Popup();
  for (QAction* a : {f.FightersPage->Addtofight1, f.FightersPage->Addtofightandfindandopponent1,
                     f.FightersPage->AddtofightandfindandopponentSW1, f.FightersPage->OpeninEditor1,
                     f.FightersPage->Fighterinfo1, f.FightersPage->Removefromview1})
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  f.Removefromview1Click();  // nothing focused: nothing happens
  EXPECT_EQ(f.FocusedFighter(), nullptr);
}

TEST(FightersExplorer, FilterBoxFiltersWhileShown) {
  SimulatorWindow w;
  TForm1& f = w.form();
  for (QCheckBox* box :
       {f.FightersPage->cbBW, f.FightersPage->cbFW, f.FightersPage->cbLW, f.FightersPage->cbWW,
        f.FightersPage->cbMW, f.FightersPage->cbLHW, f.FightersPage->cbHW, f.FightersPage->cbSHW})
    box->setChecked(true);
  f.FightersPage->btFELoadList->click();
  const int all = Grid(f).rowCount();
  ASSERT_GT(all, 20);

  EXPECT_FALSE(f.FightersPage->FilterBoxShown());
  f.PopupMenu1Popup();
  EXPECT_EQ(f.FightersPage->Filter1->text(), "Show Filter Box");
  f.FightersPage->Filter1->trigger();
  EXPECT_TRUE(f.FightersPage->FilterBoxShown());
  f.PopupMenu1Popup();
  EXPECT_EQ(f.FightersPage->Filter1->text(), "Hide Filter Box");

  // Any text column, without regard to case: the weight class name.
  const std::string lightweight = f.AppUtils->WeightClassName(kLW);
  f.FightersPage->edFilter->setText(ToQString(lightweight).toUpper());
  EXPECT_EQ(Grid(f).rowCount(), VisibleCount(f.FighterLists->ClassLists[kLW], false));

  // A number column with a condition.
  f.FightersPage->edFilter->setText(QStringLiteral(">= 12,5"));
  f.FightersPage->cbFilterColumn->setCurrentIndex(
      f.FightersPage->cbFilterColumn->findText(QStringLiteral("Strength")));
  int strong = 0;
  for (const PFighter& p : ListedFighters(*f.FighterLists, f.FightersPage->FighterGridFilter()))
    strong += p->Strength >= 12.5;
  EXPECT_EQ(Grid(f).rowCount(), strong);
  for (int r = 0; r < Grid(f).rowCount(); ++r)
    EXPECT_GE(Grid(f).index(r, 6).data(simulator::TFighterGridModel::SortRole).toDouble(), 12.5);

  // Hidden, the box filters nothing; shown again, its condition is back.
  f.FightersPage->Filter1Click();
  EXPECT_FALSE(f.FightersPage->FilterBoxShown());
  EXPECT_EQ(Grid(f).rowCount(), all);
  f.FightersPage->Filter1Click();
  EXPECT_EQ(Grid(f).rowCount(), strong);
  // A refill keeps the filter.
  f.FightersPage->btFELoadList->click();
  EXPECT_EQ(Grid(f).rowCount(), strong);
}

TEST(FightersExplorer, ReloadOrganizationsRefillsTheListsAndFindsOrganizationsByName) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const POrganization before = f.Organization();
  ASSERT_EQ(before->Name, "Meridian Fighting League");
  // A card being built holds the organization, and so do its bouts.
  auto bout = std::make_shared<TBout>();
  bout->Organization = before;
  f.FighterExplorer->Bouts->push_back(bout);
  ASSERT_EQ(f.FighterExplorer->Card->Organization, before);
  const int items = f.FightersPage->cbOrganizations->count();

  // Meanwhile the organization editor renamed one organization.
  test::SetLine(w.Root.Path("Organizations/KCS.txt"), 0, "Kestrel Combat League");
  f.Configuration->btReloadOrgs->click();
  // It says what it read.
  ASSERT_EQ(w.Messages.Count("Reload Organizations"), 1);
  EXPECT_EQ(w.Messages.Shown.back().Text, QString("%1 organizations and %2 stored events read.")
                                              .arg(f.OrganizationExplorer->Organizations.size())
                                              .arg(f.OrganizationExplorer->Events.size()));
  EXPECT_EQ(w.Messages.Shown.back().Kind, TmessageWindow::mkSuccess);

  EXPECT_EQ(f.FightersPage->cbOrganizations->count(), items);
  EXPECT_NE(f.FightersPage->cbOrganizations->findText("Kestrel Combat League"), -1);
  EXPECT_EQ(f.FightersPage->cbOrganizations->findText("Kestrel Combat Series"), -1);
  EXPECT_NE(f.Configuration->cbDefaultOrg->findText("Kestrel Combat League"), -1);
  EXPECT_EQ(f.FightersPage->cbOrganizations->currentText(), "Meridian Fighting League");
  EXPECT_EQ(f.Configuration->cbDefaultOrg->currentText(), "Meridian Fighting League");
  EXPECT_EQ(f.FightersPage->cbOrganizations->itemText(0), ToQString(f.Engine->MiscLine(90)));

  const POrganization after = f.Organization();
  EXPECT_NE(after, before);  // the object read again ...
  EXPECT_EQ(after->Name, before->Name);
  EXPECT_EQ(after, f.OrganizationExplorer->FindOrganization(before->Name));  // ... and held
  EXPECT_EQ(f.FighterExplorer->Card->Organization, after);
  EXPECT_EQ(bout->Organization, after);

  // The user's pick of another organization is left for the default's, which loads its rosters.
  f.FightersPage->cbOrganizations->setCurrentIndex(
      f.FightersPage->cbOrganizations->findText("Kestrel Combat League"));
  EXPECT_EQ(f.Organization()->Name, "Kestrel Combat League");
  f.Configuration->btReloadOrgs->click();
  EXPECT_EQ(f.FightersPage->cbOrganizations->currentText(), "Meridian Fighting League");
  EXPECT_EQ(f.Organization()->Name, "Meridian Fighting League");
  f.FightersPage->cbLW->setChecked(true);
  f.FightersPage->btFELoadList->click();
  EXPECT_EQ(GridNames(f).size(), Roster(w, "MFL", "LW").size());
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

TEST(FightersExplorer, CheckFightersCompatibilitySaysSoWhenEveryFileReads) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.FightersPage->cbOrganizations->setCurrentIndex(0);  // every fighter file
  ASSERT_TRUE(f.FighterLists->IncompatibleFiles.empty());
  f.Configuration->btCheckFightersComp->click();  // no viewer opens: nothing would close it here
  ASSERT_EQ(w.Messages.Count("Check Fighters Compatibility"), 1);
  EXPECT_EQ(w.Messages.Shown.back().Text, "All fighter files are compatible.");
}

TEST(FightersExplorer, CheckFightersCompatibilityListsBrokenFilesAndTheRestLoads) {
  SimulatorWindow w("Meridian Fighting League", false);
  const TStrings roster = Roster(w, "MFL", "LW");
  WriteLines(w.Root.Path("Fighters/LW/" + roster[1] + ".txt"), {"1", "Half a fighter"});
  // A stored card that does not read is listed too, after the fighters.
  const std::string event =
      "Organizations/Events/KCS 24 - Proving Grounds Kestrel Combat Series.txt";
  WriteLines(w.Root.Path(event), {"Half a card"});
  w.Create();
  TForm1& f = w.form();
  // As the program names it: through its own folder.
  const std::string broken = f.AppUtils->FightersDir + "LW/" + roster[1] + ".txt";
  // Start-up selected the organization: its rosters loaded without the broken file.
  EXPECT_EQ(f.FighterLists->IncompatibleFiles, TStrings{broken});
  EXPECT_EQ(f.FighterLists->ClassLists[kLW].size(), roster.size() - 1);
  EXPECT_FALSE(f.FighterLists->ClassLists[0].empty());

  QString shown;
  QString title;
  OnNextModal([&](QWidget* modal) {
    title = modal->windowTitle();
    auto* text = modal->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    shown = text->toPlainText();
  });
  f.Configuration->btCheckFightersComp->click();
  EXPECT_EQ(title, "List of non-compatible fighters");
  const TStrings failures = f.OrganizationExplorer->LoadFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("KCS 24"), std::string::npos);
  // Paths as the user finds them, without the program folder's "..".
  ASSERT_EQ(f.FighterLists->IncompatibleProblems.size(), 1u);
  EXPECT_EQ(shown,
            ToQString(ShownPath(broken) + "\n    " + f.FighterLists->IncompatibleProblems[0] +
                      "\n" + ShownPath(failures[0])));

  // Every fighter file: the broken one is listed again, the others load.
  f.FightersPage->cbOrganizations->setCurrentIndex(0);
  EXPECT_EQ(f.FighterLists->IncompatibleFiles, TStrings{broken});
  EXPECT_GT(f.FighterLists->FighterCount(), 60);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

// A fighter whose history is far over a history's bound (one line of 100 MB) or is a named pipe
// cannot be listed: start-up says files could not be read, the compatibility check names his file
// and why, and the pipe is left as it is (never read as an empty history and written over).
TEST(FightersExplorer, FightersWhoseHistoriesCannotBeReadAreReportedAtStart) {
  SimulatorWindow w("Meridian Fighting League", false);
  const TStrings roster = Roster(w, "MFL", "LW");
  const std::string huge = w.Root.Path("Records/" + roster[1] + ".txt");
  WriteBytes(huge, "x");
  std::filesystem::resize_file(huge, size_t{100} << 20);  // sparse: no 100 MB written
  const std::string pipe = w.Root.Path("Records/" + roster[2] + ".txt");
  std::filesystem::remove(pipe);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  w.Create();
  TForm1& f = w.form();

  ASSERT_EQ(w.Messages.Count("Files not read"), 1);
  EXPECT_EQ(w.Messages.Shown.front().Text,
            "2 files could not be read: \"Check Fighters Compatibility\" lists them.");
  ASSERT_EQ(f.FighterLists->IncompatibleFiles.size(), 2u);
  ASSERT_EQ(f.FighterLists->IncompatibleProblems.size(), 2u);
  std::string problems =
      f.FighterLists->IncompatibleProblems[0] + "\n" + f.FighterLists->IncompatibleProblems[1];
  EXPECT_NE(problems.find("far longer than a fight history can be"), std::string::npos) << problems;
  EXPECT_NE(problems.find("It is a named pipe, not a file."), std::string::npos) << problems;
  EXPECT_EQ(f.FighterLists->FindFighter(roster[1], kLW), nullptr);
  EXPECT_EQ(f.FighterLists->FindFighter(roster[2], kLW), nullptr);
  EXPECT_EQ(f.FighterLists->ClassLists[kLW].size(), roster.size() - 2);

  QString shown;
  OnNextModal([&](QWidget* modal) { shown = modal->findChild<QPlainTextEdit*>()->toPlainText(); });
  f.Configuration->btCheckFightersComp->click();
  EXPECT_TRUE(shown.contains(ToQString(ShownPath(huge)))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(ToQString(ShownPath(pipe)))) << shown.toStdString();
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

TEST(FightersExplorer, AShortHistoryLineKeepsTheFighterInTheListsAndTheLineInItsFile) {
  SimulatorWindow w("Meridian Fighting League", false);
  const TStrings roster = Roster(w, "MFL", "LW");
  const std::string name = roster[2];
  const std::string history = w.Root.Path("Records/" + name + ".txt");
  TStrings lines = ReadLines(history);
  ASSERT_GE(lines.size(), 2u);
  const std::string shortLine = "Half;a;fight;line";
  lines.insert(lines.begin() + 1, shortLine);
  WriteLines(history, lines);
  w.Create();
  TForm1& f = w.form();

  // He is under contract with every fight but the broken one.
  EXPECT_EQ(f.FighterLists->ClassLists[kLW].size(), roster.size());
  const PFighter fighter = f.FighterLists->FindFighter(name, kLW);
  ASSERT_NE(fighter, nullptr);
  EXPECT_EQ(fighter->History.Count(), static_cast<int>(lines.size()) - 1);
  EXPECT_TRUE(f.FighterLists->IncompatibleFiles.empty());
  const std::string problem =
      "\"" + ShownPath(history) + "\", line 2: holds 4 of the 17 fields of a fight";
  EXPECT_EQ(f.FighterLists->HistoryProblems, TStrings{problem});

  // The compatibility check names the history file and the line, not his fighter file.
  QString shown;
  OnNextModal([&](QWidget* modal) { shown = modal->findChild<QPlainTextEdit*>()->toPlainText(); });
  f.Configuration->btCheckFightersComp->click();
  EXPECT_EQ(shown, ToQString("Fight history " + problem));

  // His profile opens with his other fights and says what is wrong.
  OnNextModal([](QWidget*) {});
  f.ShowFighterProfile(fighter->FileName, &f);
  ASSERT_EQ(w.Messages.Count("Fight history"), 1);
  EXPECT_TRUE(w.Messages.Shown.back().Text.contains(ToQString(problem)));

  // A fight saved in his history at its end keeps the broken line where it stood.
  const PFighter opponent = f.FighterLists->FindFighter(roster[3], kLW);
  ASSERT_NE(opponent, nullptr);
  f.Configuration->cbSaveRecords->setChecked(true);
  f.Configuration->cbQUickSim->setChecked(true);
  auto bout = std::make_shared<TBout>();
  bout->Fighter1 = fighter;
  bout->Fighter2 = opponent;
  bout->Organization = f.Organization();
  f.Engine->CurrentBout = bout;
  f.Engine->PrepareFight();
  f.ArenaPage->btPlay->click();
  test::RunTicks(f);
  ASSERT_TRUE(f.Engine->State.FightFinished);
  const TStrings saved = ReadLines(history);
  ASSERT_EQ(saved.size(), lines.size() + 1);
  EXPECT_EQ(TStrings(saved.begin(), saved.end() - 1), lines);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

}  // namespace
}  // namespace zvk
