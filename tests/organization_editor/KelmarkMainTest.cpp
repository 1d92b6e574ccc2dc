/*
 * Drives Kelmark's organization editor window through its click handlers, controls and grid
 * models, over the fixture's copied data root. Each test checks what the window holds, what it
 * writes to the organization's file set and what it reports through the recorded messages. Most
 * tests call Start, load a set with loadOrganizationFromParam, change controls or grid ticks,
 * press a handler, then compare TakeMessages and the files read back. Helpers find rows by exact
 * name in the roster and referee models and tick them through setData. Answer hooks on the message
 * window and the conflict dialog give the user's replies; the fixture's hook answers OK unless a
 * test installs its own.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "BandHeader.h"
#include "Champions.h"
#include "ConflictDialog.h"
#include "Errors.h"
#include "KelmarkFixture.h"
#include "LineEdits.h"
#include "OrganizationEditing.h"
#include "Paths.h"
#include "RefereeEditor.h"
#include "RefereeModel.h"
#include "RosterModel.h"
#include "TextFile.h"

namespace zvk::test {
namespace {

using kelmark::TForm1;
using kelmark::TRefereeModel;
using kelmark::TRosterModel;

// Every file of an organization's set, relative to the organizations folder.
std::vector<std::string> SetFiles(const std::string& base) {
  // Covers the main file, the referee list, both champion lists and the records, then one roster
  // per weight class named by TOrganization::RosterFileName. Tests read these byte for byte before
  // and after a save.
  std::vector<std::string> files = {
      base + ".txt", "RefList/" + base + " Ref.txt", "Champions/" + base + " Champions.txt",
      "Champions/" + base + " KBChampions.txt", "Records/Records " + base + ".txt"};
  for (int k = 0; k < kWeightClassCount; ++k)
    files.push_back("Fighters/" + TOrganization::RosterFileName(base, k));
  return files;
}

// Every class box is cleared first, so only the listed classes stay ticked. An empty list ticks
// none, and btLoadFightersClick then fills an empty grid.
void TickClasses(TForm1& form, std::initializer_list<int> classes) {
  for (QCheckBox* box : form.ClassBoxes)
    box->setChecked(false);
  for (int k : classes)
    form.ClassBoxes[static_cast<size_t>(k)]->setChecked(true);
}

// The row of a fighter in the roster grid's model, or -1.
int RosterRow(const TForm1& form, const std::string& name) {
  // Rows are searched in RosterModel itself, not in a sorted view, so the index found can be
  // passed straight to RosterModel->index. With duplicate names the first row wins.
  const TRosterRows& rows = form.RosterModel->Rows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].Name == name) return static_cast<int>(i);
  return -1;
}

// EXPECT rather than ASSERT, because gtest's ASSERT only works in functions returning void. A
// missing fighter is recorded as a failure and still answers false.
bool Ticked(const TForm1& form, const std::string& name) {
  const int row = RosterRow(form, name);
  EXPECT_GE(row, 0) << name;
  return row >= 0 && form.RosterModel->Rows()[static_cast<size_t>(row)].UnderContract;
}

// The tick goes through setData with CheckStateRole, the role a checkbox click in the grid uses,
// so the model's own change handling runs. The ASSERT returns from this helper only; the test goes
// on.
void SetTick(TForm1& form, const std::string& name, bool ticked) {
  const int row = RosterRow(form, name);
  ASSERT_GE(row, 0) << name;
  form.RosterModel->setData(form.RosterModel->index(row, TRosterModel::colUnderContract),
                            ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// Same search as RosterRow, over the referee model and matching on each row's Referee.Name.
int RefereeRow(const TForm1& form, const std::string& name) {
  const TRefereeRows& rows = form.cxRefTable->Rows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].Referee.Name == name) return static_cast<int>(i);
  return -1;
}

// The same setData path as SetTick, on the referee model's tick column.
void SetRefereeTick(TForm1& form, const std::string& name, bool ticked) {
  const int row = RefereeRow(form, name);
  ASSERT_GE(row, 0) << name;
  form.cxRefTable->setData(form.cxRefTable->index(row, TRefereeModel::colTick),
                           ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// The copy saved as "My Org" holds MFL's contents, so every value below is MFL's. The acronym
// reads as MFL even though the file is My Org.txt.
TEST_F(KelmarkTest, StartsWithTheOrganizationNamedOnTheCommandLine) {
  // A path with a blank arrives as two arguments.
  TOrganization mfl;
  mfl.Load(Organizations(), "MFL");
  mfl.Save(Organizations(), "My Org");
  TForm1& form = Start();
  form.loadOrganizationFromParam(JoinCommandLine({Organizations() + "My", "Org.txt"}));

  // No error message means the two arguments were joined back into the one existing file.
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(form.edName->text(), "Meridian Fighting League");
  EXPECT_EQ(form.edAcronym->text(), "MFL");
  EXPECT_EQ(form.cbBudget->currentText(), "Rich");
  EXPECT_DOUBLE_EQ(form.seHypeNAmerica->value(), 82.0);
  EXPECT_DOUBLE_EQ(form.seHypeAustralia->value(), 55.0);
  EXPECT_TRUE(form.rbCage->isChecked());
  EXPECT_TRUE(form.rbRoundByRound->isChecked());
  EXPECT_EQ(form.seExtraRounds->value(), 2);
  EXPECT_EQ(form.tbStrikingImportance->value(), 6);
  EXPECT_FALSE(form.imLogo->pixmap().isNull());  // Logos/MFL.jpg
  EXPECT_EQ(form.Organization->Referees.size(), 6u);
}

// Start alone, with no load, must already push a fresh TOrganization's values into every control.
TEST_F(KelmarkTest, TheControlsShowTheOrganizationFromTheStart) {
  TForm1& form = Start();
  EXPECT_TRUE(TakeMessages().empty());
  // The new organization's values, not the window's design values.
  EXPECT_DOUBLE_EQ(form.seHypeEurope->value(), 50.0);
  EXPECT_EQ(form.cbBudget->currentText(), "Poor");
  EXPECT_TRUE(form.rbCage->isChecked());
  EXPECT_TRUE(form.rbWholeFight->isChecked());
  EXPECT_EQ(form.seExtraRounds->value(), 0);
  EXPECT_TRUE(form.cbDoctors->isChecked());
  EXPECT_TRUE(form.imNoFighters->isVisibleTo(&form));
  EXPECT_TRUE(form.imNoRef->isVisibleTo(&form));
  // What is shown is what is held.
  EXPECT_EQ(form.Organization->ToLines(), TOrganization().ToLines());
  // The fighter pools hold every shipped fighter.
  EXPECT_EQ(form.FighterLists->FighterCount(), 144);
}

// Each control writes into the held organization as soon as it changes; no save or apply is
// pressed here.
TEST_F(KelmarkTest, EachControlWritesItsField) {
  TForm1& form = Start();
  form.edName->setText(QStringLiteral("Caf\u00e9 League"));
  form.edAcronym->setText(QStringLiteral("CL"));
  // The budget combo's index is stored as the number itself: index 3 gives Budget 3.
  form.cbBudget->setCurrentIndex(3);
  form.seHypeJapan->setValue(12.5);
  form.cbKickboxing->setChecked(true);
  form.cbGiAllowed->setChecked(true);
  form.edNumbRounds->setValue(7);
  form.spKBTitleBoutRounds->setValue(4);
  form.tbGroundImportance->setValue(9);
  form.rbRoundByRound->setChecked(true);
  form.Image1->click();  // the ring's picture
  // As the expectations show, Japan's spin feeds RegionHype[5], round-by-round judging is stored
  // as 1 and a click on the ring picture sets Ring.
  const TOrganization& o = *form.Organization;
  EXPECT_EQ(o.Name, "Caf\xE9 League");  // Windows-1252 in the model
  EXPECT_EQ(o.Acronym, "CL");
  EXPECT_EQ(o.Budget, 3);
  EXPECT_DOUBLE_EQ(o.RegionHype[5], 12.5);
  EXPECT_TRUE(o.PromotesKickboxing);
  EXPECT_TRUE(o.GiAllowed);
  EXPECT_EQ(o.Rounds, 7);
  EXPECT_EQ(o.KBTitleBoutRounds, 4);
  EXPECT_EQ(o.GroundImportance, 9);
  EXPECT_EQ(o.JudgingSystem, 1);
  EXPECT_TRUE(o.Ring);
}

// A value outside a control's range is held as the control shows it, whatever it showed before.
TEST_F(KelmarkTest, LoadedValuesOutsideTheControlsRangesAreHeldAsShown) {
  // The edits below break MFL's own file in the copy before the window starts, so the load reads
  // the out-of-range values.
  const std::string file = Organizations() + "MFL.txt";
  // The values fill RegionHype from index 1 upward. 450 fits North America's spin, 150 for [2] and
  // [4] is shown as 100, 100 for [3] stays and -5 for [6] is shown as 0.
  SetLine(file, 21, "450,00;150,00;100,00;150,00;0,00;-5,00;0,00;0,00;0,00;0,00;");
  SetLine(file, 14, "0");   // striking weight
  SetLine(file, 10, "12");  // rounds
  TForm1& form = Start();
  // Qt emits valueChanged only when the value changes. If the held value followed that signal,
  // setting 100 over 100 would emit nothing and 150 would stay held; the test proves the held
  // value is taken from what is shown.
  form.seHypeSAmerica->setValue(100.0);  // already showing the clamped value
  form.loadOrganizationFromParam(file);
  const TOrganization& o = *form.Organization;
  EXPECT_DOUBLE_EQ(o.RegionHype[1], 450.0);  // North America goes to 500
  EXPECT_DOUBLE_EQ(o.RegionHype[2], 100.0);
  EXPECT_DOUBLE_EQ(o.RegionHype[4], 100.0);
  EXPECT_DOUBLE_EQ(o.RegionHype[6], 0.0);
  // A striking weight of 0 is raised to the control's minimum of 1, and 12 rounds is lowered to
  // its maximum of 10.
  EXPECT_EQ(o.StrikingImportance, 1);
  EXPECT_EQ(o.Rounds, 10);
  EXPECT_EQ(form.edNumbRounds->value(), 10);
}

// Loading MFL and saving it without edits must rewrite every file of the set unchanged, so any
// difference in how the writer formats a line shows here.
TEST_F(KelmarkTest, ALoadedSetIsSavedBackByteForByte) {
  std::vector<std::string> before;
  for (const std::string& f : SetFiles("MFL"))
    before.push_back(ReadBytes(Organizations() + f));
  TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  form.btnSaveOrgClick();
  // A single message: nothing else wrote the set since the load, so no question was raised.
  const auto shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Saved");
  // The path as the folders stand, without the program folder's way up and down again.
  EXPECT_EQ(shown[0].Text, "Organization saved in " + Organizations() + "MFL.txt");
  EXPECT_EQ(shown[0].Text.find(".."), std::string::npos);
  EXPECT_EQ(shown[0].Kind, TmessageWindow::mkSuccess);
  const std::vector<std::string> files = SetFiles("MFL");
  for (size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(ReadBytes(Organizations() + files[i]), before[i]) << files[i];
}

// Kelmark's Save while the simulator wrote the same organization since it was loaded: the
// simulator's lines are kept and shown; where both changed the same line the question decides,
// and "Cancel" writes nothing.
TEST_F(KelmarkTest, SaveKeepsWhatTheSimulatorWroteMeanwhileAndAsksAboutTheSameLine) {
  // The second TOrganization loads after the window did and writes through SaveShared. The
  // window's copy is therefore older than the files it will save over.
  TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  TOrganization simulator;
  simulator.Load(Organizations(), "MFL");
  // Changes a hype value and a record holder, lines the window does not edit.
  simulator.RegionHype[3] += 7.0;
  simulator.Records[rsFastestKO].Holder = "Quick Finisher";
  simulator.SaveShared(Organizations(), "MFL", {});

  // Kelmark edits only the chairman, a line the other writer left alone, so the save merges
  // without a question.
  form.edChairman->setText(QStringLiteral("Ruth Amsel"));
  form.btnSaveOrgClick();
  EXPECT_EQ(TakeMessages().at(0).Caption, "Saved");
  // Reading the set back shows both sides: Kelmark's chairman next to the other writer's hype and
  // record.
  TOrganization read;
  read.Load(Organizations(), "MFL");
  EXPECT_EQ(read.Chairman, "Ruth Amsel");
  EXPECT_DOUBLE_EQ(read.RegionHype[3], simulator.RegionHype[3]);
  EXPECT_EQ(read.Records[rsFastestKO].Holder, "Quick Finisher");
  // The window holds (and would save again) the simulator's hype.
  EXPECT_DOUBLE_EQ(form.Organization->RegionHype[3], simulator.RegionHype[3]);

  // Another program (a second Kelmark, say) reads the set again and changes the chairman.
  simulator.Load(Organizations(), "MFL");
  simulator.Chairman = "Ida Brandt";
  simulator.SaveShared(Organizations(), "MFL", {});
  form.edChairman->setText(QStringLiteral("Someone Else"));
  QStringList asked;
  // The hook records the question text instead of showing a dialog and answers Cancel.
  TConflictDialog::SetAnswerHook([&asked](const QString& text) {
    asked << text;
    return TMergeChoice::Cancel;
  });
  form.btnSaveOrgClick();
  // The hook is removed before the asserts below, so a failing ASSERT cannot leave it installed
  // for later tests.
  TConflictDialog::SetAnswerHook({});
  ASSERT_EQ(asked.size(), 1);
  // The question quotes the other side's value.
  EXPECT_NE(asked[0].indexOf("Ida Brandt"), -1);
  EXPECT_TRUE(TakeMessages().empty());  // given up: no "Saved"
  read.Load(Organizations(), "MFL");
  // After Cancel the file still holds the other writer's chairman, not "Someone Else".
  EXPECT_EQ(read.Chairman, "Ida Brandt");
}

// The reputation line holds a value per region. Kelmark changes North America and the simulator
// changes North America and Australia meanwhile: only North America clashes, the question names
// it in Kelmark's words with both values, and "Keep mine" keeps the simulator's Australia.
TEST_F(KelmarkTest, KeepMineOnTheReputationLineKeepsTheValuesOnlyTheSimulatorChanged) {
  TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  TOrganization simulator;
  simulator.Load(Organizations(), "MFL");
  // Australia moves by 0.53 on the other side only, while North America changes on both sides:
  // 71.25 there against Kelmark's 82.5.
  const double australia = simulator.RegionHype[6] + 0.53;
  simulator.RegionHype[1] = 71.25;
  simulator.RegionHype[6] = australia;
  simulator.SaveShared(Organizations(), "MFL", {});

  form.seHypeNAmerica->setValue(82.5);
  QStringList asked;
  TConflictDialog::SetAnswerHook([&asked](const QString& text) {
    asked << text;
    return TMergeChoice::KeepMine;
  });
  // The hook answers KeepMine, so Kelmark's value wins the one clash while the merge keeps the
  // other side's Australia.
  form.btnSaveOrgClick();
  TConflictDialog::SetAnswerHook({});
  EXPECT_EQ(TakeMessages().at(0).Caption, "Saved");
  ASSERT_EQ(asked.size(), 1);
  const QString& question = asked[0];
  EXPECT_NE(question.indexOf("Organization Reputation, North America"), -1)
      << question.toStdString();
  // Both values are quoted with the decimal comma and two decimals, as the file writes them: 82.5
  // shows as "82,50".
  EXPECT_NE(question.indexOf("\"82,50\""), -1) << question.toStdString();
  EXPECT_NE(question.indexOf("\"71,25\""), -1) << question.toStdString();
  EXPECT_EQ(question.indexOf("line 22"), -1) << question.toStdString();
  EXPECT_EQ(question.indexOf("Australia"), -1) << question.toStdString();  // it did not clash

  TOrganization read;
  read.Load(Organizations(), "MFL");
  EXPECT_DOUBLE_EQ(read.RegionHype[1], 82.5);
  // Compared with a tolerance, because the sum travels through text with two decimals and back
  // into a double.
  EXPECT_NEAR(read.RegionHype[6], australia, 1e-9);
  // The window itself now holds the merged Australia, so a later save writes it again.
  EXPECT_NEAR(form.Organization->RegionHype[6], australia, 1e-9);
}

TEST_F(KelmarkTest, AFailedLoadLeavesTheEditedOrganizationAsItWas) {
  TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  // Keeps the organization's pointer, so the check below can show that the same object stays in
  // the window.
  const POrganization edited = form.Organization;
  form.edChairman->setText(QStringLiteral("New Chairman"));

  // KCS breaks half-way through its file: its first lines would read fine.
  SetLine(Organizations() + "KCS.txt", 30, "three");
  // ChooseFile is replaced, so btnLoadOrgClick opens KCS with no file dialog.
  form.ChooseFile = [&](QWidget*, const QString&, const QString&, const QString&) {
    return QString::fromStdString(Organizations() + "KCS.txt");
  };
  form.btnLoadOrgClick();  // the unsaved chairman is given up at the question
  const auto shown = TakeMessages();
  // Two messages: the unsaved-changes question, which the fixture's hook answers OK, then the load
  // error.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Caption, "Unsaved changes");
  EXPECT_EQ(shown[1].Caption, "Error");
  EXPECT_EQ(shown[1].Kind, TmessageWindow::mkError);
  // rfind with position 0 checks that the text starts with this prefix; the reason for the failure
  // follows it.
  EXPECT_EQ(shown[1].Text.rfind("Could not load " + Organizations() + "KCS.txt. ", 0), 0u)
      << shown[1].Text;
  EXPECT_TRUE(form.Modified);  // the failed load leaves the edits, still unsaved
  // The same object is still held, not a half-read KCS.
  EXPECT_EQ(form.Organization, edited);
  EXPECT_EQ(form.Organization->Acronym, "MFL");
  EXPECT_EQ(form.edName->text(), "Meridian Fighting League");

  // A save still writes the organization being edited, under its own name.
  form.btnSaveOrgClick();
  TOrganization saved;
  saved.Load(Organizations(), "MFL");
  EXPECT_EQ(saved.Chairman, "New Chairman");
  EXPECT_EQ(saved.Name, "Meridian Fighting League");
  // The save went to MFL's files; KCS's file is untouched and still opens with its name.
  EXPECT_EQ(ReadLines(Organizations() + "KCS.txt")[0], "Kestrel Combat Series");
}

TEST_F(KelmarkTest, SavingIsRefusedWithoutRefereesAcronymOrName) {
  TForm1& form = Start();
  form.edAcronym->setText(QStringLiteral("NEW"));
  // A new form has no referees and no name, so two problems are reported.
  form.btnSaveOrgClick();
  auto shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Cannot Save");
  // Every problem at once, a line each: no referees and, as the form is new, no name.
  EXPECT_EQ(shown[0].Text, std::string(kNoRefereesText) + "\n" + kNoNameText);
  EXPECT_FALSE(FileExists(Organizations() + "NEW.txt"));

  // The referee list is set directly, without the referee grid, just to get past that check.
  form.Organization->Referees = {"The Referee"};
  // With the acronym cleared the file name would be ".txt"; the check below shows no such file is
  // written.
  form.edAcronym->clear();
  form.btnSaveOrgClick();
  shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Cannot Save");
  EXPECT_EQ(shown[0].Text, std::string(kNoAcronymText) + "\n" + kNoNameText);
  EXPECT_FALSE(FileExists(Organizations() + ".txt"));

  // An organization needs a name: the simulator lists and finds organizations by it.
  form.edAcronym->setText(QStringLiteral("NEW"));
  // A name of blanks counts as no name.
  form.edName->setText(QStringLiteral("   "));
  form.btnSaveOrgClick();
  shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Cannot Save");
  // A single problem gives the text alone, with no line break.
  EXPECT_EQ(shown[0].Text, kNoNameText);
  EXPECT_FALSE(FileExists(Organizations() + "NEW.txt"));
  form.edName->setText(QStringLiteral("New League"));
  form.btnSaveOrgClick();
  EXPECT_EQ(TakeMessages().at(0).Caption, "Saved");
}

// A ";" in the name would become a "," in every fight history the simulator writes, which then
// no longer name the organization: the save is refused, saying so, and nothing is written. A hype
// typed with a dot keeps its fraction.
TEST_F(KelmarkTest, ASemicolonInTheNameIsRefusedAndAHypeTakesADot) {
  TForm1& form = Start();
  // Referees, acronym and a name are all given, so the semicolon is the only reason left to
  // refuse.
  form.Organization->Referees = {"The Referee"};
  form.edAcronym->setText(QStringLiteral("NEW"));
  form.edName->setText(QStringLiteral("Fight; League"));
  form.btnSaveOrgClick();
  auto shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Cannot Save");
  EXPECT_EQ(shown[0].Text, kSemicolonInNameText);
  EXPECT_FALSE(FileExists(Organizations() + "NEW.txt"));

  form.edName->setText(QStringLiteral("Fight League"));
  // Real key events go through the spin's text parsing, which setValue would skip. Digits map to
  // Key_0 plus the digit and the dot to Key_Period.
  QDoubleSpinBox* spin = form.seHypeEurope;
  spin->setFocus();
  spin->selectAll();
  for (const QChar c : QStringLiteral("62.5")) {
    QKeyEvent key(QEvent::KeyPress, c == '.' ? Qt::Key_Period : Qt::Key_0 + (c.unicode() - '0'),
                  Qt::NoModifier, QString(c));
    QApplication::sendEvent(spin, &key);
  }
  // Return commits the typed text to the spin's value.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(spin, &enter);
  // Shown with the decimal comma, two decimals and the percent suffix, while the dot was accepted
  // as typed.
  EXPECT_EQ(spin->text(), "62,50 %");
  EXPECT_DOUBLE_EQ(form.Organization->RegionHype[3], 62.5);
  form.btnSaveOrgClick();
  EXPECT_EQ(TakeMessages().at(0).Caption, "Saved");
  TOrganization saved;
  saved.Load(Organizations(), "NEW");
  EXPECT_EQ(saved.Name, "Fight League");
  EXPECT_DOUBLE_EQ(saved.RegionHype[3], 62.5);
}

// The hype spins write reals with the decimal comma, as the rest of the suite does; the roster
// grid carries its two bands.
TEST_F(KelmarkTest, HypeSpinsShowDecimalCommasAndTheRosterGridItsBands) {
  TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  // Every hype spin shows a comma and no dot for MFL's loaded values.
  for (QDoubleSpinBox* spin : {form.seHypeNAmerica, form.seHypeSAmerica, form.seHypeEurope,
                               form.seHypeAsia, form.seHypeJapan, form.seHypeAustralia}) {
    EXPECT_TRUE(spin->text().contains(',')) << spin->text().toStdString();
    EXPECT_FALSE(spin->text().contains('.')) << spin->text().toStdString();
  }
  form.seHypeEurope->setValue(82.0);
  EXPECT_EQ(form.seHypeEurope->text(), "82,00 %");
  // cxMainTableBands is the header above the roster grid; its model holds one column per band.
  ASSERT_NE(form.cxMainTableBands, nullptr);
  QAbstractItemModel* bands = form.cxMainTableBands->model();
  ASSERT_EQ(bands->columnCount(), 2);
  EXPECT_EQ(bands->headerData(0, Qt::Horizontal).toString(), "Fighter");
  EXPECT_EQ(bands->headerData(1, Qt::Horizontal).toString(), "Org related");
  // One class is loaded so the grid has rows and columns before widths are measured.
  form.ClassBoxes[2]->setChecked(true);
  form.btLoadFightersClick();
  // The window is shown and events processed so the header lays out real section sizes; hidden,
  // they would not be final.
  form.resize(900, 680);
  form.show();
  QApplication::processEvents();
  // The second band must be exactly as wide as column 4, while the first band spans the remaining,
  // wider columns.
  const int contract = form.cxMainTable->horizontalHeader()->sectionSize(4);
  EXPECT_EQ(form.cxMainTableBands->BandWidth(1), contract);
  EXPECT_GT(form.cxMainTableBands->BandWidth(0), contract);
}

TEST_F(KelmarkTest, ASaveThatFailsIsReportedWithTheFile) {
  TForm1& form = Start();
  // The acronym's slash turns the file name into a path through a subfolder A. The save is
  // expected to fail there, and the message names that full path.
  form.edAcronym->setText(QStringLiteral("A/B"));
  form.edName->setText(QStringLiteral("Slash League"));
  form.Organization->Referees = {"The Referee"};
  form.btnSaveOrgClick();
  const auto shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Error");
  EXPECT_EQ(shown[0].Text.rfind("Could not save " + Organizations() + "A/B.txt. ", 0), 0u)
      << shown[0].Text;
}

// From nothing to a complete organization the model reads back.
TEST_F(KelmarkTest, ANewOrganizationWithRostersChampionsAndReferees) {
  TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  // Nothing was edited after the load, so no question is asked and the new organization replaces
  // MFL straight away.
  form.btNewOrgClick();
  EXPECT_EQ(form.edName->text(), "");
  EXPECT_TRUE(form.imLogo->pixmap().isNull());
  form.edName->setText(QStringLiteral("Test Fighting Union"));
  form.edAcronym->setText(QStringLiteral("TFU"));
  form.edPresident->setText(QStringLiteral("Pres Ident"));
  form.seHypeEurope->setValue(66.25);

  // Classes 0 and 7, with 18 fighters each, give 36 rows.
  TickClasses(form, {0, 7});
  form.btLoadFightersClick();
  ASSERT_EQ(form.RosterModel->rowCount(), 36);  // 18 fighters a class
  EXPECT_FALSE(Ticked(form, "Toby Cartwright"));
  SetTick(form, "Toby Cartwright", true);
  SetTick(form, "Jordan Mabry", true);
  // Applies the ticks to the held organization only. The message kind is a warning, as nothing has
  // been written to disk yet.
  form.btSaveListClick();
  auto shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Saved");
  EXPECT_EQ(shown[0].Text, "Fighters list applied to the organization. ");
  EXPECT_EQ(shown[0].Kind, TmessageWindow::mkWarning);
  EXPECT_EQ(form.Organization->FighterCount(), 2);

  // The champions dialog is driven directly: kind 1 is the main list here, and 2 is the kickboxing
  // list, as the ChampionsDialog test shows.
  kelmark::TfChampions& champions = *form.fChampions;
  champions.ChampionsKind = 1;
  champions.Organization = form.Organization;
  champions.FormShow();
  EXPECT_EQ(champions.Combos[0]->count(), 2);  // the BW roster is offered
  champions.Combos[0]->setEditText(QStringLiteral("Toby Cartwright"));
  // A name on no roster is still accepted and stored, as the check on Champions below shows.
  champions.Combos[7]->setEditText(QStringLiteral("Nobody On A Roster"));
  champions.btOkClick();

  // "Save referees" stays disabled until "Load referees" fills the grid.
  EXPECT_FALSE(form.btSaveRefs->isEnabled());
  form.btLoadRefClick();
  ASSERT_TRUE(form.btSaveRefs->isEnabled());
  // All 14 referee files of the copied root are listed.
  ASSERT_EQ(form.cxRefTable->rowCount(), 14);
  SetRefereeTick(form, "Sandra Quell", true);
  SetRefereeTick(form, "Colm Devereux", true);
  form.btSaveRefsClick();
  shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "Referees list applied to the organization. ");

  form.btnSaveOrgClick();
  shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Saved");

  // A fresh load from disk must match the window's model line for line.
  const POrganization read = LoadOrganizationFile(Organizations() + "TFU.txt");
  EXPECT_EQ(read->ToLines(), form.Organization->ToLines());
  EXPECT_EQ(read->Name, "Test Fighting Union");
  EXPECT_DOUBLE_EQ(read->RegionHype[3], 66.25);
  // Stored in this order, not in the order ticked: Toby was ticked first.
  EXPECT_EQ(read->Rosters[0], (TStrings{"Jordan Mabry", "Toby Cartwright"}));
  EXPECT_TRUE(read->Rosters[7].empty());
  // Eight entries, with the classes that have no champion left blank.
  EXPECT_EQ(read->Champions,
            (TStrings{"Toby Cartwright", "", "", "", "", "", "", "Nobody On A Roster"}));
  // Again listed in this order, although Sandra was ticked first.
  EXPECT_EQ(read->Referees, (TStrings{"Colm Devereux", "Sandra Quell"}));
  // MFL's files are untouched.
  EXPECT_EQ(LoadOrganizationFile(Organizations() + "MFL.txt")->Referees.size(), 6u);
}

// A new organization given the acronym of one saved already asks before replacing its file set:
// Enter and Cancel write nothing of it, Replace writes. The organization loaded and saved again
// under its own acronym asks nothing.
TEST_F(KelmarkTest, ANewOrganizationUnderAnExistingAcronymAsksBeforeReplacingIt) {
  TForm1& form = Start();
  std::vector<std::string> before;
  for (const std::string& file : SetFiles("MFL"))
    before.push_back(ReadBytes(Organizations() + file));
  form.btNewOrgClick();
  form.edName->setText(QStringLiteral("Test League"));
  form.edAcronym->setText(QStringLiteral("MFL"));
  // A referee and a name are given so the only thing left to ask about is the existing set.
  form.Organization->Referees = {"Colm Devereux"};
  // The answer variable lets each step pick its reply; mrNo is what Enter and Cancel give.
  int answer = TmessageWindow::mrNo;
  TmessageWindow::SetAnswerHook([&](const QString& caption, const QString& text, int kind) {
    messages.push_back({FromQString(caption), FromQString(text), kind});
    return answer;
  });
  form.btnSaveOrgClick();
  auto shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Replace organization");
  // No is the default button, so pressing Enter keeps MFL's set.
  EXPECT_EQ(TmessageWindow::LastDefaultAnswer(), TmessageWindow::mrNo);
  EXPECT_EQ(TmessageWindow::LastAnswers(), (QStringList{"Replace", "Cancel"}));
  for (const std::string& file : SetFiles("MFL"))
    EXPECT_NE(shown[0].Text.find(Organizations() + file), std::string::npos) << file;
  const std::vector<std::string> files = SetFiles("MFL");
  for (size_t k = 0; k < files.size(); ++k)
    EXPECT_EQ(ReadBytes(Organizations() + files[k]), before[k]) << files[k];

  // mrOK stands for the Replace button.
  answer = TmessageWindow::mrOK;
  form.btnSaveOrgClick();
  shown = TakeMessages();
  // Two messages: the question, then "Saved".
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].Caption, "Saved");
  EXPECT_EQ(LoadOrganizationFile(Organizations() + "MFL.txt")->Name, "Test League");
  // After the replace, the set is this organization's own, so no question is asked.
  form.btnSaveOrgClick();  // its own set now
  shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Saved");

  // Loaded and saved under its own acronym: no question; under another existing one: asked.
  form.loadOrganizationFromParam(Organizations() + "KCS.txt");
  form.btnSaveOrgClick();
  shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Saved");
  // Saving KCS under RCC, another existing set, must ask again.
  form.edAcronym->setText(QStringLiteral("RCC"));
  answer = TmessageWindow::mrNo;
  form.btnSaveOrgClick();
  shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Replace organization");
}

// Closing, "New Organization" and "Load Organization" ask before dropping unsaved edits (of a
// field, a referee tick or a champion); Enter (the default) keeps them; nothing edited, nothing
// is asked.
TEST_F(KelmarkTest, UnsavedEditsAreNotDroppedWithoutAQuestion) {
  // Each case makes one kind of edit that must mark the form as modified.
  struct Case {
    const char* what;
    std::function<void(TForm1&)> edit;
  };
  const Case edits[] = {
      {"a field", [](TForm1& f) { f.edHeadquarters->setText(QStringLiteral("Elsewhere")); }},
      {"a referee tick",
       [](TForm1& f) {
         f.btLoadRefClick();
         SetRefereeTick(f, "Keiko Tamura", !f.IsOrganizationReferee("Keiko Tamura"));
       }},
      {"a champion",
       [](TForm1& f) {
         // The edit is queued on a zero timer before the click, so it runs from the event loop the
         // click enters while the dialog is showing.
         QTimer::singleShot(0, f.fChampions, [&f] {
           f.fChampions->Combos[0]->setEditText(QStringLiteral("Someone Else"));
           f.fChampions->btOkClick();
         });
         f.btSetChampionsClick();
       }},
  };
  // Each command is tried twice per edit: refused, then accepted.
  struct Command {
    const char* what;
    std::function<bool(TForm1&)> run;  // false when the organization stayed
  };
  const Command commands[] = {
      {"close", [](TForm1& f) { return f.close(); }},
      {"New Organization",
       [](TForm1& f) {
         f.btNewOrgClick();
         // An empty name field means the new organization replaced MFL.
         return f.edName->text().isEmpty();
       }},
      {"Load Organization",
       [](TForm1& f) {
         const POrganization before = f.Organization;
         f.btnLoadOrgClick();
         // A different pointer means KCS was loaded over MFL.
         return f.Organization != before;
       }},
  };
  int answer = TmessageWindow::mrNo;
  TmessageWindow::SetAnswerHook([&](const QString& caption, const QString& text, int kind) {
    messages.push_back({FromQString(caption), FromQString(text), kind});
    return answer;
  });
  // Three commands by three edits make nine runs. Start builds a fresh window each time, and the
  // fixture's unique_ptr drops the previous one.
  for (const Command& command : commands) {
    for (const Case& edit : edits) {
      SCOPED_TRACE(std::string(command.what) + ", " + edit.what);
      TForm1& form = Start();
      form.ChooseFile = [&](QWidget*, const QString&, const QString&, const QString&) {
        return QString::fromStdString(Organizations() + "KCS.txt");
      };
      form.loadOrganizationFromParam(Organizations() + "MFL.txt");
      EXPECT_FALSE(form.Modified);
      edit.edit(form);
      EXPECT_TRUE(form.Modified);
      // The No answer keeps the edits, so the command must leave the organization as it is.
      answer = TmessageWindow::mrNo;
      EXPECT_FALSE(command.run(form));
      auto shown = TakeMessages();
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].Caption, "Unsaved changes");
      EXPECT_EQ(shown[0].Text,
                "The organization \"Meridian Fighting League\" has changes that are not saved. "
                "Discard them?");
      EXPECT_EQ(TmessageWindow::LastDefaultAnswer(), TmessageWindow::mrNo);
      // OK discards the edits: the command goes through, after exactly one question.
      answer = TmessageWindow::mrOK;
      EXPECT_TRUE(command.run(form));
      EXPECT_EQ(TakeMessages().size(), 1u);
      // Nothing edited since: no question.
      if (std::string(command.what) != "close") {
        EXPECT_TRUE(command.run(form));
        EXPECT_TRUE(TakeMessages().empty());
      }
    }
  }
}

// "Save Organization" writes the referee list "Save referees" applied: a tick not applied yet is
// not in the files, and the "Saved" message says so rather than report it saved.
TEST_F(KelmarkTest, ARefereeTickNotAppliedIsNotReportedSaved) {
  TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  form.btLoadRefClick();
  // The tick is flipped from whatever state it had, so it is a change either way.
  SetRefereeTick(form, "Keiko Tamura", !form.IsOrganizationReferee("Keiko Tamura"));
  form.btnSaveOrgClick();
  auto shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Saved");
  EXPECT_NE(shown[0].Text.find("The referee ticks are not saved"), std::string::npos)
      << shown[0].Text;
  EXPECT_TRUE(form.Modified);  // closing still asks
  // Applying the ticks and then saving gives two messages, and the second no longer warns.
  form.btSaveRefsClick();
  form.btnSaveOrgClick();
  shown = TakeMessages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].Text.find("not saved"), std::string::npos) << shown[1].Text;
  EXPECT_FALSE(form.Modified);
}

// One click on the box of a row not selected ticks it (the click is not spent on selecting).
TEST_F(KelmarkTest, TheFirstClickOnARefereesBoxTicksIt) {
  TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  // The window must be shown and events processed so the grid has a real viewport and geometry to
  // click in.
  form.show();
  form.activateWindow();
  form.btLoadRefClick();
  QApplication::processEvents();
  const int row = RefereeRow(form, "Keiko Tamura");
  // Row 0 is excluded because it may be current by default. The next line makes sure the row
  // clicked is not current.
  ASSERT_GT(row, 0);
  ASSERT_NE(form.cxRefGrid->currentIndex().row(), row);
  const bool before = form.cxRefTable->Rows()[static_cast<size_t>(row)].WorksForOrganization;
  const QModelIndex box = form.cxRefTable->index(row, TRefereeModel::colTick);
  form.cxRefGrid->scrollTo(box);
  // The check box's rect is worked out with the same style call a delegate uses, so the click
  // lands on the indicator and not elsewhere in the cell.
  QStyleOptionViewItem option;
  option.initFrom(form.cxRefGrid);
  option.rect = form.cxRefGrid->visualRect(box);
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  option.state |= QStyle::State_Enabled;
  const QPoint at =
      form.cxRefGrid->style()
          ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, form.cxRefGrid)
          .center();
  QWidget* viewport = form.cxRefGrid->viewport();
  const QPointF global = viewport->mapToGlobal(QPointF(at));
  // A press then a release with no buttons still held, sent straight to the viewport, which is
  // where item views take mouse events.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(viewport, &release);
  EXPECT_EQ(form.cxRefTable->Rows()[static_cast<size_t>(row)].WorksForOrganization, !before);
  form.hide();
}

TEST_F(KelmarkTest, TheRosterGridFollowsTheOrganization) {
  TForm1& form = Start();
  // Class 0 is ticked before the load, so btLoadFightersClick fills the grid with MFL's view of
  // that class.
  TickClasses(form, {0});
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  form.btLoadFightersClick();
  EXPECT_TRUE(Ticked(form, "Toby Cartwright"));  // MFL
  EXPECT_FALSE(Ticked(form, "Manop Phromma"));   // KCS

  // Loading KCS updates the ticks without pressing "Load fighters" again.
  form.loadOrganizationFromParam(Organizations() + "KCS.txt");
  EXPECT_FALSE(Ticked(form, "Toby Cartwright"));
  EXPECT_TRUE(Ticked(form, "Manop Phromma"));
  // "Save List" right after the change keeps KCS's BW roster as it is.
  const TStrings kcsBW = form.Organization->Rosters[0];
  // The grid's ticks match KCS's roster, so applying them right after the load changes nothing.
  form.btSaveListClick();
  EXPECT_EQ(form.Organization->Rosters[0], kcsBW);

  // The class stays loaded, giving 18 rows, none of them ticked for the empty organization.
  form.btNewOrgClick();
  EXPECT_FALSE(Ticked(form, "Manop Phromma"));
  EXPECT_EQ(form.RosterModel->rowCount(), 18);
}

TEST_F(KelmarkTest, RosterCommands) {
  TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "RCC.txt");
  // With no classes the grid is empty; applying it must not clear any roster and still gives one
  // message.
  TickClasses(form, {});
  form.btLoadFightersClick();
  EXPECT_EQ(form.RosterModel->rowCount(), 0);
  const auto rostersBefore = form.Organization->Rosters;
  form.btSaveListClick();
  EXPECT_EQ(TakeMessages().size(), 1u);
  EXPECT_EQ(form.Organization->Rosters, rostersBefore);

  // Only class 2 is in the grid, so only Rosters[2] can change.
  TickClasses(form, {2});
  form.btLoadFightersClick();
  form.btnSelectAllClick();
  form.btSaveListClick();
  EXPECT_EQ(form.Organization->Rosters[2].size(), 18u);
  EXPECT_EQ(form.Organization->Rosters[3], rostersBefore[3]);  // WW was not in the grid
  // Deselecting all and applying empties class 2 alone.
  form.brnDeselectAllClick();
  form.btSaveListClick();
  EXPECT_TRUE(form.Organization->Rosters[2].empty());
  EXPECT_EQ(form.Organization->Rosters[3], rostersBefore[3]);

  // The percent column sorts as numbers.
  form.cxMainTable->sortByColumn(TRosterModel::colPercent, Qt::DescendingOrder);
  const QAbstractItemModel* view = form.cxMainTable->model();
  // Starts above any percentage, so the first row always passes.
  double previous = 1e9;
  for (int r = 0; r < view->rowCount(); ++r) {
    // SortRole carries the number itself, so 9 sorts below 10 as a number would.
    const double value =
        view->index(r, TRosterModel::colPercent).data(TRosterModel::SortRole).toDouble();
    EXPECT_LE(value, previous);
    previous = value;
  }
}

TEST_F(KelmarkTest, ChampionsDialog) {
  TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  kelmark::TfChampions& dialog = *form.fChampions;
  dialog.ChampionsKind = 1;
  dialog.Organization = form.Organization;

  // Nothing completes a typed name to a roster name.
  for (QComboBox* combo : dialog.Combos) {
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->completer(), nullptr);
  }

  struct Case {
    TStrings list;
    std::vector<std::string> shown;
  };
  // Nine entries with a trailing blank are cut to eight, two are padded to eight, and none gives
  // eight blanks.
  const Case cases[] = {
      {{"A", "", "", "", "", "", "", "", ""}, {"A", "", "", "", "", "", "", ""}},
      {{"A", "B"}, {"A", "B", "", "", "", "", "", ""}},
      {{}, {"", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    // Stale texts from an earlier showing must not survive.
    for (QComboBox* combo : dialog.Combos)
      combo->setEditText(QStringLiteral("stale"));
    form.Organization->Champions = c.list;
    dialog.FormShow();
    for (size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_EQ(FromQString(dialog.Combos[i]->currentText()), c.shown[i]) << i;
    dialog.btOkClick();
    // Whatever the input, OK stores exactly eight entries.
    EXPECT_EQ(form.Organization->Champions,
              TStrings(c.shown.begin(), c.shown.end()));  // eight lines
  }

  form.Organization->Champions = {"A", "", "", "", "", "", "", ""};
  dialog.FormShow();
  // The clear button empties the first class's field.
  dialog.ClearButtons[0]->click();
  dialog.btOkClick();
  // An empty entry reads back through ChampionOf as "Vacant".
  EXPECT_EQ(form.Organization->ChampionOf(0), "Vacant");

  // The kickboxing list is a list of its own.
  dialog.ChampionsKind = 2;
  form.Organization->KBChampions = {"K"};
  dialog.FormShow();
  EXPECT_EQ(dialog.Combos[0]->currentText(), "K");
  dialog.btOkClick();
  // Padded to eight, like the main list.
  EXPECT_EQ(form.Organization->KBChampions.size(), 8u);
  // ChampionOf(0) is still "Vacant" although the kickboxing list holds "K", so ChampionOf reads
  // the main list here.
  EXPECT_EQ(form.Organization->ChampionOf(0), "Vacant");
}

TEST_F(KelmarkTest, RefereeGridTicksRenamesAndRatings) {
  TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  form.btLoadRefClick();
  const TRefereeRows& rows = form.cxRefTable->Rows();
  ASSERT_EQ(rows.size(), 14u);
  // Each row is ticked exactly when the referee is on the organization's list.
  for (const TRefereeRow& row : rows)
    EXPECT_EQ(row.WorksForOrganization, ListContains(row.Referee.Name, form.Organization->Referees))
        << row.Referee.Name;

  // Rename one and rate him through the card.
  const int row = RefereeRow(form, "Walter Pryce");
  // Making the row current ties the detail spins below to Walter Pryce's card.
  form.cxRefGrid->setCurrentIndex(form.cxRefTable->index(row, 0));
  form.cxRefTable->setData(form.cxRefTable->index(row, TRefereeModel::colName),
                           QStringLiteral("Walt Pryce"), Qt::EditRole);
  form.RefDetailSpins[4]->setValue(9);  // Strictness
  form.btSaveRefsClick();
  // The "applied" message is taken so it cannot spill into later checks.
  TakeMessages();

  TReferee renamed;
  renamed.LoadFromFile(Referees() + "Walt Pryce.txt");
  EXPECT_EQ(renamed.Strictness, 9);
  EXPECT_TRUE(FileExists(Referees() + "Walter Pryce.txt"));  // the old file stays
  EXPECT_TRUE(ListContains("Walt Pryce", form.Organization->Referees));
  EXPECT_FALSE(ListContains("Walter Pryce", form.Organization->Referees));

  // Another organization ticks its own referees in the same grid.
  form.loadOrganizationFromParam(Organizations() + "KCS.txt");
  for (const TRefereeRow& r : form.cxRefTable->Rows())
    EXPECT_EQ(r.WorksForOrganization, ListContains(r.Referee.Name, form.Organization->Referees))
        << r.Referee.Name;
}

// A referee file of two lines is skipped with a message naming it; the others load.
TEST_F(KelmarkTest, ABrokenRefereeFileIsSkippedWithAMessage) {
  WriteLines(Referees() + "Half Ref.txt", {"Half Ref", "5"});
  TForm1& form = Start();
  form.btLoadRefClick();
  const auto shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Load referees");
  EXPECT_NE(
      shown[0].Text.find("\"" + Referees() +
                         "Half Ref.txt\" ends after line 2; line 3 should hold a whole number."),
      std::string::npos)
      << shown[0].Text;
  // The broken file adds no row, so the count stays at the 14 shipped referees.
  EXPECT_EQ(form.cxRefTable->Rows().size(), 14u);
  // The button is still enabled, so the referees that did load can be saved.
  EXPECT_TRUE(form.btSaveRefs->isEnabled());
}

// A referee the organization lists whose file "Load referees" skipped stays on its list when
// "Save referees" writes it, and his file is left as it was.
TEST_F(KelmarkTest, SaveRefereesKeepsARefereeWhoseFileWasSkipped) {
  TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  const TStrings listed = form.Organization->Referees;
  ASSERT_TRUE(ListContains("Sandra Quell", listed));
  // Her file is broken after the load, so "Load referees" skips her.
  WriteLines(Referees() + "Sandra Quell.txt", {"Sandra Quell", "5"});
  form.btLoadRefClick();
  TakeMessages();
  // She has no row in the grid, so no tick can say whether she stays.
  ASSERT_EQ(RefereeRow(form, "Sandra Quell"), -1);
  form.btSaveRefsClick();
  TakeMessages();
  for (const std::string& name : listed)
    EXPECT_TRUE(ListContains(name, form.Organization->Referees)) << name;
  // Same size as before, so she is kept once and not added twice.
  EXPECT_EQ(form.Organization->Referees.size(), listed.size());
  EXPECT_EQ(ReadLines(Referees() + "Sandra Quell.txt"), (TStrings{"Sandra Quell", "5"}));
}

TEST_F(KelmarkTest, AnEmptyRefereeNameIsRefused) {
  TForm1& form = Start();
  form.btLoadRefClick();
  const int row = RefereeRow(form, "Sandra Quell");
  // The empty name is typed into the grid, as an edit in the name cell would be.
  form.cxRefTable->setData(form.cxRefTable->index(row, TRefereeModel::colName), QString(),
                           Qt::EditRole);
  // The error is thrown out of the handler rather than shown here; the fixture's message hook sees
  // nothing.
  EXPECT_THROW(form.btSaveRefsClick(), EFileError);  // the program's error box shows it
  EXPECT_FALSE(FileExists(Referees() + ".txt"));
}

TEST_F(KelmarkTest, RefereeEditor) {
  TForm1& form = Start();
  std::vector<std::pair<std::string, std::string>> shown;
  // The editor is given the referees folder, a callback that records its messages, and a callback
  // that builds its text through the main window's MessageText.
  kelmark::TfReferee editor(
      Referees(),
      [&](const QString& caption, const std::string& text, int) {
        shown.push_back({FromQString(caption), text});
      },
      [&](const std::string& folder) { return form.MessageText(13, "Referee", folder); });
  editor.FormShow();
  // Saving with an empty name is refused, and no ".txt" file is written.
  editor.btSaveClick();  // no name yet
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, "Cannot Save");
  EXPECT_FALSE(FileExists(Referees() + ".txt"));

  editor.edName->setText(QStringLiteral("Nora Vance"));
  // Only two ratings are set; the others keep their defaults, as TKOAwareness 5 shows below.
  editor.tbStricness->setValue(8);
  editor.tbStandUp->setValue(2);
  editor.edBeginQUote->setText(QStringLiteral("Protect yourselves at all times"));
  editor.btSaveClick();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].first, "Saved");
  // The message names the folder, not the file.
  EXPECT_EQ(shown[1].second, "Referee saved in " + Referees());
  TReferee saved;
  saved.LoadFromFile(Referees() + "Nora Vance.txt");
  EXPECT_EQ(saved.Strictness, 8);
  EXPECT_EQ(saved.StandUpTendency, 2);
  EXPECT_EQ(saved.TKOAwareness, 5);
  EXPECT_EQ(saved.BeginQuote, "Protect yourselves at all times");
}

// "Create new referee" under the name of a referee on file asks before replacing his ratings and
// quote; Enter and Cancel write nothing and leave the editor open.
TEST_F(KelmarkTest, ANewRefereeUnderAnExistingNameAsksFirst) {
  TForm1& form = Start();
  const std::string file = Referees() + "Colm Devereux.txt";
  // The file's bytes before saving, to prove that a refused save writes nothing.
  const std::string before = ReadBytes(file);
  int answer = TmessageWindow::mrNo;
  TmessageWindow::SetAnswerHook([&](const QString& caption, const QString& text, int kind) {
    messages.push_back({FromQString(caption), FromQString(text), kind});
    return answer;
  });
  std::vector<std::string> shown;
  kelmark::TfReferee editor(
      Referees(),
      [&](const QString& caption, const std::string&, int) {
        shown.push_back(FromQString(caption));
      },
      [&](const std::string& folder) { return form.MessageText(13, "Referee", folder); });
  editor.FormShow();
  editor.edName->setText(QStringLiteral("Colm Devereux"));
  editor.btSaveClick();
  auto asked = TakeMessages();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Caption, "Replace referee");
  EXPECT_NE(asked[0].Text.find(file), std::string::npos);
  EXPECT_EQ(TmessageWindow::LastDefaultAnswer(), TmessageWindow::mrNo);
  // The editor's own message callback got nothing: no "Saved" was reported.
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(ReadBytes(file), before);
  // The dialog was not accepted, so it stays open for another try.
  EXPECT_NE(editor.result(), QDialog::Accepted);

  // OK stands for the Replace answer.
  answer = TmessageWindow::mrOK;
  editor.btSaveClick();
  EXPECT_EQ(TakeMessages().size(), 1u);
  EXPECT_EQ(shown, (std::vector<std::string>{"Saved"}));
  EXPECT_NE(ReadBytes(file), before);
}

TEST_F(KelmarkTest, LoadLogo) {
  TForm1& form = Start();
  form.ChooseFile = [&](QWidget*, const QString&, const QString&, const QString&) {
    return QString::fromStdString(Organizations() + "Logos/RCC.jpg");
  };
  // With no acronym there is no file name for the logo, so no file is chosen or copied.
  form.TeButton5Click();  // no acronym yet
  auto shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "Type the organization's acronym before choosing its logo.");

  form.edAcronym->setText(QStringLiteral("ABC"));
  form.TeButton5Click();
  EXPECT_TRUE(TakeMessages().empty());
  // The picture is copied under the acronym's name, byte for byte.
  EXPECT_EQ(ReadBytes(Organizations() + "Logos/ABC.jpg"),
            ReadBytes(Organizations() + "Logos/RCC.jpg"));
  EXPECT_FALSE(form.imLogo->pixmap().isNull());

  // A file that is no picture is copied, then reported.
  WriteBytes(Path("broken.jpg"), "not a picture");
  // The copy is made first; the logo is then loaded from the copy, and that load fails.
  form.CopyLogoFrom(Path("broken.jpg"));
  shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text.rfind("Could not load " + Organizations() + "Logos/ABC.jpg. ", 0), 0u)
      << shown[0].Text;
}

TEST_F(KelmarkTest, LogFileAndErrorHandler) {
  TForm1& form = Start();
  // The second click finds the log already written, and the check below shows that only one file
  // exists.
  form.btCreateLogClick();
  form.btCreateLogClick();
  const std::vector<std::string> logs = ListFolder(Path("Log/"), "txt");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].rfind("log-Kelmark", 0), 0u);
  // The file holds exactly the window's LogLines.
  EXPECT_EQ(ReadLines(Path("Log/") + logs[0]), form.LogLines.LogLines);

  // The window's exception handler shows the text in an error box and writes it to the log.
  form.ApplicationEvents1Exception(QStringLiteral("Something broke"));
  const auto shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Error");
  EXPECT_EQ(shown[0].Text, "Something broke");
  const TStrings saved = ReadLines(Path("Log/") + logs[0]);
  // The message line is bare; the message window then traces what it showed.
  EXPECT_NE(std::find(saved.begin(), saved.end(), "Something broke"), saved.end());
}

TEST_F(KelmarkTest, AMissingCatalogueIsReportedAtStartAndTheWindowStillOpens) {
  // Without the message catalogue the window still starts, reports one error naming the file and
  // loads all 144 fighters.
  DeleteFileIfPresent(Path("Utils/Messages.txt"));
  TForm1& form = Start();
  const auto shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Error");
  EXPECT_NE(shown[0].Text.find("Messages.txt"), std::string::npos);
  EXPECT_EQ(form.FighterLists->FighterCount(), 144);
}

}  // namespace
}  // namespace zvk::test
