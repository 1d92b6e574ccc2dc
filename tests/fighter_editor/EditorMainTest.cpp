#include "EditorMain.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <filesystem>
#include <functional>

#include "BioPage.h"
#include "EditorRoot.h"
#include "EnterOnMessages.h"
#include "LineEdits.h"
#include "MessageWindow.h"
#include "Paths.h"
#include "RandomSource.h"
#include "RecordGridModel.h"
#include "RecordHistory.h"
#include "RecordPage.h"
#include "StatsPage.h"
#include "StrategiesPage.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk::rostel {
namespace {

namespace fs = std::filesystem;

using test::EditorRoot;

// Every message the window shows, answered with "OK" unless the test says otherwise.
struct Messages {
  struct Shown {
    QString title, text;
    int kind;
  };
  std::vector<Shown> shown;
  int answer = TmessageWindow::mrOK;
  Messages() {
    TmessageWindow::SetAnswerHook([this](const QString& title, const QString& text, int kind) {
      shown.push_back({title, text, kind});
      return answer;
    });
  }
  ~Messages() { TmessageWindow::SetAnswerHook({}); }
  QStringList Titles() const {
    QStringList t;
    for (const Shown& s : shown)
      t << s.title;
    return t;
  }
};

const std::string kLoaded = "Fighters/LW/Colm Hennessy.txt";

template <typename T>
T* Child(TForm1& form, const char* name) {
  T* w = form.findChild<T*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Fills the form through its controls into a fighter that may be saved.
void FillCompleteFighter(TForm1& form) {
  form.Bio->edName->setText("Test Fighter");
  form.Bio->edNickName->setText("Tester");
  for (QDoubleSpinBox* spin : form.Stats->AttributeSpins)
    spin->setValue(12.25);
  form.btAutoStratsClick();
  form.Bio->cbCareerStatus->setCurrentIndex(1);
}

TEST(EditorStartUp, NoArgumentGivesTheClearedForm) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form.windowTitle(), "Rostel");
  EXPECT_EQ(form.Bio->edName->text(), "");
  EXPECT_EQ(form.Bio->spHeightFeet->value(), 6);
  EXPECT_EQ(form.Bio->spHeightInches->value(), 0);
  EXPECT_EQ(form.Bio->spWeight->value(), 180);
  EXPECT_EQ(form.Bio->spBirthYear->value(), 1985);
  EXPECT_EQ(form.Bio->lbCm->text(), "182,88 cm");
  EXPECT_EQ(form.Bio->lbKg->text(), "81,65 Kg");
  EXPECT_EQ(form.Bio->cbWeights->currentIndex(), 4);
  EXPECT_EQ(form.CurrentFighter.FightingStyle, 2);
  EXPECT_EQ(form.CurrentFighter.InjuryRes, 1);
  EXPECT_GT(form.Bio->cbTeam->count(), 0);
  EXPECT_EQ(form.TePageControl1->tabText(2), "Fighter Record");
}

// An unquoted path with a blank arrives as two arguments; they are joined back.
TEST(EditorStartUp, LoadsTheFileOnTheCommandLine) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  const QString path = QString::fromStdString(root.Path(kLoaded));
  form.StartWithArguments(path.split(' '));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form.Bio->edName->text(), "Colm Hennessy");
  EXPECT_EQ(form.Bio->edNickName->text(), "Spindle");
  EXPECT_EQ(form.Bio->cbWeights->currentIndex(), 2);
  EXPECT_EQ(form.LoadedFileName, "Colm Hennessy.txt");
  TFighter expected;
  expected.LoadFromFile(root.Path(kLoaded), root.Path("Records/"));
  EXPECT_EQ(form.Record->RecordModel->rowCount(), expected.History.Count());
  EXPECT_GT(expected.History.Count(), 0);
}

TEST(EditorStartUp, AMissingCommandLineFileIsNamed) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  const std::string path = root.Path("Fighters/LW/Nobody Here.txt");
  form.StartWithArguments({QString::fromStdString(path)});
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Error");
  EXPECT_TRUE(messages.shown[0].text.contains(QString::fromStdString(path)));
  EXPECT_EQ(form.Bio->edName->text(), "");
  EXPECT_TRUE(form.LoadedFileName.empty());
}

// A folder, a pipe or a link that leads round in a loop under a fighter file's name: the message
// names the path and says what is there, not "File not found.".
TEST(EditorLoad, AFolderAPipeOrALinkLoopIsSaidForWhatItIs) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  const std::string folder = root.Path("Import/A Folder.txt");
  const std::string pipe = root.Path("Import/A Pipe.txt");
  const std::string loop = root.Path("Import/A Loop.txt");
  fs::create_directories(folder);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  fs::create_symlink(loop, loop);
  const std::pair<std::string, QString> cases[] = {
      {folder, "It is a folder, not a file."},
      {pipe, "It is a named pipe, not a file."},
      {loop, "It is a link that leads round in a loop."},
      {root.Path("Import/Nobody.txt"), "File not found."}};
  for (const auto& [path, said] : cases) {
    messages.shown.clear();
    form.loadFighterFromParam(path);
    ASSERT_EQ(messages.shown.size(), 1u) << path;
    EXPECT_EQ(messages.shown[0].title, "Error");
    EXPECT_TRUE(messages.shown[0].text.contains(QString::fromStdString(path))) << path;
    EXPECT_TRUE(messages.shown[0].text.contains(said)) << messages.shown[0].text.toStdString();
    EXPECT_EQ(form.Bio->edName->text(), "");
  }
}

// A bad line in Preferences.txt is reported, naming the file and the line, and start-up goes on.
TEST(EditorStartUp, APreferencesErrorIsReportedAndStartUpFinishes) {
  EditorRoot root;
  test::SetLine(root.Path("Utils/Preferences.txt"), 12, "maybe");
  Messages messages;
  TForm1 form(root.dir.Folder());
  ASSERT_EQ(messages.Titles(), QStringList{"Error"});
  EXPECT_TRUE(messages.shown[0].text.contains(
      "Preferences.txt\", line 13 should hold True or False, not 'maybe'."));
  EXPECT_EQ(form.Bio->cbWeights->count(), 8);
  EXPECT_GT(form.Strategies->StyleCombos[slFancyPunches]->count(), 0);
  EXPECT_GT(form.Bio->cbCountry->count(), 0);
  EXPECT_EQ(form.Bio->cbCareerStatus->currentIndex(), 2);
  EXPECT_EQ(form.Stats->lbMean->text(), "5,00 %");
}

// A broken line of a fighter file or of an older-layout file is named with its file and line.
TEST(EditorLoad, ReadErrorsNameTheFileAndTheLine) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  test::SetLine(root.Path(kLoaded), 9, "abc");
  form.loadFighterFromParam(root.Path(kLoaded));
  WriteLines(root.Path("Import/Empty.txt"), {});
  form.loadFighterFromParam(root.Path("Import/Empty.txt"));
  TStrings old = ReadLines(std::string(ZVK_FIXTURES) + "/old-layout/Old Timer.txt");
  old[2] = "abc";
  WriteLines(root.Path("Import/Old.txt"), old);
  form.ChooseFighterFile = [&] { return QString::fromStdString(root.Path("Import/Old.txt")); };
  form.btLoadOldFighterClick();
  ASSERT_EQ(messages.Titles(), (QStringList{"Error", "Error", "Error"}));
  // Each names its file once, the line, and what the line should hold.
  const struct {
    std::string file;
    const char* says;
  } expected[] = {
      {kLoaded, "Line 10 should hold a number (with a decimal comma, as 12,5), not 'abc'."},
      {"Import/Empty.txt", "It is empty; line 1 should hold a whole number."},
      {"Import/Old.txt", "Line 3 should hold a number (with a decimal comma, as 12,5), not 'abc'."},
  };
  for (size_t i = 0; i < 3; ++i) {
    const QString text = messages.shown[i].text;
    const QString file = QString::fromStdString(ShownPath(root.Path(expected[i].file)));
    EXPECT_EQ(text, "Could not load " + file + ". " + expected[i].says);
    EXPECT_EQ(text.count(file), 1);
  }
}

TEST(EditorLoad, LoadFighterReadsTheChosenFileAndCancelClears) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  form.ChooseFighterFile = [&] { return QString::fromStdString(root.Path(kLoaded)); };
  form.btLoadFighterClick();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form.Bio->edName->text(), "Colm Hennessy");
  EXPECT_GT(form.Record->RecordModel->rowCount(), 0);
  form.ChooseFighterFile = [] { return QString(); };
  form.btLoadFighterClick();
  EXPECT_EQ(form.Bio->edName->text(), "");
  EXPECT_EQ(form.Record->RecordModel->rowCount(), 0);
  EXPECT_TRUE(form.LoadedFileName.empty());
}

// Every command that puts another fighter in the form asks before dropping unsaved edits; Enter
// (the default) and Cancel keep them, Discard goes on. Nothing edited, nothing is asked.
TEST(EditorUnsaved, CommandsThatDropTheFormAskFirst) {
  struct Case {
    const char* what;
    std::function<bool(TForm1&)> run;  // false when the form stayed (the window did not close)
  };
  const Case cases[] = {
      {"Close", [](TForm1& f) { return f.close(); }},
      {"Clear all",
       [](TForm1& f) {
         f.btClear->click();
         return f.Bio->edName->text().isEmpty();
       }},
      {"Create Random",
       [](TForm1& f) {
         f.btRandomFighterClick();
         return f.Bio->edName->text() != "Colm Edited";
       }},
      {"Load Fighter",
       [](TForm1& f) {
         f.btLoadFighterClick();
         return f.Bio->edName->text() == "Colm Hennessy";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorRoot root;
    Messages messages;
    TForm1 form(root.dir.Folder());
    form.ChooseFighterFile = [&] { return QString::fromStdString(root.Path(kLoaded)); };
    form.loadFighterFromParam(root.Path(kLoaded));
    EXPECT_FALSE(form.Modified);
    EXPECT_TRUE(c.run(form));  // nothing changed: no question
    EXPECT_TRUE(messages.shown.empty()) << messages.Titles().join(',').toStdString();

    form.loadFighterFromParam(root.Path(kLoaded));
    form.Bio->edName->setText("Colm Edited");
    messages.answer = TmessageWindow::mrNo;
    EXPECT_FALSE(c.run(form));
    ASSERT_EQ(messages.Titles(), QStringList{"Unsaved changes"});
    EXPECT_EQ(messages.shown[0].text,
              "The fighter \"Colm Edited\" has changes that are not saved. Discard them?");
    EXPECT_EQ(TmessageWindow::LastDefaultAnswer(), TmessageWindow::mrNo);
    EXPECT_EQ(TmessageWindow::LastAnswers(), (QStringList{"Discard", "Cancel"}));
    EXPECT_EQ(form.Bio->edName->text(), "Colm Edited");

    messages.answer = TmessageWindow::mrOK;
    EXPECT_TRUE(c.run(form));
    EXPECT_EQ(messages.shown.size(), 2u);
  }
}

// A grid edit counts as well, and a save clears the flag.
TEST(EditorUnsaved, AGridEditCountsAndASaveClearsIt) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  form.loadFighterFromParam(root.Path(kLoaded));
  form.Record->RecordModel->setData(form.Record->RecordModel->index(0, rcEvent), "Another Event",
                                    Qt::EditRole);
  EXPECT_TRUE(form.Modified);
  form.btSaveClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Saved"});
  EXPECT_FALSE(form.Modified);
  EXPECT_TRUE(form.close());
  EXPECT_EQ(messages.shown.size(), 1u);
}

// Another program changed the loaded fighter's file: Save says so before writing over it, Enter
// and Cancel write nothing, Replace writes; the next save asks nothing.
TEST(EditorSave, AChangeAnotherProgramMadeToTheLoadedFileIsNotWrittenOverUnasked) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  form.loadFighterFromParam(root.Path(kLoaded));
  TStrings lines = ReadLines(root.Path(kLoaded));
  lines[2] = "ShellNick";
  WriteLines(root.Path(kLoaded), lines);
  const std::string changed = ReadBytes(root.Path(kLoaded));

  messages.answer = TmessageWindow::mrNo;
  form.btSaveClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Changed by another program"});
  EXPECT_EQ(TmessageWindow::LastDefaultAnswer(), TmessageWindow::mrNo);
  EXPECT_EQ(TmessageWindow::LastAnswers(), (QStringList{"Replace", "Cancel"}));
  EXPECT_TRUE(messages.shown[0].text.contains(QString::fromStdString(root.Path(kLoaded))));
  EXPECT_EQ(ReadBytes(root.Path(kLoaded)), changed);

  messages.answer = TmessageWindow::mrOK;
  form.btSaveClick();
  EXPECT_EQ(messages.Titles(),
            (QStringList{"Changed by another program", "Changed by another program", "Saved"}));
  EXPECT_NE(ReadLines(root.Path(kLoaded))[2], "ShellNick");
  form.btSaveClick();
  EXPECT_EQ(messages.Titles().last(), "Saved");
  EXPECT_EQ(messages.shown.size(), 4u);
}

TEST(EditorSave, NewFighterIsWrittenIntoItsClassFolderAndReadsBack) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  FillCompleteFighter(form);
  form.Bio->spWeight->setValue(200);
  form.Bio->cbTeam->setCurrentText("Brand New Camp");
  form.btSaveClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Saved"});
  const std::string file = root.Path("Fighters/LHW/Test Fighter.txt");
  ASSERT_TRUE(FileExists(file));
  EXPECT_EQ(ReadBytes(file), JoinLines(form.CurrentFighter.ToLines()));
  TFighter back;
  back.LoadFromFile(file, root.Path("Records/"));
  EXPECT_EQ(back.ToLines(), form.CurrentFighter.ToLines());
  EXPECT_EQ(back.WeightClass, 5);
  EXPECT_EQ(back.Punches, 12.25);
  EXPECT_TRUE(FileExists(root.Path("Records/Test Fighter.txt")));
  EXPECT_EQ(ReadLines(root.Path("Teams/Brand New Camp.txt")).size(), 18u);
}

// The data root lies in a folder "Müller" and the fighter is "José Aldão": his files bear UTF-8
// names, the messages show the folder as it is named, and the file reopens from the dialog and
// from the command line.
TEST(EditorSave, AnAccentedFighterUnderAnAccentedRootSavesAndReopens) {
  EditorRoot root("M\xC3\xBCller");
  Messages messages;
  TForm1 form(root.folder);
  FillCompleteFighter(form);
  form.Bio->edName->setText(QStringLiteral("Jos\u00E9 Ald\u00E3o"));
  form.Bio->cbTeam->setCurrentText(QStringLiteral("Equipe S\u00E3o Paulo"));
  form.btSaveClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Saved"});
  EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("M\u00FCller")));
  const std::string file = root.Path("Fighters/MW/Jos\xC3\xA9 Ald\xC3\xA3o.txt");
  ASSERT_TRUE(FileExists(file));
  EXPECT_TRUE(FileExists(root.Path("Records/Jos\xC3\xA9 Ald\xC3\xA3o.txt")));
  EXPECT_TRUE(FileExists(root.Path("Teams/Equipe S\xC3\xA3o Paulo.txt")));
  const TStrings lines = ReadLines(file);
  EXPECT_EQ(lines[1], "Jos\xE9 Ald\xE3o");  // the record inside stays Windows-1252

  const QString path = QString::fromUtf8(file.c_str());
  TForm1 dialog(root.folder);
  dialog.ChooseFighterFile = [&] { return path; };
  dialog.btLoadFighterClick();
  EXPECT_EQ(dialog.Bio->edName->text(), QStringLiteral("Jos\u00E9 Ald\u00E3o"));
  EXPECT_EQ(dialog.CurrentFighter.ToLines(), form.CurrentFighter.ToLines());

  TForm1 argument(root.folder);
  argument.StartWithArguments(path.split(' '));
  EXPECT_EQ(argument.Bio->edName->text(), QStringLiteral("Jos\u00E9 Ald\u00E3o"));
  EXPECT_NE(argument.Bio->cbTeam->findText(QStringLiteral("Equipe S\u00E3o Paulo")), -1);
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(EditorSave, ALoadedFighterSavedUnchangedIsTheSameFile) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  const std::string before = ReadBytes(root.Path(kLoaded));
  const std::string history = ReadBytes(root.Path("Records/Colm Hennessy.txt"));
  form.loadFighterFromParam(root.Path(kLoaded));
  form.btSaveClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Saved"});
  EXPECT_EQ(ReadBytes(root.Path(kLoaded)), before);
  EXPECT_EQ(ReadBytes(root.Path("Records/Colm Hennessy.txt")), history);
}

// The simulator added a fight to the loaded fighter's history after Rostel2 read it: Save keeps it,
// and the record grid shows it.
TEST(EditorSave, SaveKeepsTheFightTheSimulatorAddedMeanwhile) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  form.loadFighterFromParam(root.Path(kLoaded));
  const int rows = form.Record->RecordModel->rowCount();
  TRecordHistory simulator;
  simulator.LoadFromFile(root.Path("Records/Colm Hennessy.txt"));
  simulator.Fights.push_back(simulator.Fights.back());
  simulator.Fights.back().Event = "Fought Today";
  simulator.SaveShared(root.Path("Records/Colm Hennessy.txt"), {});

  form.btSaveClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Saved"});
  TRecordHistory read;
  read.LoadFromFile(root.Path("Records/Colm Hennessy.txt"));
  ASSERT_EQ(read.Count(), rows + 1);
  EXPECT_EQ(read.Fights.back().Event, "Fought Today");
  EXPECT_EQ(form.Record->RecordModel->rowCount(), rows + 1);
}

// A fighter of the shipped world is not lost by saving another under his name: the save asks
// first, No touches nothing of his, Yes replaces his fighter file and history in one save.
TEST(EditorSave, SavingUnderAnotherFightersNameAsksFirst) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  const std::string before = ReadBytes(root.Path(kLoaded));
  const std::string history = ReadBytes(root.Path("Records/Colm Hennessy.txt"));
  FillCompleteFighter(form);
  form.Bio->edName->setText("Colm Hennessy");
  form.Bio->spWeight->setValue(200);  // another class than his
  messages.answer = TmessageWindow::mrNo;
  form.btSaveClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Replace fighter"});
  EXPECT_EQ(TmessageWindow::LastDefaultAnswer(), TmessageWindow::mrNo);  // Enter keeps him
  EXPECT_TRUE(messages.shown[0].text.contains("Fighters/LW/Colm Hennessy.txt"));
  EXPECT_TRUE(messages.shown[0].text.contains("Records/Colm Hennessy.txt"));
  EXPECT_EQ(ReadBytes(root.Path(kLoaded)), before);
  EXPECT_EQ(ReadBytes(root.Path("Records/Colm Hennessy.txt")), history);
  EXPECT_FALSE(FileExists(root.Path("Fighters/LHW/Colm Hennessy.txt")));

  messages.answer = TmessageWindow::mrOK;
  form.btSaveClick();
  EXPECT_EQ(messages.Titles(), (QStringList{"Replace fighter", "Replace fighter", "Saved"}));
  EXPECT_FALSE(FileExists(root.Path(kLoaded)));
  EXPECT_EQ(ReadLines(root.Path("Fighters/LHW/Colm Hennessy.txt")), form.CurrentFighter.ToLines());
  EXPECT_NE(ReadBytes(root.Path("Records/Colm Hennessy.txt")), history);

  // The loaded fighter saved again under his own name asks nothing.
  TForm1 again(root.dir.Folder());
  again.loadFighterFromParam(root.Path("Fighters/LHW/Colm Hennessy.txt"));
  again.Bio->cbWeights->setCurrentIndex(2);
  again.btSaveClick();
  EXPECT_EQ(messages.Titles().last(), "Saved");
  EXPECT_EQ(messages.shown.size(), 4u);
}

// A new fighter saved, edited and saved again while the window stays open: the files of the first
// save are his own, so no save asks "Replace fighter" about them (whose Enter would throw the edit
// away), every edit reaches the file, and a rename or another class leaves no file of him behind.
TEST(EditorSave, SavingAgainNeverAsksAboutTheFilesItJustWrote) {
  struct Case {
    const char* what;
    std::function<void(TForm1&)> edit;
    const char* finalFile;  // below Fighters/, the one file of the fighter left
  };
  const Case cases[] = {
      {"the nickname changed", [](TForm1& f) { f.Bio->edNickName->setText("Second Thought"); },
       "LHW/Random One.txt"},
      {"renamed",
       [](TForm1& f) {
         f.Bio->edName->setText("Random Two");
         f.Bio->edNickName->setText("Second Thought");
       },
       "LHW/Random Two.txt"},
      {"renamed and back",
       [](TForm1& f) {
         f.Bio->edName->setText("Random Two");
         f.btSaveClick();
         f.Bio->edName->setText("Random One");
         f.Bio->edNickName->setText("Second Thought");
       },
       "LHW/Random One.txt"},
      {"another class",
       [](TForm1& f) {
         f.Bio->cbWeights->setCurrentIndex(3);
         f.Bio->edNickName->setText("Second Thought");
       },
       "WW/Random One.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorRoot root;
    WriteLines(root.Path("Utils/Names/Names_Codes.txt"), {"AAA;Landia"});
    WriteLines(root.Path("Utils/Names/AAA_Names.txt"), {"random"});
    WriteLines(root.Path("Utils/Names/AAA_Surnames.txt"), {"one"});
    Messages messages;
    messages.answer = TmessageWindow::mrNo;  // what Enter answers on "Replace fighter"
    TForm1 form(root.dir.Folder());
    // Seeded: an unseeded draw now and then leaves a strategy group off 100, which the save
    // rightly refuses.
    TSeededRandom seeded(7);
    TRandomScope scope(seeded);
    form.GeneratorWeightClass = 5;
    form.GeneratorAbility = 3;
    form.btRandomFighterClick();
    ASSERT_EQ(form.CurrentFighter.Name, "Random One");
    ASSERT_FALSE(form.CurrentFighter.IsIncomplete());
    form.btSaveClick();
    c.edit(form);
    form.btSaveClick();
    for (const auto& shown : messages.shown)
      EXPECT_EQ(shown.title, "Saved") << shown.text.toStdString();
    const std::string file = root.Path(std::string("Fighters/") + c.finalFile);
    ASSERT_TRUE(FileExists(file));
    EXPECT_EQ(ReadLines(file)[2], "Second Thought");
    for (const char* other : {"LHW/Random One.txt", "LHW/Random Two.txt", "WW/Random One.txt"})
      if (std::string(other) != c.finalFile) {
        EXPECT_FALSE(FileExists(root.Path(std::string("Fighters/") + other))) << other;
      }
    // Another fighter's files are still asked about: a new fighter under the name.
    form.btRandomFighterClick();
    ASSERT_FALSE(form.CurrentFighter.IsIncomplete());
    form.Bio->edName->setText(QString::fromStdString(ReadLines(file)[1]));
    form.btSaveClick();
    EXPECT_EQ(messages.Titles().last(), "Replace fighter");
    EXPECT_EQ(ReadLines(file)[2], "Second Thought");
  }
}

// A fighter loaded from a folder outside the data root: saving writes him into his class folder
// and leaves the file he came from; the question before a save that replaces another fighter
// names every file the save writes and removes, and answers "Replace" or "Cancel".
TEST(EditorSave, AFileLoadedFromOutsideTheRootStaysWhereItWas) {
  EditorRoot root;
  Messages messages;
  test::TempDir outside;
  TForm1 form(root.dir.Folder());
  TStrings lines = ReadLines(root.Path(kLoaded));
  lines[1] = "Outside Man";
  const std::string source = outside.File("Downloads/Outside Man.txt");
  WriteLines(source, lines);
  const std::string sourceBytes = ReadBytes(source);
  form.loadFighterFromParam(source);
  form.btSaveClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Saved"});
  EXPECT_EQ(ReadBytes(source), sourceBytes);
  EXPECT_TRUE(FileExists(root.Path("Fighters/LW/Outside Man.txt")));

  // The same man under a shipped fighter's name, in another class: the question lists his files,
  // the files written and the files removed, and never the source.
  lines[1] = "Colm Hennessy";
  const std::string clash = outside.File("Downloads/Colm.txt");
  WriteLines(clash, lines);
  form.loadFighterFromParam(clash);
  form.Bio->cbWeights->setCurrentIndex(3);
  messages.answer = TmessageWindow::mrOK;
  form.btSaveClick();
  ASSERT_EQ(messages.Titles(), (QStringList{"Saved", "Replace fighter", "Saved"}));
  const QString question = messages.shown[1].text;
  for (const char* named : {"Fighters/LW/Colm Hennessy.txt", "Records/Colm Hennessy.txt",
                            "Fighters/WW/Colm Hennessy.txt", "and removes:"})
    EXPECT_TRUE(question.contains(named)) << named << "\n" << question.toStdString();
  EXPECT_FALSE(question.contains("Colm.txt")) << question.toStdString();
  EXPECT_TRUE(FileExists(clash));
  EXPECT_FALSE(FileExists(root.Path(kLoaded)));
  EXPECT_TRUE(FileExists(root.Path("Fighters/WW/Colm Hennessy.txt")));
}

// "Replace fighter" names its answers for what they do, and Enter keeps the other fighter.
TEST(EditorSave, TheReplaceQuestionAnswersReplaceOrCancel) {
  EditorRoot root;
  TForm1 form(root.dir.Folder());
  FillCompleteFighter(form);
  form.Bio->edName->setText("Colm Hennessy");
  form.Bio->spWeight->setValue(200);
  const std::string before = ReadBytes(root.Path(kLoaded));
  test::EnterOnMessages enter;
  form.btSaveClick();
  EXPECT_EQ(enter.Titles, QStringList{"Replace fighter"});
  EXPECT_EQ(enter.Answers, QStringList{"Replace/Cancel"});
  EXPECT_EQ(ReadBytes(root.Path(kLoaded)), before);
  EXPECT_FALSE(FileExists(root.Path("Fighters/LHW/Colm Hennessy.txt")));
}

// "Create Random" never draws a name that is taken: with one possible name, and that one a
// shipped fighter's, the new fighter gets a numeral and saves without touching him.
TEST(EditorRandom, CreateRandomNeverDrawsATakenName) {
  EditorRoot root;
  WriteLines(root.Path("Utils/Names/Names_Codes.txt"), {"AAA;Landia"});
  WriteLines(root.Path("Utils/Names/AAA_Names.txt"), {"colm"});
  WriteLines(root.Path("Utils/Names/AAA_Surnames.txt"), {"hennessy"});
  Messages messages;
  TForm1 form(root.dir.Folder());
  const std::string before = ReadBytes(root.Path(kLoaded));
  // Seeded: now and then an unseeded fighter's strategy shares round to a group of 98 or 102,
  // which the save rightly refuses (Auto Strats mends a total one off 100 only).
  TSeededRandom seeded(7);
  TRandomScope scope(seeded);
  form.btRandomFighterClick();
  EXPECT_EQ(form.Bio->edName->text(), "Colm Hennessy 2");
  form.btSaveClick();
  EXPECT_EQ(messages.Titles().last(), "Saved");
  EXPECT_EQ(ReadBytes(root.Path(kLoaded)), before);
}

// The form at start-up is the "Clear all" form, and a fighter saved from it holds no level -1.
TEST(EditorStartUp, TheStartUpFormIsTheClearedForm) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  std::vector<int> atStart;
  for (QComboBox* combo : form.findChildren<QComboBox*>())
    atStart.push_back(combo->currentIndex());
  EXPECT_EQ(form.Bio->cbCareerStatus->currentIndex(), 2);
  form.loadFighterFromParam(root.Path(kLoaded));
  form.btClearClick();
  std::vector<int> cleared;
  for (QComboBox* combo : form.findChildren<QComboBox*>())
    cleared.push_back(combo->currentIndex());
  EXPECT_EQ(atStart, cleared);

  TForm1 fresh(root.dir.Folder());
  FillCompleteFighter(fresh);
  fresh.Bio->cbCareerStatus->setCurrentIndex(2);
  fresh.btSaveClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Saved"});
  const TStrings lines = ReadLines(root.Path("Fighters/MW/Test Fighter.txt"));
  for (int line = 40; line <= 43; ++line)
    EXPECT_EQ(lines[line], "0") << line;
  EXPECT_EQ(lines[62], "2");
}

// The refusal names the first thing missing or wrong; a negative share is refused.
TEST(EditorSave, TheRefusalSaysWhatIsWrong) {
  struct Case {
    const char* what;
    std::function<void(TForm1&)> change;
    QString reason;
  } cases[] = {
      {"no nickname", [](TForm1& f) { f.Bio->edNickName->setText(""); },
       "The nickname is missing."},
      {"a negative share",
       [](TForm1& f) {
         f.findChild<QSpinBox*>("spPunching")->setValue(150);
         f.findChild<QSpinBox*>("spKicking")->setValue(-50);
         f.findChild<QSpinBox*>("spClinching")->setValue(0);
         f.findChild<QSpinBox*>("spTakedowns")->setValue(0);
       },
       "General Strategy: Kicking is -50 %; a share cannot be negative."},
      {"a group of 98",
       [](TForm1& f) {
         f.findChild<QSpinBox*>("spAvoidClinch")
             ->setValue(f.findChild<QSpinBox*>("spAvoidClinch")->value() - 2);
       },
       "Clinching totals 98 %; it must total 100 %."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorRoot root;
    Messages messages;
    TForm1 form(root.dir.Folder());
    FillCompleteFighter(form);
    c.change(form);
    form.btSaveClick();
    ASSERT_EQ(messages.Titles(), QStringList{"Error"});
    EXPECT_TRUE(messages.shown[0].text.endsWith(" " + c.reason))
        << messages.shown[0].text.toStdString();
    EXPECT_FALSE(FileExists(root.Path("Fighters/MW/Test Fighter.txt")));
  }
}

TEST(EditorSave, IncompleteFighterIsRefused) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  FillCompleteFighter(form);
  form.Bio->edNickName->setText("");
  form.btSaveClick();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Error");
  EXPECT_FALSE(FileExists(root.Path("Fighters/MW/Test Fighter.txt")));
}

TEST(EditorSave, AFailedSaveLeavesTheLoadedFile) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  const std::string before = ReadBytes(root.Path(kLoaded));
  form.loadFighterFromParam(root.Path(kLoaded));
  // The welterweight folder cannot be written: a file stands where it should be.
  fs::remove_all(root.Path("Fighters/WW"));
  WriteLines(root.Path("Fighters/WW"), {"not a folder"});
  form.Bio->cbWeights->setCurrentIndex(3);
  form.btSaveClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Error"});
  EXPECT_EQ(ReadBytes(root.Path(kLoaded)), before);
}

TEST(EditorSave, AMissingClassFolderLineStopsTheSave) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  WriteLines(root.Path("Utils/WeightClassPrefix.txt"), {"BW", "FW"});
  FillCompleteFighter(form);
  form.btSaveClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Error"});
  EXPECT_TRUE(messages.shown[0].text.contains("WeightClassPrefix.txt"));
  EXPECT_FALSE(FileExists(root.Path("Fighters/Test Fighter.txt")));
}

TEST(EditorWeight, ClassAndUnitLabels) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  form.Bio->spWeight->setValue(200);
  EXPECT_EQ(form.Bio->cbWeights->currentIndex(), 5);
  EXPECT_EQ(form.CurrentFighter.WeightClass, 5);
  EXPECT_EQ(form.Bio->lbKg->text(), "90,72 Kg");
  form.Bio->spWeight->setValue(180);
  form.Bio->cbWeights->setCurrentIndex(2);  // lighter: the weight comes down to the limit
  EXPECT_EQ(form.Bio->spWeight->value(), 155);
  EXPECT_EQ(form.CurrentFighter.Weight, 155);
  EXPECT_EQ(form.CurrentFighter.WeightClass, 2);
  form.Bio->cbWeights->setCurrentIndex(6);  // heavier: the weight stays
  EXPECT_EQ(form.Bio->spWeight->value(), 155);
  EXPECT_EQ(form.CurrentFighter.WeightClass, 6);
  form.Bio->spHeightFeet->setValue(5);
  form.Bio->spHeightInches->setValue(11);
  EXPECT_EQ(form.Bio->lbCm->text(), "180,34 cm");
}

TEST(EditorWeight, AboveEveryLimitIsTheHeaviestClassAndKeepsTheWeight) {
  EditorRoot root;
  WriteLines(root.Path("Utils/WeightClassBoundaries.txt"),
             {"135", "145", "155", "170", "185", "205", "265", "300"});
  Messages messages;
  TForm1 form(root.dir.Folder());
  form.Bio->spWeight->setValue(400);
  EXPECT_EQ(form.Bio->cbWeights->currentIndex(), 7);
  EXPECT_EQ(form.Bio->spWeight->value(), 400);
  EXPECT_EQ(form.CurrentFighter.Weight, 400);
}

TEST(EditorRatings, ColoursBarsAndPoints) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  const std::pair<double, QColor> colours[] = {{12.5, QColor(0, 0, 0)},
                                               {13.5, QColor(3, 107, 45)},
                                               {20.0, QColor(6, 185, 33)},
                                               {5.49, QColor(255, 0, 0)},
                                               {5.5, QColor(149, 0, 0)}};
  for (const auto& [value, colour] : colours)
    EXPECT_EQ(form.Stats->ChangeColor(value), colour) << value;
  EXPECT_EQ(form.Stats->lbSum->text(), "Fighter points: 18,0");
  EXPECT_EQ(form.Stats->lbMean->text(), "5,00 %");
  for (QDoubleSpinBox* spin : form.Stats->AttributeSpins)
    spin->setValue(20);
  EXPECT_EQ(form.Stats->lbMean->text(), "100,00 %");
  EXPECT_EQ(form.Stats->lbSum->text(), "Fighter points: 360,0");
  EXPECT_EQ(form.findChild<QLabel*>("lbGround")->text(), "100,00 %");
  form.Strategies->StrategySpins[0]->setValue(40);
  form.Strategies->StrategySpins[1]->setValue(30);
  form.Strategies->StrategySpins[2]->setValue(20);
  form.Strategies->StrategySpins[3]->setValue(5);
  EXPECT_EQ(form.Strategies->gpStriking->title(), "General Strategy 95 %");
  form.Strategies->StrategySpins[3]->setValue(10);
  EXPECT_EQ(form.Strategies->gpStriking->title(), "General Strategy 100 %");
}

TEST(EditorHistoryGrid, RowsThatDoNotReadStopTheSave) {
  struct Case {
    const char* what;
    int column;
    QString text;
    const char* title;
    const char* place;  // the end of the message: which row and column, and what is wrong
  };
  const Case cases[] = {
      {"empty new row", -1, {}, "Wrong record", ", column \"Opponent\": the cell is empty."},
      {"bad result", rcResult, "X", "Invalid record", "Row 1 (the fight against "},
      {"bad type", rcResultType, "DECISION", "Invalid record", ", column \"Result Type\"."},
      {"empty method", rcMethod, "", "Wrong record", ", column \"Method\": the cell is empty."},
      {"semicolon", rcOpponent, "A;B", "Wrong record",
       "Row 1, column \"Opponent\": a history cannot hold a \";\"."},
      {"round not a number", rcRound, "two", "Wrong record",
       ", column \"Round\": 'two' is not a whole number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorRoot root;
    Messages messages;
    TForm1 form(root.dir.Folder());
    form.loadFighterFromParam(root.Path(kLoaded));
    const std::string before = ReadBytes(root.Path("Records/Colm Hennessy.txt"));
    const int fights = form.CurrentFighter.History.Count();
    if (c.column < 0) {
      form.Record->btAddRecordClick();
    } else {
      form.Record->RecordModel->setData(form.Record->RecordModel->index(0, c.column), c.text,
                                        Qt::EditRole);
    }
    form.btSaveClick();
    ASSERT_EQ(messages.Titles(), QStringList{c.title});
    EXPECT_TRUE(messages.shown[0].text.contains(c.place)) << messages.shown[0].text.toStdString();
    if (c.column < 0) {
      EXPECT_TRUE(messages.shown[0].text.contains(
          QStringLiteral("Row %1,").arg(form.Record->RecordModel->rowCount())));
    }
    EXPECT_EQ(form.CurrentFighter.History.Count(), fights);  // the history stays whole
    EXPECT_EQ(ReadBytes(root.Path("Records/Colm Hennessy.txt")), before);
  }
}

void PressKey(QWidget* to, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(to, &release);
}

// The grid's keyboard: a number column takes no letter as it is typed; Tab from the last cell,
// while editing too, leaves the grid rather than wrapping round to the first fight; a new row's
// unticked boxes save as false.
TEST(EditorHistoryGrid, TypingAndTabKeepTheFightsWhole) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  form.loadFighterFromParam(root.Path(kLoaded));
  form.TePageControl1->setCurrentWidget(form.Record);
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  QTableView* view = form.Record->cxRecordTable;
  TRecordGridModel* model = form.Record->RecordModel;
  const QString firstOpponent =
      model->data(model->index(0, rcOpponent), Qt::DisplayRole).toString();

  const QModelIndex round = model->index(0, rcRound);
  view->setCurrentIndex(round);
  view->edit(round);
  auto* editor = view->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->clear();
  for (const char* typed : {"a", "b", "3", "c"})
    PressKey(editor, 0, QString::fromLatin1(typed));
  EXPECT_EQ(editor->text(), "3");
  PressKey(editor, Qt::Key_Return);
  EXPECT_EQ(model->data(round, Qt::DisplayRole).toString(), "3");

  const QModelIndex last = model->index(model->rowCount() - 1, RecordColumnCount - 1);
  view->setCurrentIndex(last);
  view->setFocus();
  PressKey(view, Qt::Key_Tab);
  EXPECT_FALSE(view->hasFocus());
  EXPECT_EQ(view->currentIndex(), last);
  view->setFocus();
  view->edit(last);
  editor = view->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  PressKey(editor, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(view->currentIndex(), last);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(view->viewport()->findChild<QLineEdit*>(), nullptr);  // no cell opened elsewhere
  EXPECT_EQ(model->data(model->index(0, rcOpponent), Qt::DisplayRole).toString(), firstOpponent);

  form.Record->btAddRecordClick();
  const int row = model->rowCount() - 1;
  const std::pair<int, const char*> cells[] = {
      {rcOpponent, "New Man"}, {rcResult, "W"},    {rcMethod, "KO"},     {rcResultDesc, "Punch"},
      {rcRound, "1"},          {rcTime, "1:00"},   {rcEvent, "MFL 9"},   {rcRankingPoints, "1"},
      {rcFightQuality, "5"},   {rcFightHype, "5"}, {rcResultType, "KO"}, {rcOrganization, "MFL"}};
  for (const auto& [column, text] : cells)
    model->setData(model->index(row, column), QString::fromLatin1(text), Qt::EditRole);
  form.btSaveClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Saved"}) << messages.shown[0].text.toStdString();
  const TFightResult& saved = form.CurrentFighter.History.Fights.back();
  EXPECT_EQ(saved.Opponent, "New Man");
  EXPECT_FALSE(saved.TitleBout);
  EXPECT_FALSE(saved.ChampionBefore);
  EXPECT_FALSE(saved.ChampionAfter);
  form.hide();
}

TEST(EditorHistoryGrid, ButtonsDeleteReloadAndSimpleMode) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  form.loadFighterFromParam(root.Path(kLoaded));
  const int fights = form.Record->RecordModel->rowCount();
  messages.answer = TmessageWindow::mrNo;
  form.Record->btDeleteRecordsClick();
  EXPECT_EQ(form.Record->RecordModel->rowCount(), fights);
  // Deleting every fight of the grid is not what Enter does.
  EXPECT_EQ(TmessageWindow::LastDefaultAnswer(), TmessageWindow::mrNo);
  messages.answer = TmessageWindow::mrOK;
  form.Record->btDeleteRecordsClick();
  EXPECT_EQ(form.Record->RecordModel->rowCount(), 0);
  form.Record->TeButton2Click();
  EXPECT_EQ(form.Record->RecordModel->rowCount(), fights);
  form.Record->btAddRecordClick();
  form.Record->btSimpleRecordsClick();  // simple mode drops the unsaved row
  EXPECT_EQ(form.Record->RecordModel->rowCount(), fights);
  EXPECT_FALSE(form.Record->btAddRecord->isEnabled());
  EXPECT_TRUE(form.Record->cxRecordTable->isColumnHidden(rcEvent));
  EXPECT_EQ(form.Record->btSimpleRecords->text(), "Full mode");
  form.Record->btSimpleRecordsClick();
  EXPECT_TRUE(form.Record->btAddRecord->isEnabled());
  EXPECT_FALSE(form.Record->cxRecordTable->isColumnHidden(rcEvent));
}

TEST(EditorRandom, CreateRandomThenSave) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  form.loadFighterFromParam(root.Path(kLoaded));
  TSeededRandom seeded(7);
  TRandomScope scope(seeded);
  form.GeneratorWeightClass = 5;
  form.GeneratorAbility = 3;
  form.btRandomFighterClick();
  EXPECT_TRUE(form.LoadedFileName.empty());
  EXPECT_EQ(form.Record->RecordModel->rowCount(), 0);  // none of the previous fighter's fights
  EXPECT_EQ(form.Bio->cbWeights->currentIndex(), 5);
  EXPECT_EQ(form.Bio->spHeightFeet->value(), 6);
  for (QDoubleSpinBox* spin : form.Stats->AttributeSpins) {
    EXPECT_GE(spin->value(), 11);
    EXPECT_LE(spin->value(), 20);
  }
  const std::string name = form.CurrentFighter.Name;
  ASSERT_FALSE(form.CurrentFighter.IsIncomplete());
  form.btSaveClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Saved"});
  EXPECT_TRUE(FileExists(root.Path("Fighters/LHW/" + name + ".txt")));
  EXPECT_TRUE(FileExists(root.Path(kLoaded)));  // the previous fighter's file is not touched
}

TEST(EditorOldLayout, ImportFillsTheForm) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  form.ChooseFighterFile = [] {
    return QString::fromStdString(std::string(ZVK_FIXTURES) + "/old-layout/Old Timer.txt");
  };
  form.btLoadOldFighterClick();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form.Bio->edName->text(), "Old Timer");
  EXPECT_EQ(form.Bio->spHeightFeet->value(), 5);
  EXPECT_EQ(form.Bio->spHeightInches->value(), 11);
  EXPECT_EQ(form.Bio->spWeight->value(), 185);
  EXPECT_EQ(form.CurrentFighter.Punches, 12.5);
  EXPECT_EQ(form.CurrentFighter.GroundGame, 18);
  EXPECT_EQ(form.Bio->cbCountry->currentText(), "Brazil");
  EXPECT_EQ(form.Bio->cbTeam->currentText(), "");
  EXPECT_TRUE(form.LoadedFileName.empty());
}

TEST(EditorOldLayout, BatchStopsAtTheFirstUnreadableFile) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.dir.Folder());
  WriteLines(root.Path("Import/A One.txt"), ReadLines(root.Path(kLoaded)));
  WriteLines(root.Path("Import/Broken.txt"), {"2", "Broken"});
  TStrings third = ReadLines(root.Path(kLoaded));
  third[1] = "C Three";
  WriteLines(root.Path("Import/C Three.txt"), third);
  form.ChooseFighterFiles = [&] {
    return QStringList{QString::fromStdString(root.Path("Import/A One.txt")),
                       QString::fromStdString(root.Path("Import/Broken.txt")),
                       QString::fromStdString(root.Path("Import/C Three.txt"))};
  };
  form.btZVK16BatchClick();
  // The copy of Colm Hennessy replaces his file only after the question (answered OK).
  ASSERT_EQ(messages.Titles(), (QStringList{"Replace fighter", "Uncompatible Fighters"}));
  EXPECT_TRUE(messages.shown[1].text.contains("Broken.txt"));
  EXPECT_FALSE(FileExists(root.Path("Fighters/LW/C Three.txt")));
  TFighter converted;
  converted.LoadFromFile(root.Path(kLoaded), root.Path("Records/"));
  EXPECT_TRUE(converted.EasySubs);  // converted: techniques given
  EXPECT_TRUE(converted.Strategy.ClinchComplete());
}

// A file to convert that bears a shipped fighter's name does not replace him unasked.
TEST(EditorOldLayout, BatchAsksBeforeReplacingAnotherFighter) {
  EditorRoot root;
  Messages messages;
  TForm1 form(root.folder);
  const std::string before = ReadBytes(root.Path(kLoaded));
  TStrings other = ReadLines(root.Path("Fighters/LW/Connor Entwistle.txt"));
  other[1] = "Colm Hennessy";
  WriteLines(root.Path("Import/Colm Hennessy.txt"), other);
  form.ChooseFighterFiles = [&] {
    return QStringList{QString::fromStdString(root.Path("Import/Colm Hennessy.txt"))};
  };
  messages.answer = TmessageWindow::mrNo;
  form.btZVK16BatchClick();
  ASSERT_EQ(messages.Titles(), QStringList{"Replace fighter"});
  EXPECT_EQ(ReadBytes(root.Path(kLoaded)), before);
  messages.answer = TmessageWindow::mrOK;
  form.btZVK16BatchClick();
  EXPECT_EQ(messages.Titles(), (QStringList{"Replace fighter", "Replace fighter"}));
  EXPECT_NE(ReadBytes(root.Path(kLoaded)), before);
  EXPECT_TRUE(FileExists(root.Path("Import/Colm Hennessy.txt")));  // no source is deleted
}

}  // namespace
}  // namespace zvk::rostel
