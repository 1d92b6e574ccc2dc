// The play-by-play viewers, the formatted save, the files of the Custom folder, the grid exports
// and "Delete Records": over a card played headless through the engine and over the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "ApplicationUtils.h"
#include "BBCodeSaver.h"
#include "CardFightViewer.h"
#include "ConfigurationPage.h"
#include "CustomFiles.h"
#include "EngineFakes.h"
#include "EngineHarness.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "FightViewer.h"
#include "FighterExplorer.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "Numbers.h"
#include "OrganizationExplorer.h"
#include "OrganizationExplorerPage.h"
#include "Paths.h"
#include "RandomSource.h"
#include "Referee.h"
#include "Screenshots.h"
#include "SimulatorHarness.h"
#include "Skins.h"
#include "Text1252.h"
#include "TextFile.h"
#include "WritableRoot.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;
using simulator::TfCardFights;
using simulator::TForm1;
using simulator::TfSaveFormat;
using simulator::TfViewFight;
using test::SimulatorWindow;

// Lists the names of the entries directly inside folder and skips any name that starts with a dot.
// It returns an empty list when folder is missing or is not a directory. The order is whatever the
// directory iterator gives, which is unspecified, so callers that compare more than one name sort
// them first.
TStrings FilesIn(const std::string& folder) {
  TStrings names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string()[0] != '.')  // the shipped folder's ".keep"
      names.push_back(entry.path().filename().string());
  return names;
}

// A card of two bouts played to its end with Quick Sim through the engine alone, over a copy of
// the engine's fixture root.
struct PlayedCard : ::testing::Test {
  // The constructor does all the setup before any test body runs. It copies the fixture root into
  // the writable root and wires an engine to the recording view, the manual clock, the log and the
  // store. It then plays a card of two main-card bouts under one organization to its end.
  PlayedCard() {
    // Copying the program folder's parent brings over the whole root the engine's fixture uses,
    // not only the program folder. overwrite_existing lets the copy land over whatever the
    // writable root already holds.
    fs::copy(test::EngineRootProgramFolder() + "..", Root.dir.Folder(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Utils = std::make_shared<TApplicationUtils>(Root.program);
    Utils->EnableMoral = false;
    // The engine is given the addresses of Log and Store, along with View and Clock. It is
    // declared after all of them below, so it is destroyed before them.
    Engine = std::make_unique<TFightEngine>(Utils, View, Clock, &Log, &Store);
    auto org = std::make_shared<TOrganization>();
    org->Name = "Test League";
    org->Acronym = "TL";
    org->Champions = TOrganization::NewChampionsList();
    Engine->Organization = org;
    Card = std::make_shared<TFightCard>();
    Card->Name = "Card Night";
    Card->Venue = "Hall";
    Card->Region = 1;
    Card->Organization = org;
    Card->Bouts = std::make_shared<TBoutList>();
    // The first pair is the bout the viewer test opens, which gives the title "Ann Alpha vs Bea
    // Beta". The export test checks the second pair as the file that starts with "2 ".
    for (const auto& [a, b] : {std::pair{"Ann Alpha", "Bea Beta"}, {"Cid Gamma", "Dan Delta"}}) {
      auto bout = std::make_shared<TBout>();
      bout->Fighter1 = test::MakeEngineFighter(a, "The A");
      bout->Fighter2 = test::MakeEngineFighter(b, "The B");
      bout->Referee->Name = "Ray Ref";
      bout->MainCard = true;
      Card->Bouts->push_back(bout);
    }
    // Quick Sim is switched on before the card starts, so each play runs on the manual clock's
    // ticks below.
    Engine->cbQUickSimClick(true);
    Engine->btPlayCardClick(Card);
    // Each outer pass presses Play for the next bout, then ticks the engine while the clock stays
    // enabled. The limits of 20 plays and 200000 ticks keep a card that never leaves card mode
    // from hanging the run. The viewer test then asserts ResultsReady rather than assuming the
    // card finished.
    for (int plays = 0; Engine->CardMode && plays < 20; ++plays) {
      Engine->btPlayClick();
      for (int ticks = 0; Clock.Enabled() && ticks < 200000; ++ticks)
        Engine->Timer1Timer();
    }
  }

  // Members are constructed in declaration order before the constructor body, so the root, the
  // random source and the fakes all exist when the card is played.
  test::WritableRoot Root;
  TSeededRandom Dice{20261212};
  // Declared after Dice, so Dice is built first and destroyed last of the two.
  TRandomScope Scope{Dice};
  std::shared_ptr<TApplicationUtils> Utils;
  test::RecordingView View;
  test::ManualClock Clock;
  test::RecordingStore Store;
  TTraceLog Log;
  std::unique_ptr<TFightEngine> Engine;
  PFightCard Card;
  // Records the message windows shown while the fixture lives. The tests read its Shown list for
  // titles and texts.
  test::MessageScript Messages;
};

TEST_F(PlayedCard, TheViewerShowsABoutsPlayByPlayAndSavesIt) {
  // The card must have finished, and its first bout must have play-by-play, before the viewer can
  // show it.
  ASSERT_TRUE(Card->ResultsReady);
  const TBout& bout = *Card->Bouts->at(0);
  ASSERT_FALSE(bout.PBPLines.empty());
  QWidget owner;
  TfViewFight* viewer = TfViewFight::OpenBout(&owner, bout, Utils->CustomDir);
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->windowTitle(), "PBP Viewer");
  EXPECT_EQ(viewer->Title, "Ann Alpha vs Bea Beta");
  EXPECT_EQ(viewer->Lines(), bout.PBPLines);
  EXPECT_TRUE(viewer->reText->isReadOnly());

  viewer->reText->selectAll();
  // The clipboard must hold one line per play-by-play line. N lines joined by single newlines,
  // with none at the end, have N-1 newlines, hence the +1.
  viewer->Copy1Click();
  EXPECT_EQ(QApplication::clipboard()->text().count(QLatin1Char('\n')) + 1,
            static_cast<qsizetype>(bout.PBPLines.size()));

  // Save writes into the Custom folder, naming the file with the title plus a blank. It shows
  // exactly one "Save" message naming the shown path.
  viewer->Save1Click();
  const TStrings saved = FilesIn(Utils->CustomDir);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].rfind("Ann Alpha vs Bea Beta ", 0), 0u) << saved[0];
  EXPECT_EQ(ReadLines(JoinPath(Utils->CustomDir, saved[0])), bout.PBPLines);
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Title, "Save");
  EXPECT_EQ(Messages.Shown[0].Text,
            ToQString("File saved " + ShownPath(JoinPath(Utils->CustomDir, saved[0]))));

  // Closing frees the viewer; a bout without play-by-play opens none.
  QPointer<TfViewFight> alive(viewer);
  viewer->Close1Click();
  // Closing schedules the deletion through the event loop. Deferred deletes must be delivered
  // before the guarded pointer can read as null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
  // A default bout has no play-by-play lines, so OpenBout returns null rather than an empty
  // viewer.
  EXPECT_EQ(TfViewFight::OpenBout(&owner, TBout(), Utils->CustomDir), nullptr);
}

// Each file name is the bout's 1-based position, the versus text and the position again, e.g. "2
// Cid Gamma vs Dan Delta2.txt". The files sit in a folder named after the card, and each holds the
// trimmed play-by-play rather than the raw lines.
TEST_F(PlayedCard, ExportPBPsWritesOneFilePerBoutInCardOrder) {
  const std::string folder = SaveCardPBPs(Utils->CustomDir, *Card);
  EXPECT_EQ(folder, Utils->CustomDir + "Card Night/");
  TStrings files = FilesIn(folder);
  // Sorted because the directory order is unspecified.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (TStrings{"1 Ann Alpha vs Bea Beta1.txt", "2 Cid Gamma vs Dan Delta2.txt"}));
  EXPECT_EQ(ReadLines(folder + "2 Cid Gamma vs Dan Delta2.txt"),
            TrimmedPBP(Card->Bouts->at(1)->PBPLines));
}

// ---- The main window ----

std::string OnlyFile(const std::string& folder) {
  // Records a failure unless the folder holds exactly one file, then returns that file's full
  // path. When there is no file it returns an empty string, so the callers' comparisons fail
  // instead of indexing an empty list.
  const TStrings files = FilesIn(folder);
  EXPECT_EQ(files.size(), 1u);
  return files.empty() ? std::string() : JoinPath(folder, files[0]);
}

TEST(PlayByPlayWindow, SaveAndCopyThePlayByPlay) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const std::string custom = f.AppUtils->CustomDir;
  // Before any fight there is nothing to save: no " vs  <date>.txt" file.
  f.ArenaPage->btSave->click();
  // The refusal is shown once, under the title "Save". No save dialog is offered, so nothing is
  // suggested.
  ASSERT_EQ(w.Messages.Count("Save"), 1);
  EXPECT_EQ(w.Messages.Shown.back().Text,
            "There is no play-by-play to save yet: prepare a fight first.");
  EXPECT_TRUE(w.Messages.Suggested.isEmpty());
  EXPECT_TRUE(FilesIn(custom).empty());
  // "Save with Format..." refuses the same way, before its dialog opens (a dialog opened here is
  // closed and noted).
  bool formatDialogOpened = false;
  // The zero-delay timer fires at the next event processing. If a dialog opens, that happens
  // inside the dialog's own modal loop, and the timer then notes the dialog and closes it so the
  // click can return.
  QTimer::singleShot(0, &f, [&formatDialogOpened] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      formatDialogOpened = true;
      dialog->close();
    }
  });
  f.ArenaPage->btSaveCode->click();
  // Runs the timer now when no dialog opened. Otherwise it could fire later and close a dialog
  // from a later step.
  QApplication::processEvents();
  EXPECT_FALSE(formatDialogOpened);
  ASSERT_EQ(w.Messages.Count("Save with Format"), 1);
  EXPECT_EQ(w.Messages.Shown.back().Text,
            "There is no play-by-play to save yet: prepare a fight first.");
  EXPECT_TRUE(FilesIn(custom).empty());

  // The suggested file name comes from the engine's two fighter names, here "Ann vs Bea " followed
  // by the rest of the name and ".txt".
  f.Engine->Fighters[0]->Name = "Ann";
  f.Engine->Fighters[1]->Name = "Bea";
  f.PBPLineAppended("Round 1");
  f.PBPLineAppended("Ann jabs Jos\xE9.");  // Windows-1252, as the engine writes
  f.ArenaPage->btSave->click();            // the pending lines are saved too
  // The dialog opens in the Custom folder, shown without the program folder's "..", on the
  // play-by-play file's usual name.
  ASSERT_EQ(w.Messages.Suggested.size(), 1);
  const std::string suggested = FromQString(w.Messages.Suggested[0]);
  EXPECT_EQ(suggested.rfind(ShownPath(custom) + "Ann vs Bea ", 0), 0u) << suggested;
  EXPECT_EQ(suggested.substr(suggested.size() - 4), ".txt");
  const std::string path = OnlyFile(custom);
  // Text for people: UTF-8.
  EXPECT_EQ(ReadBytes(path), "Round 1\r\nAnn jabs Jos\xC3\xA9.\r\n");
  ASSERT_EQ(w.Messages.Count("Save"), 2);
  EXPECT_EQ(w.Messages.Shown.back().Text, ToQString("File saved " + ShownPath(path)));
  // The confirmation is a success message naming the file at its shown path.
  EXPECT_EQ(w.Messages.Shown.back().Kind, TmessageWindow::mkSuccess);

  // The popup's "Save" is the same command. Over an existing file it asks first: "No" keeps it,
  // "OK" replaces it; cancelling the dialog writes nothing.
  f.PBPLineAppended("Bea clinches.");
  // With UseSavePath set, the script answers the save dialog with SavePath, here the file just
  // written. The save therefore meets an existing file, and its "Replace file" question gets
  // Answer.
  w.Messages.UseSavePath = true;
  w.Messages.SavePath = PathToQString(path);
  w.Messages.Answer = TmessageWindow::mrNo;
  f.ArenaPage->Save1->trigger();
  EXPECT_EQ(w.Messages.Count("Replace file"), 1);
  // The question defaults to No, so Enter keeps the file. "No" leaves the two lines from the first
  // save.
  EXPECT_EQ(TmessageWindow::LastDefaultAnswer(), TmessageWindow::mrNo);
  EXPECT_EQ(ReadLines(path).size(), 2u);
  w.Messages.Answer = TmessageWindow::mrOK;
  f.ArenaPage->Save1->trigger();
  // "OK" writes the three lines now pending, and no second file appears beside the first.
  EXPECT_EQ(ReadLines(path).size(), 3u);
  EXPECT_EQ(OnlyFile(custom), path);
  // An empty SavePath cancels the dialog: no message is added and the file stays as it was.
  w.Messages.SavePath.clear();
  const size_t shown = w.Messages.Shown.size();
  f.ArenaPage->btSave->click();
  EXPECT_EQ(w.Messages.Shown.size(), shown);
  EXPECT_EQ(OnlyFile(custom), path);

  // The clipboard holds the lines joined by "\n" with no newline at the end, unlike the CR LF
  // endings in the file.
  const QString all = QString::fromUtf8("Round 1\nAnn jabs Jos\xC3\xA9.\nBea clinches.");
  f.ArenaPage->btCopy->click();
  EXPECT_EQ(QApplication::clipboard()->text(), all);
  EXPECT_FALSE(f.ArenaPage->reText->textCursor().hasSelection());
  QTextCursor cursor = f.ArenaPage->reText->textCursor();
  // "Round 1\n" is 8 characters long, so positions 8 to 11 select "Ann".
  cursor.setPosition(8);
  cursor.setPosition(11, QTextCursor::KeepAnchor);
  f.ArenaPage->reText->setTextCursor(cursor);
  f.ArenaPage->Copy1->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "Ann");
  // Emptying the clipboard first proves that Copy All writes it again rather than leaving the
  // earlier copy in place.
  QApplication::clipboard()->clear();
  f.ArenaPage->CopyAll1->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), all);
  // The popup holds the commands after the font menu.
  QStringList captions;
  for (QAction* action : f.ArenaPage->PopupMenuPBP->actions())
    captions << action->text();
  EXPECT_EQ(captions, (QStringList{"&Font", "&Save", "&Copy", "Copy &All"}));
}

TEST(PlayByPlayWindow, SaveWithFormatFillsTheNamesAndSavesTheTaggedText) {
  SimulatorWindow w;
  TForm1& f = w.form();
  test::MessageScript messages;
  // The dialog is built over the Custom folder and the window's log lines. The save traces into
  // those log lines, as checked below.
  TfSaveFormat dialog(&f, f.AppUtils->CustomDir, &f.LogLines);
  dialog.Fighter1Name = "Ann Alpha";
  dialog.Fighter1Nickname = "The Axe";
  dialog.Fighter2Name = "Bea Beta";
  // The second fighter gets an empty nickname, and the tagged output shows her full name instead.
  dialog.Fighter2Nickname = "";
  dialog.RefereeName = "Ray Ref";
  dialog.Lines = {"=========================================", "The Axe tags Bea Beta.",
                  "Ray Ref warns Bea."};
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Save With Format");
  EXPECT_EQ(dialog.edF1Full->text(), "Ann Alpha");
  EXPECT_EQ(dialog.edF1Nick->text(), "The Axe");
  EXPECT_EQ(dialog.edRefFull->text(), "Ray Ref");
  // The referee has no nickname given, and this field shows "Referee or Ref".
  EXPECT_EQ(dialog.edRefNick->text(), "Referee or Ref");
  EXPECT_TRUE(dialog.edF1Full->isReadOnly());
  dialog.edCustomStr1->setText("warns");
  dialog.edBBCodeBeginCustom1->setText("[i]");
  dialog.edBBCodeEndCustom1->setText("[/i]");
  // Saving bolds the separator line and colours the names in bold: the first fighter's nickname in
  // green, the second fighter's full name in red, the referee's name in blue. It also wraps the
  // custom word "warns" in the [i] and [/i] entered here.
  dialog.btSave->click();
  EXPECT_TRUE(dialog.isVisible());  // the dialog stays open
  ASSERT_FALSE(dialog.SavedPath().empty());
  // The name as the plain play-by-play has it, with the blank before the date.
  EXPECT_EQ(fs::path(dialog.SavedPath()).filename().string().rfind("Ann Alpha vs Bea Beta ", 0),
            0u);
  EXPECT_TRUE(dialog.SavedPath().ends_with(" With Format.txt"));
  EXPECT_EQ(ReadLines(dialog.SavedPath()),
            (TStrings{"[b]=========================================[/b]",
                      "[color=green][b]The Axe[/b][/color] tags [color=red][b]Bea "
                      "Beta[/b][/color].",
                      "[color=blue][b]Ray Ref[/b][/color] [i]warns[/i] Bea."}));
  // The local script, not the window's, records the one "File saved" message.
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Text, ToQString("File saved " + ShownPath(dialog.SavedPath())));
  bool traced = false;
  for (const std::string& line : f.LogLines.LogLines)
    traced = traced || line.find("SaveWithCode") != std::string::npos;
  EXPECT_TRUE(traced);
  dialog.btnCancel->click();
  EXPECT_FALSE(dialog.isVisible());
}

TEST(PlayByPlayWindow, FightResultsOpensAndItsViewersShowTheBout) {
  SimulatorWindow w;
  TForm1& f = w.form();
  QString title;
  // The timer records the modal dialog's title and closes it, so the click below can return.
  QTimer::singleShot(0, [&title] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      title = dialog->windowTitle();
      dialog->close();
    }
  });
  ASSERT_TRUE(f.ArenaPage->btFightHistory->isEnabled());
  f.ArenaPage->btFightHistory->click();
  EXPECT_EQ(title, "Fight Results");

  auto bout = std::make_shared<TBout>();
  bout->Fighter1->Name = "Ann";
  bout->Fighter2->Name = "Bea";
  bout->PBPLines = {"Round 1", "Ann wins."};
  QWidget owner;
  // OpenFightViewer is a callable member set by the window. It parents the viewer to the owner it
  // is given, which is why the viewer is found among owner's children.
  ASSERT_TRUE(f.OpenFightViewer);
  f.OpenFightViewer(bout, &owner);
  const auto viewers = owner.findChildren<TfViewFight*>();
  ASSERT_EQ(viewers.size(), 1);
  EXPECT_EQ(viewers[0]->Title, "Ann vs Bea");
  EXPECT_EQ(viewers[0]->Lines(), bout->PBPLines);
  EXPECT_TRUE(viewers[0]->isVisible());
}

TEST(PlayByPlayWindow, CardFilesAndTheirRefusals) {
  SimulatorWindow w;
  TForm1& f = w.form();
  // The start-up card has no bouts: it says so and writes nothing.
  f.SavePBPstofiles1Click();
  EXPECT_EQ(w.Messages.Shown.back().Title, "PBP Saved");
  EXPECT_EQ(w.Messages.Shown.back().Kind, TmessageWindow::mkWarning);
  EXPECT_TRUE(FilesIn(f.AppUtils->CustomDir).empty());

  auto bout = std::make_shared<TBout>();
  bout->Fighter1->Name = "Ann";
  bout->Fighter2->Name = "Bea";
  f.FighterExplorer->Bouts->push_back(bout);
  // A slash in the card name makes the text export refuse with a warning and write no file.
  f.FighterExplorer->Card->Name = "Bad/Name";
  f.ExportasText1Click();
  EXPECT_EQ(w.Messages.Shown.back().Kind, TmessageWindow::mkWarning);
  EXPECT_TRUE(FilesIn(f.AppUtils->CustomDir).empty());

  f.FighterExplorer->Card->Name = "Night";
  f.ExportasText1Click();
  const std::string path = f.AppUtils->CustomDir + "Night.txt";
  // The export writes one summary line per bout, ending in CR LF. This bout's line reads
  // "(Undercard)" and "Result: N/A".
  EXPECT_EQ(ReadBytes(path), "Ann vs Bea (Undercard) Result: N/A\r\n");
  EXPECT_EQ(w.Messages.Shown.back().Title, "Card saved");
  EXPECT_EQ(w.Messages.Shown.back().Text, ToQString("Card saved in " + ShownPath(path)));

  // "Export PBPs" of a played card asks before replacing the files of an earlier export.
  auto played = std::make_shared<TFightCard>();
  played->Name = "Night";
  played->Bouts = std::make_shared<TBoutList>(TBoutList{bout});
  bout->PBPLines = {"Round 1"};
  // The play-by-play export reads the engine's current card, not the explorer's card, so the
  // played card is set here.
  f.Engine->CurrentCard = played;
  f.SavePBPstofiles1Click();
  const std::string exported = f.AppUtils->CustomDir + "Night/1 Ann vs Bea1.txt";
  EXPECT_EQ(ReadLines(exported), TStrings{"Round 1"});
  // The first export finds no earlier files and asks nothing.
  EXPECT_EQ(w.Messages.Count("Replace files"), 0);
  bout->PBPLines = {"Round 2"};
  // The lines are changed so the two exports can be told apart: "No" keeps "Round 1", "OK"
  // replaces it with "Round 2".
  w.Messages.Answer = TmessageWindow::mrNo;
  f.SavePBPstofiles1Click();
  EXPECT_EQ(w.Messages.Count("Replace files"), 1);
  EXPECT_EQ(ReadLines(exported), TStrings{"Round 1"});
  w.Messages.Answer = TmessageWindow::mrOK;
  f.SavePBPstofiles1Click();
  EXPECT_EQ(ReadLines(exported), TStrings{"Round 2"});
  EXPECT_EQ(w.Messages.Shown.back().Text, ToQString("PBP fights from the card have been saved in " +
                                                    ShownPath(f.AppUtils->CustomDir + "Night/")));
}

TEST(PlayByPlayWindow, GridExportsNameTheRealFile) {
  SimulatorWindow w;
  TForm1& f = w.form();
  QStandardItemModel model(1, 2);
  model.setHorizontalHeaderLabels({"Name", "Wins"});
  model.setItem(0, 0, new QStandardItem("Ann"));
  model.setItem(0, 1, new QStandardItem("12"));
  QTableView grid;
  grid.setModel(&model);
  // ExportGridFile writes the Custom folder plus the name plus ".xlsx" when its third argument is
  // false, and ".html" when it is true. It returns the shown path, which is then used directly as
  // a file system path.
  const std::string xlsx =
      f.ExportGridFile(grid, "Fighter List", false, "Fighter list saved", "Fighter list saved in ");
  EXPECT_EQ(xlsx, ShownPath(f.AppUtils->CustomDir + "Fighter List.xlsx"));
  EXPECT_TRUE(fs::is_regular_file(xlsx));
  EXPECT_EQ(w.Messages.Shown.back().Text, QString::fromStdString("Fighter list saved in " + xlsx));
  const std::string html =
      f.ExportGridFile(grid, "Fighter List", true, "Fighter list saved", "Fighter list saved in ");
  EXPECT_EQ(html, ShownPath(f.AppUtils->CustomDir + "Fighter List.html"));
  EXPECT_TRUE(fs::is_regular_file(html));
  // A slash in the name makes it return an empty path along with a warning.
  EXPECT_EQ(f.ExportGridFile(grid, "a/b", true, "Card saved", "Card saved in "), "");
  EXPECT_EQ(w.Messages.Shown.back().Kind, TmessageWindow::mkWarning);
}

// Builds a stored event holding one bout line whose fields are separated by semicolons. The fifth
// field is the result, which the card fights list shows in its third column.
PFightCard StoredEvent(const std::string& name, const std::string& result) {
  auto event = std::make_shared<TFightCard>();
  event->Name = name;
  event->BoutLines = {"A;B;1;1;" + result + ";R;"};
  return event;
}

// The first result "Card Fights" shows when run opens it (it is closed at once); empty when
// nothing opens.
QString FirstResultShown(const std::function<void()>& run) {
  // The timer is queued before run, so it fires inside the dialog's modal loop. qobject_cast
  // leaves shown empty when no modal is open or the modal is not a card fights dialog.
  QString shown;
  QTimer::singleShot(0, [&shown] {
    auto* dialog = qobject_cast<TfCardFights*>(QApplication::activeModalWidget());
    if (!dialog) return;
    shown = dialog->FightsModel->item(0, 2)->text();
    dialog->btClose->click();
  });
  run();
  return shown;
}

TEST(PlayByPlayWindow, CardFightsShowsTheFirstStoredEventOfTheName) {
  TfCardFights viewer(nullptr);
  // Fields map by position: "Ann;Bea;3;120;Ann by KO;Ray;" gives Ann, Bea and "Ann by KO" in
  // columns 0, 1 and 2. "Cid;Dan" has no fifth field, so its column 2 is empty.
  viewer.BoutLines = {"Ann;Bea;3;120;Ann by KO;Ray;", "Cid;Dan"};
  viewer.ShowBouts();
  ASSERT_EQ(viewer.FightsModel->rowCount(), 2);
  EXPECT_EQ(viewer.FightsModel->item(0, 0)->text(), "Ann");
  EXPECT_EQ(viewer.FightsModel->item(0, 1)->text(), "Bea");
  EXPECT_EQ(viewer.FightsModel->item(0, 2)->text(), "Ann by KO");
  EXPECT_EQ(viewer.FightsModel->item(1, 2)->text(), "");  // a short line shows what it has

  SimulatorWindow w;
  TForm1& f = w.form();
  const PFightCard first = StoredEvent("Night", "first"), second = StoredEvent("Night", "second");
  f.OrganizationExplorer->Events = {first, second};
  // Both events share the name "Night", yet viewing the second shows the first's result. The
  // lookup therefore goes by name and takes the first match in Events.
  EXPECT_EQ(FirstResultShown([&] { f.ViewStoredEvent(second); }), "first");
}

// "View Fights" opens the event of the row shown, whatever the sorting of the list.
TEST(PlayByPlayWindow, ViewFightsOpensTheEventShown) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const PFightCard alpha = StoredEvent("Alpha Night", "alpha result");
  const PFightCard zeta = StoredEvent("Zeta Night", "zeta result");
  f.OrganizationExplorer->Events = {alpha, zeta};
  f.OrganizationPage->cxEventsModel->SetEvents({alpha, zeta});
  // Sorting in descending order puts "Zeta Night" on row 0, while the events list still holds
  // Alpha first. Getting Zeta's result shows the row is mapped to its event rather than read by
  // position.
  f.OrganizationPage->cxEvents->sortByColumn(0, Qt::DescendingOrder);
  f.OrganizationPage->cxEvents->setCurrentIndex(
      f.OrganizationPage->cxEvents->model()->index(0, 0));  // Zeta, shown first
  EXPECT_EQ(FirstResultShown([&] { f.OrganizationPage->ViewFights1->trigger(); }), "zeta result");
  // Nothing focused: nothing opens.
  f.OrganizationPage->cxEvents->setCurrentIndex(QModelIndex());
  f.OrganizationPage->ViewFights1->trigger();
}

// The card grid's view and export items over a card of two bouts made with "Add to fight".
TEST(PlayByPlayWindow, CardGridItems) {
  SimulatorWindow w;
  TForm1& f = w.form();
  // Class list 2 needs at least four fighters. Adding four fighters one after another makes
  // exactly two bouts.
  const TFighterList& pool = f.FighterLists->ClassLists[2];
  ASSERT_GE(pool.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    f.Addtofight1Click(pool[i]);
  TBoutList& bouts = *f.FighterExplorer->Bouts;
  ASSERT_EQ(bouts.size(), 2u);
  f.FighterExplorer->Card->Name = "Test Card";
  // Only the first bout gets play-by-play, so the second bout is the case that opens nothing.
  bouts[0]->PBPLines = {"Round 1", "A finish."};

  f.SetFocusedBout(1);  // no play-by-play: nothing opens
  f.FightersPage->SeePBP1->trigger();
  EXPECT_TRUE(f.findChildren<TfViewFight*>().isEmpty());
  f.SetFocusedBout(0);
  f.FightersPage->SeePBP1->trigger();
  const auto viewers = f.findChildren<TfViewFight*>();
  ASSERT_EQ(viewers.size(), 1);
  EXPECT_EQ(viewers[0]->Title, bouts[0]->VersusText());
  EXPECT_EQ(viewers[0]->Lines(), bouts[0]->PBPLines);

  const std::string custom = f.AppUtils->CustomDir;
  f.FightersPage->ExporttoExcel1->trigger();
  EXPECT_EQ(w.Messages.Shown.back().Title, "Card saved");
  EXPECT_EQ(w.Messages.Shown.back().Text,
            ToQString("Card saved in " + ShownPath(custom + "Test Card.xlsx")));
  // An xlsx workbook is a zip archive, and zip archives start with the bytes "PK".
  EXPECT_EQ(ReadBytes(custom + "Test Card.xlsx").substr(0, 2), "PK");
  f.FightersPage->ExporttoHTML1->trigger();
  EXPECT_EQ(w.Messages.Shown.back().Text,
            ToQString("Card saved in " + ShownPath(custom + "Test Card.html")));
  const std::string page = ReadBytes(custom + "Test Card.html");
  EXPECT_NE(page.find("<th>Main Event</th>"), std::string::npos);
  // The flags are check boxes: "Yes" / "No" on the page (and true / false cells in the
  // workbook), never the words "True" / "False".
  EXPECT_NE(page.find("<td>Yes</td>"), std::string::npos);
  EXPECT_EQ(page.find("True"), std::string::npos);
  // The page lists the bouts' fighters, here the second bout's second fighter.
  EXPECT_NE(page.find(bouts[1]->Fighter2->Name), std::string::npos);
  f.FightersPage->ExportasText1->trigger();
  EXPECT_EQ(ReadLines(custom + "Test Card.txt"),
            (TStrings{bouts[0]->SummaryText(), bouts[1]->SummaryText()}));
  // The card being built is not the card played: none was played yet.
  f.FightersPage->SavePBPstofiles1->trigger();
  EXPECT_EQ(w.Messages.Shown.back().Title, "PBP Saved");
  EXPECT_EQ(w.Messages.Shown.back().Kind, TmessageWindow::mkWarning);
}

// The fighter grid's exports write the grid named cxMainTable as it shows it, as "Fighter List".
TEST(PlayByPlayWindow, FighterListExports) {
  SimulatorWindow w;
  TForm1& f = w.form();
  // The grid is looked up by object name. When the window has no grid of that name, one is built
  // here with column 1 hidden, so the rule about hidden columns can be checked.
  auto* grid = f.findChild<QTableView*>(QStringLiteral("cxMainTable"));
  QStandardItemModel model(1, 3);
  if (!grid) {  // the fighter grid's page not built: a grid of that name stands in
    grid = new QTableView(&f);
    grid->setObjectName(QStringLiteral("cxMainTable"));
    model.setHorizontalHeaderLabels({"Name", "Hidden", "Wins"});
    model.setItem(0, 0, new QStandardItem("Ann"));
    model.setItem(0, 2, new QStandardItem("12"));
    grid->setModel(&model);
    grid->setColumnHidden(1, true);
  }
  const std::string custom = f.AppUtils->CustomDir;
  f.ExporttoExcel2Click();
  // The dialog is titled for what it asks; only the message after the save says it is saved.
  ASSERT_EQ(w.Messages.SaveCaptions.size(), 1);
  EXPECT_EQ(w.Messages.SaveCaptions.back(), "Export to Excel");
  EXPECT_EQ(w.Messages.Shown.back().Title, "Fighter list saved");
  EXPECT_EQ(w.Messages.Shown.back().Text,
            ToQString("Fighter list saved in " + ShownPath(custom + "Fighter List.xlsx")));
  EXPECT_EQ(ReadBytes(custom + "Fighter List.xlsx").substr(0, 2), "PK");
  f.ExporttoHTML2Click();
  EXPECT_EQ(w.Messages.SaveCaptions.back(), "Export to HTML");
  EXPECT_EQ(w.Messages.Shown.back().Text,
            ToQString("Fighter list saved in " + ShownPath(custom + "Fighter List.html")));
  const std::string page = ReadBytes(custom + "Fighter List.html");
  // Every visible column's header must appear on the page as an HTML-escaped table header cell.
  for (int c = 0; c < grid->model()->columnCount(); ++c) {
    if (grid->isColumnHidden(c)) continue;
    const QString header = grid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_NE(page.find("<th>" + header.toHtmlEscaped().toStdString() + "</th>"), std::string::npos)
        << header.toStdString();
  }
  // Only the locally built model has a column named "Hidden", so this check runs only when the
  // grid uses that model.
  if (&model == grid->model()) {
    EXPECT_EQ(page.find("<th>Hidden</th>"), std::string::npos);
  }
}

TEST(PlayByPlayWindow, DeleteRecordsDeletesAndReloadsWhatItDeleted) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const std::string records = f.AppUtils->RecordsDir;
  const std::string orgRecords = OrganizationRecordsDir(f.AppUtils->OrganizationsDir);
  const std::string events = f.AppUtils->EventsDir;
  // Counts the .txt names ListTxtNames returns for a folder. The fixture data must have files in
  // both records folders, and fighters with histories, for the deletion to be seen.
  const auto count = [](const std::string& folder) {
    return TApplicationUtils::ListTxtNames(folder).size();
  };
  const size_t recordFiles = count(records), orgRecordFiles = count(orgRecords);
  ASSERT_GT(recordFiles, 0u);
  ASSERT_GT(orgRecordFiles, 0u);
  size_t withHistory = 0;
  for (const PFighter& fighter : f.FighterLists->AllFighters())
    withHistory += fighter->History.Count() > 0;
  ASSERT_GT(withHistory, 0u);
  TOrganization& org = *f.Organization();
  // The holder is read from the organization's records file. After the deletion it becomes
  // "Unknown".
  ASSERT_EQ(org.Records[0].Holder, "Tadeusz Stepien");  // from its records file

  // The fighter grid, once listed, shows the histories' wins: it is listed again afterwards.
  for (QCheckBox* box :
       {f.FightersPage->cbBW, f.FightersPage->cbFW, f.FightersPage->cbLW, f.FightersPage->cbWW,
        f.FightersPage->cbMW, f.FightersPage->cbLHW, f.FightersPage->cbHW, f.FightersPage->cbSHW})
    box->setChecked(true);
  // Every weight class is ticked, so the listed grid covers the fighters of all classes.
  f.FightersPage->btFELoadList->click();
  const QAbstractItemModel& grid = *f.FightersPage->cxMainTable->model();
  const auto winsShown = [&grid] {
    int wins = 0;
    for (int row = 0; row < grid.rowCount(); ++row)
      wins += grid.index(row, 23).data().toInt();
    return wins;
  };
  ASSERT_GT(winsShown(), 0);

  const size_t eventFiles = count(events);
  // The question names each folder's file count and shown path, with each line ending in CR LF.
  // For example, three record files give "Fight histories: 3, in" followed by the quoted folder.
  const std::string question =
      "Are you sure you want to delete all the saved records?\r\n\r\nThis deletes for good:"
      "\r\nFight histories: " +
      IntToStr(static_cast<int>(recordFiles)) + ", in \"" + ShownPath(records) +
      "\"\r\nOrganization records files: " + IntToStr(static_cast<int>(orgRecordFiles)) +
      ", in \"" + ShownPath(orgRecords) +
      "\"\r\nStored events: " + IntToStr(static_cast<int>(eventFiles)) + ", in \"" +
      ShownPath(events) + "\"\r\n\r\nFighters, organizations, rosters and champions are kept.";
  // "No", the close box and Enter (the question's default) delete nothing.
  for (int answer : {TmessageWindow::mrNo, TmessageWindow::mrCancel}) {
    w.Messages.Answer = answer;
    f.Configuration->btDeleteRecords->click();
    EXPECT_EQ(w.Messages.Shown.back().Title, "Delete records");
    EXPECT_EQ(w.Messages.Shown.back().Text.toStdString(), question);
    EXPECT_EQ(TmessageWindow::LastDefaultAnswer(), TmessageWindow::mrNo);
    EXPECT_EQ(count(records), recordFiles);
    EXPECT_EQ(org.Records[0].Holder, "Tadeusz Stepien");
  }

  w.Messages.Answer = TmessageWindow::mrOK;
  f.Configuration->btDeleteRecords->click();
  // What was deleted is reported.
  EXPECT_EQ(w.Messages.Shown.back().Title, "Records deleted");
  EXPECT_EQ(w.Messages.Shown.back().Kind, TmessageWindow::mkSuccess);
  // The report is built from lists of the counted sizes, so it names the same counts the question
  // named.
  const TSavedRecords listed{TStrings(recordFiles), TStrings(orgRecordFiles), TStrings(eventFiles)};
  EXPECT_EQ(w.Messages.Shown.back().Text.toStdString(), "Deleted " + listed.Text() + ".");
  EXPECT_EQ(count(records), 0u);
  EXPECT_EQ(count(orgRecords), 0u);
  EXPECT_EQ(count(events), 0u);
  for (const PFighter& fighter : f.FighterLists->AllFighters())
    EXPECT_EQ(fighter->History.Count(), 0) << fighter->Name;
  EXPECT_EQ(org.Records[0].Holder, "Unknown");
  // The organization is reset in place: the window still hands out the same object.
  EXPECT_EQ(f.Organization().get(), &org);  // the same object, its records reset
  EXPECT_TRUE(f.OrganizationExplorer->Events.empty());
  // The grid is listed again after the deletion: its rows remain, but the wins column totals zero.
  EXPECT_GT(grid.rowCount(), 0);
  EXPECT_EQ(winsShown(), 0);
  // With nothing left to delete, there is nothing to ask.
  f.Configuration->btDeleteRecords->click();
  // With every folder now empty, the button only says there is nothing to delete.
  EXPECT_EQ(w.Messages.Shown.back().Text, "There are no saved records to delete.");
  // Closing saves the organizations: the deleted records do not come back from memory.
  f.FormClose();
  // Each remaining organization records file is read back, and none may still name the earlier
  // holder.
  for (const std::string& name : TApplicationUtils::ListTxtNames(orgRecords))
    for (const std::string& line : ReadLines(JoinPath(orgRecords, name)))
      EXPECT_EQ(line.find("Tadeusz Stepien"), std::string::npos) << line;
}

// The viewer over a bout played in the window on the shipped data and the formatted save, under a
// dark and a light skin, saved when ZVK_SCREENSHOTS names a folder (docs/screenshots/simulator/
// holds the committed ones).
TEST(PlayByPlayScreenshots, TheViewerAndTheFormattedSaveUnderADarkAndALightSkin) {
  // An empty folder means no pictures are written. The viewer and the dialog are still built and
  // shown under each skin.
  const QString folder = test::ScreenshotFolder(QStringLiteral("simulator"));
  SimulatorWindow w;
  TForm1& f = w.form();
  TSeededRandom dice(7);
  TRandomScope scope(dice);
  // The fixed-seed scope is already in place when the pair is drawn from class 4.
  const TFighterPair pair = f.FighterLists->RandomPairInClass(4);
  auto bout = std::make_shared<TBout>();
  bout->Fighter1 = pair.first;
  bout->Fighter2 = pair.second;
  bout->Organization = f.Organization();
  bout->Referee->LoadFromFile(f.AppUtils->RefereesDir + "Dale Brightwater.txt");
  f.Engine->CurrentBout = bout;
  // PrepareFight runs before Play is pressed with Quick Sim checked. Ticks then run while the
  // window stays enabled, at most 20000.
  f.Engine->PrepareFight();
  f.Configuration->cbQUickSim->setChecked(true);
  f.ArenaPage->btPlay->click();
  for (int ticks = 0; f.Enabled() && ticks < 20000; ++ticks)
    f.Timer1Timer();
  // Writing out the pending text is what leaves the bout's play-by-play non-empty.
  f.FlushText();
  ASSERT_FALSE(bout->PBPLines.empty());
  for (const char* skin : {"Midnight", "Daylight"}) {
    // The skin is chosen through the combo box's item data, such as "Midnight.qss". CurrentSkin
    // then confirms that it took effect.
    f.Configuration->cbDefaultSkin->setCurrentIndex(
        f.Configuration->cbDefaultSkin->findData(QString(skin) + ".qss"));
    ASSERT_EQ(CurrentSkin(), QString(skin) + ".qss");
    TfViewFight* viewer = f.ViewBoutPBP(bout);
    ASSERT_NE(viewer, nullptr);
    viewer->resize(720, 560);
    TfSaveFormat dialog(&f, f.AppUtils->CustomDir, &f.LogLines);
    dialog.Fighter1Name = bout->Fighter1->Name;
    dialog.Fighter1Nickname = bout->Fighter1->Nickname;
    dialog.Fighter2Name = bout->Fighter2->Name;
    dialog.Fighter2Nickname = bout->Fighter2->Nickname;
    dialog.RefereeName = bout->Referee->Name;
    dialog.edCustomStr1->setText("Round");
    dialog.edBBCodeBeginCustom1->setText("[u]");
    dialog.edBBCodeEndCustom1->setText("[/u]");
    dialog.show();
    // Processing events lets the shown windows lay out and paint before they are grabbed.
    QApplication::processEvents();
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      EXPECT_TRUE(viewer->grab().save(folder + "/pbp-viewer-" + skin + ".png"));
      EXPECT_TRUE(dialog.grab().save(folder + "/save-with-format-" + skin + ".png"));
    }
    // The viewer is closed before the next skin. The dialog is local to the loop and is destroyed
    // at the end of each pass.
    viewer->close();
  }
  // Skins are switched off at the end, and no "Error" message may have appeared through any of the
  // skin changes.
  f.Configuration->cbDisableSkins->setChecked(true);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

}  // namespace
}  // namespace zvk
