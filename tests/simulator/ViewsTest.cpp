// The fighter profile, the champions and records and the fight results windows, opened on a card
// played headless through the engine over a copy of the shipped data root: a title bout for a
// vacant lightweight title and two more bouts, saved histories on, the organization's records
// empty before, so every view has something the card made to show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationUtils.h"
#include "EngineFakes.h"
#include "Errors.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "FighterListUtils.h"
#include "OrganizationExplorerPage.h"
#include "Paths.h"
#include "RandomSource.h"
#include "ScaledPicture.h"
#include "Screenshots.h"
#include "SimulatorHarness.h"
#include "SingleFight.h"
#include "Skins.h"
#include "Text1252.h"
#include "TextFile.h"
#include "TwoColourBar.h"
#include "ViewFighter.h"
#include "ViewRecords.h"
#include "ViewResults.h"

namespace zvk {
namespace {

using simulator::TfViewFighter;
using simulator::TfViewRecords;
using simulator::TfViewResults;

class FakeLauncher : public IProgramLauncher {
 public:
  bool StartDetached(const QString& program, const QStringList& args) override {
    Started.push_back({program, args});
    return true;
  }
  bool OpenUrl(const QUrl&) override { return true; }
  std::vector<std::pair<QString, QStringList>> Started;
};

// Runs f while a window of class W opened modally by it is up, hands that window to check and
// closes it; returns whether one opened.
template <typename W, typename F, typename C>
bool WhileModal(F&& f, C&& check) {
  bool opened = false;
  QTimer::singleShot(0, [&] {
    if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
      opened = true;
      check(*w);
      w->close();
    }
  });
  f();
  QApplication::processEvents();
  return opened;
}

// Whether f opened a fighter profile, and the name it showed.
template <typename F>
bool ProfileOpened(F&& f, std::string* name = nullptr) {
  return WhileModal<TfViewFighter>(std::forward<F>(f), [&](TfViewFighter& v) {
    if (name) *name = FromQString(v.lbName->text());
  });
}

constexpr int kLightweight = 2;

// The card, played once for every test of this file.
struct PlayedCard {
  test::ShippedRootCopy Root;
  std::shared_ptr<TApplicationUtils> Utils;
  std::unique_ptr<TFighterListUtils> Pools;
  POrganization Org;
  PFightCard Card;
  test::RecordingView View;
  test::ManualClock Clock;
  std::unique_ptr<TFightEngine> Engine;

  PlayedCard() {
    Utils = std::make_shared<TApplicationUtils>(Root.Program());
    Utils->SaveRecords = true;
    Pools = std::make_unique<TFighterListUtils>(*Utils, nullptr);
    Org = std::make_shared<TOrganization>();
    Org->Load(Utils->OrganizationsDir, "MFL");
    Org->Records.assign(rsRecordCount, TOrganizationRecord());
    Org->Champions.at(kLightweight).clear();

    Card = std::make_shared<TFightCard>();
    Card->Name = "Views Night";
    Card->Venue = "Hall";
    Card->Region = 1;
    Card->Organization = Org;
    Card->Bouts = std::make_shared<TBoutList>();
    const TFighterList& lw = Pools->ClassLists[kLightweight];
    for (size_t i = 0; i + 1 < lw.size() && i < 6; i += 2) {
      auto bout = std::make_shared<TBout>();
      bout->Fighter1 = lw[i];
      bout->Fighter2 = lw[i + 1];
      bout->Referee->LoadFromFile(Utils->RefereesDir + "The Referee.txt");
      bout->MainCard = true;
      bout->TitleBout = i == 0;
      Card->Bouts->push_back(bout);
    }
    Engine = std::make_unique<TFightEngine>(Utils, View, Clock, nullptr, nullptr);
    Engine->Organization = Org;
    Engine->cbQUickSimClick(true);
    TSeededRandom dice(20261212);
    TRandomScope scope(dice);
    Engine->btPlayCardClick(Card);
    Engine->btPlayClick();
    for (int ticks = 0; Clock.Enabled() && ticks < 1000000; ++ticks)
      Engine->Timer1Timer();
  }

  const TBout& TitleBout() const { return *Card->Bouts->at(0); }
};

class Views : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { played_ = new PlayedCard; }
  static void TearDownTestSuite() {
    delete played_;
    played_ = nullptr;
  }
  void SetUp() override {
    ASSERT_FALSE(played_->Engine->CardMode);
    ASSERT_EQ(played_->Engine->PlayedBouts.size(), 3u);
  }
  PlayedCard& P() { return *played_; }

  test::MessageScript Messages;
  FakeLauncher Launcher;

 private:
  static PlayedCard* played_;
};

PlayedCard* Views::played_ = nullptr;

TEST_F(Views, ProfileShowsTheFighterReadFromHisFileWithTheCardsFight) {
  const TBout& bout = P().TitleBout();
  TfViewFighter view(*P().Utils, Launcher);
  EXPECT_EQ(view.lbName->text(), "No fighter selected");
  view.FighterFile = bout.Fighter1->FileName;
  ASSERT_TRUE(view.FormShow());
  const TFighter& f = *view.Fighter;
  EXPECT_EQ(view.lbName->text(), ToQString(bout.Fighter1->Name));
  EXPECT_TRUE(view.lbRecord->text().startsWith("Record: "));
  EXPECT_TRUE(view.lbWeight->text().endsWith(" lbs"));
  EXPECT_TRUE(view.lbExcitement->text().startsWith("Excitement: "));
  EXPECT_FALSE(view.Image1->Picture().isNull());
  EXPECT_FALSE(view.imFlag->Picture().isNull());
  // The stored attributes, not the fight's modifiers.
  const TProfileAttribute& punches = ProfileAttributes()[0];
  EXPECT_EQ(view.ValueLabels[0]->objectName(), "lbPunch");
  EXPECT_EQ(view.ValueLabels[0]->text(), ToQString(ProfileAttributeText(f.Punches)));
  EXPECT_EQ(view.Bars[0]->value(), ProfileBarPosition(f.Attribute(punches.Attribute)));
  EXPECT_EQ(view.Bars[0]->maximum(), 20);

  // The history file now ends with the title fight; its row is coloured by its result.
  const int rows = view.cxRecord->rowCount();
  ASSERT_EQ(rows, f.History.Count());
  ASSERT_GT(rows, 0);
  const TFightResult& last = f.History.Fights.back();
  EXPECT_EQ(last.Event, "Views Night");
  const QModelIndex result = view.cxRecord->index(rows - 1, 2);
  EXPECT_EQ(result.data().toString(), ToQString(last.ResultLetter()));
  EXPECT_EQ(view.cxRecord->index(rows - 1, 0).data().toString(), ToQString(bout.Fighter2->Name));
  EXPECT_EQ(result.data(Qt::BackgroundRole).value<QColor>(),
            TfViewFighter::RowColour(last.ResultLetter()));
  EXPECT_EQ(TfViewFighter::RowColour("W"), QColor(128, 255, 128));
  EXPECT_EQ(TfViewFighter::RowColour("L"), QColor(255, 113, 113));
  EXPECT_FALSE(TfViewFighter::RowColour("D").isValid());

  // Each tab shows.
  view.show();
  for (int tab = 0; tab < view.pcFighter->count(); ++tab) {
    view.pcFighter->setCurrentIndex(tab);
    QApplication::processEvents();
    EXPECT_TRUE(view.pcFighter->currentWidget()->isVisible());
  }
  EXPECT_EQ(Messages.Count("Error"), 0);
}

TEST_F(Views, ProfileOfAMissingFileClosesWithoutShowing) {
  TfViewFighter view(*P().Utils, Launcher);
  view.FighterFile = P().Root.Path("Fighters/LW/Nobody.txt");
  EXPECT_EQ(view.Execute(), QDialog::Rejected);
  EXPECT_FALSE(view.isVisible());
  view.FighterFile.clear();  // an empty corner's fighter
  EXPECT_EQ(view.Execute(), QDialog::Rejected);
}

TEST_F(Views, ProfileExportsNameTheRealFilesAndCopyWritesNone) {
  TfViewFighter view(*P().Utils, Launcher);
  view.FighterFile = P().TitleBout().Fighter2->FileName;
  ASSERT_TRUE(view.FormShow());
  const std::string custom = P().Utils->CustomDir;
  const std::string stem = JoinPath(custom, view.Fighter->Name + " Record");
  std::filesystem::remove_all(custom);

  view.CopyasText1Click();
  EXPECT_FALSE(std::filesystem::exists(custom));
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith(
      ToQString(view.Fighter->Name + " " + view.Fighter->History.RecordText() + "\r\n")));
  EXPECT_TRUE(copied.endsWith("\r\n"));
  EXPECT_TRUE(Messages.Shown.empty());

  const struct {
    void (TfViewFighter::*command)();
    const char* extension;
  } exports[] = {{&TfViewFighter::ExportasText1Click, ".txt"},
                 {&TfViewFighter::ExportasHTML1Click, ".html"},
                 {&TfViewFighter::ExportasExcel1Click, ".xlsx"}};
  for (const auto& e : exports) {
    Messages.Shown.clear();
    (view.*e.command)();
    const std::string path = stem + e.extension;
    EXPECT_TRUE(FileExists(path)) << path;
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Title, "Record saved");
    EXPECT_EQ(Messages.Shown[0].Text, "Record saved in " + ToQString(ShownPath(path)));
    EXPECT_EQ(Messages.Shown[0].Kind, TmessageWindow::mkSuccess);
  }
  EXPECT_EQ(ReadLines(stem + ".txt"), ProfileRecordLines(*view.Fighter));
  // A workbook is a zip archive, whatever its name says.
  QFile book(ToQString(stem + ".xlsx"));
  ASSERT_TRUE(book.open(QIODevice::ReadOnly));
  EXPECT_EQ(book.read(2), QByteArray("PK"));
}

TEST_F(Views, ANameThatIsNoFileNameSuggestsAFileOfTheCustomFolder) {
  TfViewFighter view(*P().Utils, Launcher);
  view.FighterFile = P().TitleBout().Fighter1->FileName;
  ASSERT_TRUE(view.FormShow());
  view.Fighter->Name = "../Escaped";
  view.ExportasText1Click();
  EXPECT_FALSE(FileExists(P().Root.Path("Escaped Record.txt")));
  EXPECT_TRUE(FileExists(P().Utils->CustomDir + "..-Escaped Record.txt"));
  // Cancelling the dialog writes nothing and says nothing.
  Messages.Shown.clear();
  Messages.UseSavePath = true;
  view.ExportasHTML1Click();
  EXPECT_FALSE(FileExists(P().Utils->CustomDir + "..-Escaped Record.html"));
  EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(Views, OpenInEditorPassesTheFighterFileAsOneArgument) {
  TfViewFighter view(*P().Utils, Launcher);
  view.FighterFile = P().TitleBout().Fighter1->FileName;
  ASSERT_TRUE(view.FormShow());
  view.TeButton1->click();
  ASSERT_EQ(Launcher.Started.size(), 1u);
  EXPECT_EQ(QDir(Launcher.Started[0].first).absolutePath(),
            QDir(ToQString(P().Root.Path("Rostel2"))).absolutePath());
  EXPECT_EQ(Launcher.Started[0].second, QStringList{ToQString(view.Fighter->FileName)});
}

TEST_F(Views, RecordsShowTheNewChampionAndTheRecordsTheCardSet) {
  const TBout& title = P().TitleBout();
  TfViewRecords view(*P().Org, *P().Utils, *P().Pools, Launcher);
  view.show();
  QApplication::processEvents();
  QToolButton* lw = view.ChampionLabels[kLightweight];
  EXPECT_EQ(lw->objectName(), "lbLW");
  EXPECT_TRUE(lw->isVisible());
  EXPECT_EQ(lw->text(), ToQString(title.WinnerFighter()->Name));
  for (int c = 0; c < kWeightClassCount; ++c)
    EXPECT_EQ(view.ChampionLabels[static_cast<size_t>(c)]->isVisible(),
              !P().Org->Champions[static_cast<size_t>(c)].empty())
        << c;
  // Every bout was rated, so the best fight names a bout of the card.
  EXPECT_TRUE(view.lbBestFight->text().contains(" in Views Night "));
  EXPECT_TRUE(view.lbBestFight->text().endsWith(" Points"));
  EXPECT_TRUE(view.lbMoreDamageFight->text().endsWith(" HP"));
  EXPECT_TRUE(view.lbFastKO->text().endsWith(" Minutes"));

  // The champion's name opens his profile, owned by the records window.
  const bool opened =
      WhileModal<TfViewFighter>([&] { view.lbHWClick(kLightweight); },
                                [&](TfViewFighter& profile) {
                                  EXPECT_EQ(profile.parent(), &view);
                                  EXPECT_EQ(profile.FighterFile, title.WinnerFighter()->FileName);
                                });
  EXPECT_TRUE(opened);
  // A champion who is not among the loaded fighters opens nothing; a vacant title shows its
  // class caption alone and opens nothing either.
  TOrganization other = *P().Org;
  other.Champions.at(kLightweight) = "Nobody Loaded";
  other.Champions.at(kLightweight + 1).clear();
  TfViewRecords unknown(other, *P().Utils, *P().Pools, Launcher);
  unknown.show();
  QApplication::processEvents();
  EXPECT_FALSE(unknown.ChampionLabels[kLightweight + 1]->isVisible());
  for (const int c : {kLightweight, kLightweight + 1})
    EXPECT_FALSE(WhileModal<TfViewFighter>([&] { unknown.lbHWClick(c); }, [](TfViewFighter&) {}))
        << c;
  EXPECT_EQ(Messages.Count("Error"), 0);
}

TEST_F(Views, ResultsListThePlayedBoutsAndOpenTheBoutShown) {
  std::vector<std::pair<PBout, QWidget*>> viewed;
  TfViewResults view(P().Engine->PlayedBouts, *P().Utils, [&](const PBout& b, QWidget* owner) {
    viewed.push_back({b, owner});
  });
  ASSERT_EQ(view.cxFightHistory->rowCount(), 3);
  EXPECT_EQ(view.lbNumFights->text(), ToQString(P().Utils->MiscLine(72)) + ": 3");
  EXPECT_EQ(view.CountClassBouts(kLightweight), 3);
  EXPECT_EQ(view.ClassBoutLabels[kLightweight]->objectName(), "lbLWBouts");
  EXPECT_TRUE(view.ClassBoutLabels[kLightweight]->text().endsWith(": 3"));
  EXPECT_EQ(view.lbMostUsedOrg->text(), "Most used organization:");

  // Sorted by the first fighter's name, the other way round: the focused row's bout is the one
  // the grid shows there, not the bout played at that position.
  view.cxGrid2->sortByColumn(0, Qt::DescendingOrder);
  const QModelIndex top = view.cxGrid2->model()->index(0, 0);
  view.cxGrid2->setCurrentIndex(top);
  const PBout shown = view.FocusedBout();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(ToQString(shown->Fighter1->Name), top.data().toString());
  view.Viewfight1Click();
  ASSERT_EQ(viewed.size(), 1u);
  EXPECT_EQ(viewed[0].first, shown);
  EXPECT_EQ(viewed[0].second, &view);

  // Without a focused row nothing opens; nor for a bout without play-by-play.
  view.cxGrid2->setCurrentIndex(QModelIndex());
  view.Viewfight1Click();
  auto silent = std::make_shared<TBout>(*shown);
  silent->PBPLines.clear();
  TfViewResults quiet({silent}, *P().Utils, [&](const PBout& b, QWidget* o) {
    viewed.push_back({b, o});
  });
  quiet.cxGrid2->setCurrentIndex(quiet.cxGrid2->model()->index(0, 0));
  quiet.Viewfight1Click();
  EXPECT_EQ(viewed.size(), 1u);

  view.show();
  for (QTabWidget* tabs = view.findChild<QTabWidget*>(); int tab : {0, 1}) {
    tabs->setCurrentIndex(tab);
    QApplication::processEvents();
    EXPECT_TRUE(tabs->currentWidget()->isVisible());
  }
}

TEST_F(Views, ResultsWithoutBoutsShowZeros) {
  TfViewResults view({}, *P().Utils, {});
  EXPECT_EQ(view.cxFightHistory->rowCount(), 0);
  EXPECT_EQ(view.lbAverageDuration->text(), ToQString(P().Utils->MiscLine(86)) + ": 0:00");
  EXPECT_EQ(view.lbTotalDuration->text(), ToQString(P().Utils->MiscLine(89)) + ": 0:00");
  view.Viewfight1Click();  // nothing to open, nothing to fail
}

// Pictures of every view, each tab, under the dark and the light skin, written when
// ZVK_SCREENSHOTS names the screenshots folder (into its simulator/, where the committed ones are).
// Without it the views are still drawn under both skins.
TEST_F(Views, ScreenshotsUnderADarkAndALightSkin) {
  const QString folder = test::ScreenshotFolder(QStringLiteral("simulator"));
  const auto save = [&](QWidget& widget, const QString& name) {
    QApplication::processEvents();
    const QPixmap picture = widget.grab();
    EXPECT_FALSE(picture.isNull()) << name.toStdString();
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + "/" + name + ".png")) << name.toStdString();
  };
  for (const char* skin : {"Midnight", "Daylight"}) {
    ASSERT_TRUE(ApplySkin(P().Utils->UtilsDir + "Skins/", skin));
    const QString tag = QString::fromLatin1(skin);
    TfViewFighter profile(*P().Utils, Launcher);
    profile.FighterFile = P().TitleBout().WinnerFighter()->FileName;
    ASSERT_TRUE(profile.FormShow());
    profile.show();
    profile.pcFighter->setCurrentWidget(profile.tsStats);
    save(profile, "view-fighter-stats-" + tag);
    profile.pcFighter->setCurrentWidget(profile.tsRecord);
    save(profile, "view-fighter-record-" + tag);

    TfViewRecords records(*P().Org, *P().Utils, *P().Pools, Launcher);
    records.show();
    save(records, "view-records-" + tag);

    TfViewResults results(P().Engine->PlayedBouts, *P().Utils, {});
    results.show();
    auto* tabs = results.findChild<QTabWidget*>();
    tabs->setCurrentIndex(0);
    save(results, "view-results-" + tag);
    tabs->setCurrentIndex(1);
    save(results, "view-results-statistics-" + tag);
  }
  DisableSkins();
  qApp->setStyleSheet(QString());
}

// The main window's openers: the arena's pictures, the single fight dialog's, the records and the
// results buttons' handlers.
TEST(ViewOpeners, TheMainWindowAndTheSingleFightDialogOpenTheViews) {
  test::SimulatorWindow w;
  simulator::TForm1& f = w.form();
  f.Launcher = std::make_unique<FakeLauncher>();

  // No fighter in the arena yet: the picture opens nothing.
  EXPECT_FALSE(ProfileOpened([&] { f.imFighter1Click(); }));

  const auto dialog = f.NewSingleFight();
  EXPECT_FALSE(ProfileOpened([&] { dialog->Image1Click(); }));
  dialog->btRandomSWClick();
  std::string shown;
  EXPECT_TRUE(ProfileOpened([&] { dialog->Image2Click(); }, &shown));
  EXPECT_EQ(shown, dialog->Fighter2->Name);
  dialog->btAcceptClick();
  EXPECT_TRUE(ProfileOpened([&] { f.imFighter1Click(); }, &shown));
  EXPECT_EQ(shown, f.Engine->Fighters[0]->Name);

  EXPECT_TRUE(WhileModal<TfViewRecords>([&] { f.OrganizationPage->btShowOrgRecords->click(); },
                                        [](TfViewRecords&) {}));
  EXPECT_TRUE(WhileModal<TfViewResults>(
      [&] { f.btFightHistoryClick(); },
      [](TfViewResults& v) { EXPECT_EQ(v.cxFightHistory->rowCount(), 0); }));
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

}  // namespace
}  // namespace zvk
