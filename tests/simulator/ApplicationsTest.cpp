// Starting the editors and the comment-file maker (a fake launcher sees what would start), the
// about box's pages, and the match-maker wizard filling the card being built, over a copy of the
// shipped data root.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <filesystem>

#include "About.h"
#include "ApplicationUtils.h"
#include "ConfigurationPage.h"
#include "FightCard.h"
#include "FighterExplorer.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "MatchMakerModel.h"
#include "MatchMakerWizard.h"
#include "OrganizationExplorer.h"
#include "OrganizationExplorerPage.h"
#include "ProgramLauncher.h"
#include "ScaledPicture.h"
#include "Screenshots.h"
#include "ScriptedRandom.h"
#include "SimulatorHarness.h"
#include "Skins.h"
#include "Text1252.h"
#include "ViewFighter.h"

namespace zvk {
namespace {

using simulator::TForm1;
using test::SimulatorWindow;

// Runs the simulator's program-starting buttons, its about box and the match-maker wizard against
// recording fakes, and checks what they do. FakeLauncher takes the form's place for starting
// programs and opening URLs and only records each request, so a test reads its lists after
// clicking. PlaceProgram puts an executable file where a program is looked for, which decides
// whether a click reaches the launcher or ends in a "Program not found" message. The wizard tests
// drive the dialog's controls and then read the fighter explorer's card and bouts and the fighters
// page's card grid.
struct Started {
  QString Program;
  QStringList Args;
};

class FakeLauncher : public IProgramLauncher {
 public:
  // The call is recorded before the refusal is returned, so a start that fails still appears in
  // started.
  bool StartDetached(const QString& program, const QStringList& args) override {
    started.push_back({program, args});
    return !refuse;
  }
  // Every URL is recorded and reported as opened; the about box tests count these.
  bool OpenUrl(const QUrl& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<Started> started;
  std::vector<QUrl> opened;
  // Set between clicks to switch the same launcher from accepting to refusing.
  bool refuse = false;  // StartDetached fails, as for a program that cannot run
};

// A stand-in for a program of the runnable root: an executable file where the program lies.
void PlaceProgram(const QString& path) {
  // QFile::open does not create folders, and the program's folder is absent from the data root
  // copy.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\n");
  file.close();
  // The owner's execute bit is added to the file's current permissions rather than replacing them.
  file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

struct LauncherWindow {
  SimulatorWindow w;
  // Members are built in declaration order, so w already exists when the constructor hands the
  // launcher to the form. The form's Launcher takes ownership through reset; the raw pointer is
  // kept only to read the records while w lives.
  FakeLauncher* launcher = new FakeLauncher;
  LauncherWindow() { w.form().Launcher.reset(launcher); }
  TForm1& form() { return w.form(); }
};

QString Root(TForm1& f, const std::string& relative) {
  // cleanPath folds the "../" away: with an AppPath of "/d/Simulator/" and "Rostel2" the result is
  // "/d/Rostel2".
  return QDir::cleanPath(ToQString(f.AppUtils->AppPath + "../" + relative));
}

TEST(Applications, ProgramsStartFromTheRunnableRootAndAMissingOneChangesNothing) {
  LauncherWindow lw;
  TForm1& f = lw.form();
  EXPECT_EQ(f.FighterEditorPath(), Root(f, "Rostel2"));
  EXPECT_EQ(f.OrganizationEditorPath(), Root(f, "Organizations/Kelmark"));

  // None of the three is in the data root copy: nothing starts, and each click says which
  // program is missing and where it was looked for.
  f.Configuration->btFighterEditor->click();
  f.Configuration->btKelmark->click();
  f.Configuration->btQuillar->click();
  f.btOpenOrgInEditorClick();
  f.OpenFighterInEditor(f.FighterLists->RandomPairSameClass().first);
  EXPECT_TRUE(lw.launcher->started.empty());
  // Five clicks, five messages: three configuration buttons, the organization's "Open in Editor"
  // and the fighter's. Shown keeps their order, so index 0 is the fighter editor, 2 is Quillar and
  // 3 is the organization editor.
  ASSERT_EQ(lw.w.Messages.Count("Program not found"), 5);
  const QString quillar = QDir::toNativeSeparators(Root(f, "Quillar/Quillar"));
  EXPECT_EQ(lw.w.Messages.Shown[2].Text,
            "Quillar is not installed: no program was found at \"" + quillar + "\".");
  EXPECT_TRUE(
      lw.w.Messages.Shown[0].Text.contains(QDir::toNativeSeparators(f.FighterEditorPath())));
  EXPECT_TRUE(
      lw.w.Messages.Shown[3].Text.contains(QDir::toNativeSeparators(f.OrganizationEditorPath())));
  // Cleared so the empty check after the programs are placed covers only those clicks.
  lw.w.Messages.Shown.clear();

  PlaceProgram(f.FighterEditorPath());
  PlaceProgram(f.OrganizationEditorPath());
  PlaceProgram(Root(f, "Quillar/Quillar"));
  f.Configuration->btFighterEditor->click();
  f.Configuration->btKelmark->click();
  f.Configuration->btQuillar->click();
  // The launcher keeps the order of the clicks, which the three checks below rely on.
  ASSERT_EQ(lw.launcher->started.size(), 3u);
  EXPECT_EQ(lw.launcher->started[0].Program, f.FighterEditorPath());
  EXPECT_EQ(lw.launcher->started[1].Program, f.OrganizationEditorPath());
  EXPECT_EQ(lw.launcher->started[2].Program, Root(f, "Quillar/Quillar"));
  for (const Started& s : lw.launcher->started)
    EXPECT_TRUE(s.Args.isEmpty());
  EXPECT_TRUE(lw.w.Messages.Shown.empty());

  // A program in its place that would not start is said so too.
  lw.launcher->refuse = true;
  // The attempt is still recorded in started; only the message differs from a missing program.
  f.Configuration->btQuillar->click();
  EXPECT_EQ(lw.w.Messages.Count("Program not started"), 1);
}

TEST(Applications, OpenInEditorPassesTheFileAsOneArgument) {
  LauncherWindow lw;
  TForm1& f = lw.form();
  PlaceProgram(f.FighterEditorPath());
  PlaceProgram(f.OrganizationEditorPath());

  // Every shipped fighter's name holds a blank, so his file's path does too.
  const PFighter fighter = f.FighterLists->RandomPairSameClass().first;
  // A path with a blank shows whether the file reaches the editor as a single element of Args
  // rather than being split.
  ASSERT_NE(fighter->FileName.find(' '), std::string::npos);
  f.OpenFighterInEditor(fighter);
  ASSERT_EQ(lw.launcher->started.size(), 1u);
  EXPECT_EQ(lw.launcher->started[0].Program, f.FighterEditorPath());
  EXPECT_EQ(lw.launcher->started[0].Args, QStringList{ToQString(fighter->FileName)});

  // A fighter without a file (no longer in the pools) opens nothing.
  f.OpenFighterInEditor(std::make_shared<TFighter>());
  // A default fighter has an empty FileName; neither it nor a null pointer adds a start, so the
  // count stays at the one above.
  f.OpenFighterInEditor(nullptr);
  EXPECT_EQ(lw.launcher->started.size(), 1u);

  // The organization page's "Open in Editor": the organization's file, one argument.
  f.OrganizationPage->btOpenOrgInEditor->click();
  ASSERT_EQ(lw.launcher->started.size(), 2u);
  EXPECT_EQ(lw.launcher->started[1].Program, f.OrganizationEditorPath());
  EXPECT_EQ(lw.launcher->started[1].Args,
            QStringList{Root(f, "Organizations/" + f.Organization()->Acronym + ".txt")});
  EXPECT_TRUE(lw.w.Messages.Shown.empty());

  // An organization never saved: the editor opens empty and the user is told why; so for an
  // acronym that cannot be a file name.
  for (const std::string acronym : {"NEW", "../MFL", ""}) {
    SCOPED_TRACE(acronym);
    auto fresh = std::make_shared<TOrganization>();
    fresh->Name = "New League";
    fresh->Acronym = acronym;
    f.SetOrganization(fresh);
    const size_t before = lw.launcher->started.size();
    const int messages = lw.w.Messages.Count("Open in Editor");
    f.btOpenOrgInEditorClick();
    ASSERT_EQ(lw.launcher->started.size(), before + 1);
    EXPECT_TRUE(lw.launcher->started.back().Args.isEmpty());
    EXPECT_EQ(lw.w.Messages.Count("Open in Editor"), messages + 1);
  }
}

TEST(Applications, TheFighterGridsPopupOpensTheFocusedFighterInTheEditorAndHisProfile) {
  LauncherWindow lw;
  TForm1& f = lw.form();
  PlaceProgram(f.FighterEditorPath());
  f.FightersPage->cbLW->setChecked(true);
  f.FightersPage->btFELoadList->click();
  ASSERT_GT(f.FightersPage->cxMainTable->model()->rowCount(), 1);
  // The popup actions act on the table's current index, which FocusedFighter reads back here.
  f.FightersPage->cxMainTable->setCurrentIndex(f.FightersPage->cxMainTable->model()->index(1, 0));
  const PFighter fighter = f.FocusedFighter();
  ASSERT_NE(fighter, nullptr);

  f.FightersPage->OpeninEditor1->trigger();
  ASSERT_EQ(lw.launcher->started.size(), 1u);
  EXPECT_EQ(lw.launcher->started[0].Program, f.FighterEditorPath());
  EXPECT_EQ(lw.launcher->started[0].Args, QStringList{ToQString(fighter->FileName)});

  QString shown;
  // The timer is queued before the trigger so it runs once the profile is the active modal widget;
  // it reads the name and closes the dialog so the trigger returns.
  QTimer::singleShot(0, [&] {
    if (auto* v = qobject_cast<simulator::TfViewFighter*>(QApplication::activeModalWidget())) {
      shown = v->lbName->text();
      v->close();
    }
  });
  f.FightersPage->Fighterinfo1->trigger();
  // Runs the timer if the trigger returned before it fired.
  QApplication::processEvents();
  EXPECT_EQ(shown, ToQString(fighter->Name));

  // "Refresh" of the organization page reads every organization again and keeps the one shown.
  const POrganization before = f.Organization();
  f.OrganizationPage->TeEffectButton2->click();
  ASSERT_NE(f.Organization(), nullptr);
  // Refresh builds new organization objects, so the pointer changes while the name shows the same
  // organization was chosen again.
  EXPECT_NE(f.Organization(), before);
  EXPECT_EQ(f.Organization()->Name, before->Name);
  // Its only message is the report of what it read.
  ASSERT_EQ(lw.w.Messages.Shown.size(), 1u);
  EXPECT_EQ(lw.w.Messages.Shown[0].Title, "Reload Organizations");
}

TEST(Applications, TheAboutBoxOpensThePagesShippedWithThePrograms) {
  LauncherWindow lw;
  TForm1& f = lw.form();
  // Built with the form's launcher, so its link clicks land in lw.launcher->opened.
  simulator::TfABout about(&f, f.AppUtils->UtilsDir, *f.Launcher);
  EXPECT_EQ(about.windowTitle(), "About ZVK 2");
  EXPECT_TRUE(about.TeMemo1->toPlainText().startsWith("ZVK 2.0.7\n"));
  EXPECT_FALSE(about.Image1->Picture().isNull());
  about.lbWebClick();
  about.lbForumClick();
  about.lbDonateClick();
  ASSERT_EQ(lw.launcher->opened.size(), 3u);
  for (const QUrl& url : lw.launcher->opened) {
    EXPECT_TRUE(url.isLocalFile()) << url.toString().toStdString();
    EXPECT_TRUE(QFileInfo(url.toLocalFile()).isFile()) << url.toString().toStdString();
  }
  // The links open in click order; the first is the website page in the data root's Utils/About
  // folder.
  EXPECT_TRUE(lw.launcher->opened[0].toLocalFile().endsWith("Utils/About/Website.html"));
  // A page removed from the data root opens nothing.
  std::filesystem::remove(about.PagePath("Donate.html"));
  about.lbDonateClick();
  EXPECT_EQ(lw.launcher->opened.size(), 3u);
  about.btCreateLog->click();
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

std::vector<PBout> BoutsOf(TForm1& f) {
  // Copies the vector of bout pointers, so a snapshot taken before a refused action can be
  // compared with the bouts afterwards.
  return *f.FighterExplorer->Bouts;
}

TEST(MatchMakerWizard, ASimpleCardFillsTheCardBeingBuilt) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const auto wizard = f.NewMatchMakerWizard();
  EXPECT_EQ(wizard->cbQuality->count(), 4);
  EXPECT_EQ(wizard->cbQuality->currentText(), "Any hype");
  EXPECT_EQ(wizard->cbOrganizations->count(), f.FightersPage->cbOrganizations->count());
  EXPECT_EQ(wizard->cbOrganizations->currentText(), "Meridian Fighting League");
  EXPECT_TRUE(wizard->cbSimpleCard->isChecked());

  // Seven fighters with "Don't repeat" give three bouts: pairs are taken whole, so six fighters
  // are used and the seventh is left out.
  wizard->seNumberFighters->setValue(7);
  wizard->cbDontRepeat->setChecked(true);
  wizard->btOK->click();
  EXPECT_EQ(wizard->result(), QDialog::Accepted);
  const std::vector<PBout> bouts = BoutsOf(f);
  ASSERT_EQ(bouts.size(), 3u);
  // The card and the explorer share one bout list, not two copies.
  EXPECT_EQ(f.FighterExplorer->Card->Bouts, f.FighterExplorer->Bouts);
  EXPECT_FALSE(f.FighterExplorer->Card->Tournament);
  EXPECT_EQ(f.FighterExplorer->Card->Organization->Name, "Meridian Fighting League");
  std::set<std::string> names;
  for (const PBout& b : bouts) {
    EXPECT_TRUE(b->MainCard);
    EXPECT_FALSE(b->Tournament);
    names.insert(b->Fighter1->Name);
    names.insert(b->Fighter2->Name);
  }
  EXPECT_EQ(names.size(), 6u);  // "Don't repeat fighters"
  EXPECT_EQ(w.Messages.Count("Troubles creating the card!"), 0);
  // The card grid shows the new card.
  const std::vector<simulator::TMatchMakerModel::TRow>& rows =
      f.FightersPage->MatchMakerModel->Rows();
  ASSERT_EQ(rows.size(), 3u);
  // The grid lists the bouts in the card's order, each with a referee assigned.
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(FromQString(rows[i].Fighter1), bouts[i]->Fighter1->Name);
    EXPECT_EQ(FromQString(rows[i].Fighter2), bouts[i]->Fighter2->Name);
    EXPECT_FALSE(rows[i].Referee.isEmpty());
  }
}

TEST(MatchMakerWizard, TheCardPagesButtonOpensItAndAStartedCardIsOfferedToBeClearedFirst) {
  SimulatorWindow w;
  TForm1& f = w.form();
  // Two fighters of the same class list added one after the other make one bout, as checked below.
  f.Addtofight1Click(f.FighterLists->ClassLists[2][0]);
  f.Addtofight1Click(f.FighterLists->ClassLists[2][1]);
  f.FighterExplorer->Card->Finished = true;
  const PFightCard started = f.FighterExplorer->Card;
  // Holds the card's bout list so the "No" answer can be checked to leave it in place.
  const auto bouts = started->Bouts;
  // The timer is parented to the form and fires inside the wizard's modal loop; it cancels the
  // wizard and returns whether one was showing.
  const auto openAndCancel = [&f] {
    bool opened = false;
    QTimer::singleShot(0, &f, [&opened] {
      auto* wizard =
          qobject_cast<simulator::TfMatchMakerWizard*>(QApplication::activeModalWidget());
      opened = wizard != nullptr;
      if (wizard) wizard->btCancel->click();
    });
    f.FightersPage->btMatchMakerWizard->click();
    return opened;
  };
  // "No" to clearing: the started card stays as it is and the wizard opens all the same.
  w.Messages.Answer = TmessageWindow::mrNo;
  EXPECT_TRUE(openAndCancel());
  EXPECT_EQ(w.Messages.Count("Delete card"), 1);
  EXPECT_EQ(f.FighterExplorer->Card, started);
  EXPECT_TRUE(started->Finished);
  EXPECT_EQ(started->Bouts, bouts);
  EXPECT_EQ(bouts->size(), 1u);
  // "OK": a new card, then the wizard (closed here as soon as it shows).
  w.Messages.Answer = TmessageWindow::mrOK;
  EXPECT_TRUE(openAndCancel());
  EXPECT_EQ(w.Messages.Count("Delete card"), 2);
  EXPECT_NE(f.FighterExplorer->Card, started);
  EXPECT_FALSE(f.FighterExplorer->Card->Finished);
}

TEST(MatchMakerWizard, ATournamentInOneClassAndTheRefusalsLeaveTheCardAsItWas) {
  SimulatorWindow w;
  TForm1& f = w.form();
  {
    const auto wizard = f.NewMatchMakerWizard();
    wizard->cbTournament->click();
    EXPECT_TRUE(wizard->cbTournamentType->isChecked());
    // Index 2 of the weight list is weight class 6; choosing a class ticks "same weight class",
    // and open weight clears it.
    wizard->cbTournamentWeight->setCurrentIndex(2);  // Heavyweight
    EXPECT_TRUE(wizard->cbSameWC->isChecked());
    EXPECT_EQ(wizard->TournamentWeightClass(), 6);
    wizard->cbTournamentWeight->setCurrentIndex(0);  // Open weight
    EXPECT_FALSE(wizard->cbSameWC->isChecked());
    wizard->cbTournamentWeight->setCurrentIndex(2);
    wizard->seNumberFighters->setValue(8);
    wizard->cbDontRepeat->setChecked(true);
    wizard->btOK->click();
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
  }
  const std::vector<PBout> tournament = BoutsOf(f);
  // Eight heavyweights make four first-round bouts, all in weight class 6.
  ASSERT_EQ(tournament.size(), 4u);
  EXPECT_TRUE(f.FighterExplorer->Card->Tournament);
  for (const PBout& b : tournament) {
    EXPECT_TRUE(b->Tournament);
    EXPECT_EQ(b->Fighter1->WeightClass, 6);
    EXPECT_EQ(b->Fighter2->WeightClass, 6);
  }

  const auto wizard = f.NewMatchMakerWizard();
  wizard->cbTournament->click();
  // Six participants cannot make a tournament; either answer leaves the wizard open.
  wizard->seNumberFighters->setValue(6);
  wizard->btOK->click();
  // Six participants are refused with a message, and the wizard stays open for the next try.
  EXPECT_EQ(w.Messages.Count("Create tournamen"), 1);
  // More heavyweights than the roster holds: refused before the bouts are touched.
  wizard->cbTournamentWeight->setCurrentIndex(2);
  wizard->seNumberFighters->setValue(64);
  wizard->btOK->click();
  EXPECT_EQ(w.Messages.Count("Not enough fighters"), 1);
  wizard->cbSimpleCard->click();
  EXPECT_FALSE(wizard->cbTournamentType->isChecked());
  wizard->seNumberFighters->setValue(64);
  const int fighters = f.Organization()->FighterCount();
  // The simple-card refusal of 64 fighters is checked only when the organization has fewer than
  // that.
  if (fighters < 64) {
    wizard->btOK->click();
    EXPECT_EQ(w.Messages.Count("Not enough fighters"), 2);
  }
  // Every refusal left the tournament's bouts unchanged.
  EXPECT_EQ(BoutsOf(f), tournament);
  EXPECT_EQ(w.Messages.Count("Troubles creating the card!"), 0);
  // Zero is QDialog::Rejected: the wizard was never accepted after the refusals.
  EXPECT_EQ(wizard->result(), 0);
}

TEST(MatchMakerWizard, ChoosingAnOrganizationSwitchesTheWindowsAndARandomWeightIsDrawn) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const auto wizard = f.NewMatchMakerWizard();
  // Choosing in the wizard switches the window's organization, the fighters page's list, the
  // card's organization and the fighter pool together.
  wizard->cbOrganizations->setCurrentIndex(
      wizard->cbOrganizations->findText("Kestrel Combat Series"));
  EXPECT_EQ(f.Organization()->Acronym, "KCS");
  EXPECT_EQ(f.FightersPage->cbOrganizations->currentText(), "Kestrel Combat Series");
  EXPECT_EQ(f.FighterExplorer->Card->Organization, f.Organization());
  EXPECT_EQ(f.FighterLists->FighterCount(), f.Organization()->FighterCount());

  test::ScriptedRandom random;
  random.Then(4, 9);
  // The scope makes the wizard draw from the script; the click must use up both values and land on
  // weight index 4.
  const TRandomScope scope(random);
  wizard->btRandomWeight->click();
  EXPECT_EQ(wizard->cbTournamentWeight->currentIndex(), 4);
  EXPECT_TRUE(random.Finished());
}

// The window picks its organization in the wizard only once it listens: opening the wizard gives
// the card the window's organization, and the list's first entry, found by its flag, shows every
// organization's fighters in the window.
TEST(MatchMakerWizard, OpeningGivesTheCardTheWindowsOrganizationAndTheFirstEntryShowsEveryone) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const POrganization other = f.OrganizationExplorer->FindOrganization("Kestrel Combat Series");
  ASSERT_TRUE(other);
  ASSERT_NE(f.Organization(), other);
  // The card is given another organization first, so opening the wizard must set it back to the
  // window's.
  f.FighterExplorer->Card->Organization = other;
  const auto wizard = f.NewMatchMakerWizard();
  EXPECT_EQ(f.FighterExplorer->Card->Organization, f.Organization());
  EXPECT_EQ(f.Organization()->Name, "Meridian Fighting League");
  const int pooled = f.FighterLists->FighterCount();

  // Entry 0 is the all-organizations entry: an organization with an empty name, given to the card
  // as well, and a pool larger than one organization's.
  wizard->cbOrganizations->setCurrentIndex(0);
  EXPECT_EQ(f.FightersPage->cbOrganizations->currentIndex(), 0);
  EXPECT_TRUE(f.AllOrganizationsShown());
  EXPECT_TRUE(f.Organization()->Name.empty());
  ASSERT_TRUE(f.FighterExplorer->Card->Organization);
  EXPECT_TRUE(f.FighterExplorer->Card->Organization->Name.empty());
  EXPECT_GT(f.FighterLists->FighterCount(), pooled);
}

TEST(Screenshots, WizardAndAboutBoxUnderADarkAndALightSkin) {
  const QString folder = test::ScreenshotFolder(QStringLiteral("simulator"));
  test::SimulatorWindow w;
  TForm1& f = w.form();
  for (const char* skinFile : {"Midnight.qss", "Daylight.qss"}) {
    const QString skin = QString::fromLatin1(skinFile);
    f.Configuration->cbDisableSkins->setChecked(false);
    // The skin list holds file names as item data; choosing one applies the skin at once, as
    // CurrentSkin confirms.
    f.Configuration->cbDefaultSkin->setCurrentIndex(f.Configuration->cbDefaultSkin->findData(skin));
    ASSERT_EQ(CurrentSkin(), skin);
    const QString tag = QFileInfo(skin).baseName();
    const auto wizard = f.NewMatchMakerWizard();
    wizard->cbTournament->click();
    wizard->cbTournamentWeight->setCurrentIndex(3);
    wizard->seNumberFighters->setValue(8);
    wizard->show();
    simulator::TfABout about(&f, f.AppUtils->UtilsDir, *f.Launcher);
    about.show();
    QApplication::processEvents();
    // Without a screenshot folder the dialogs are still built under each skin, but no image is
    // written.
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      EXPECT_TRUE(wizard->grab().save(folder + "/match-maker-wizard-" + tag + ".png"));
      EXPECT_TRUE(about.grab().save(folder + "/about-" + tag + ".png"));
    }
  }
  // Skins are turned off again so the application's look returns to no skin after the test.
  f.Configuration->cbDisableSkins->setChecked(true);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

}  // namespace
}  // namespace zvk
