// The fighter profile ("View Fighter"): one fighter read fresh from his file, with his picture,
// flag, body, record, ranking and popularity, the nineteen attributes as numbers and bars, and the
// fight record as a grid that can be exported or copied. "Open in editor" starts the fighter
// editor on the same file. The view never writes the fighter.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "Fighter.h"
#include "FighterProfile.h"
#include "RowTableModel.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

namespace zvk {
class IProgramLauncher;
class TApplicationUtils;
class TTwoColourBar;
}  // namespace zvk

namespace zvk::simulator {

class TScaledPicture;

// The record grid's rows: wins on light green, losses on light red, draws in the grid's colours.
class TProfileRecordModel : public TRowTableModel<TProfileRecordRow> {
 public:
  enum TColumn { colVersus, colResultType, colResult, colEvent, colRound, colTime, colDescription };
  static constexpr int kColumnCount = 7;

  explicit TProfileRecordModel(QObject* parent = nullptr);
};

class TfViewFighter : public QDialog {
  Q_OBJECT

 public:
  TfViewFighter(const TApplicationUtils& utils, IProgramLauncher& launcher,
                QWidget* parent = nullptr);

  // The fighter shown, read from FighterFile when the view is shown; empty before.
  PFighter Fighter;
  // The fighter file to show, set by the opener.
  std::string FighterFile;

  void FormCreate();
  // Reads the fighter and fills the view. False, with nothing read, when no file exists at
  // FighterFile: the view then has nothing to show.
  bool FormShow();
  // FormShow, then the view shown modally; a view without a fighter file closes at once without
  // being shown (QDialog::Rejected).
  int Execute();
  bool ShowFighter();
  void FillRecordGrid();
  // The record's colours: a row's background by its result (an invalid colour for a draw).
  static QColor RowColour(const std::string& result);

  void ExportasHTML1Click();
  void ExportasExcel1Click();
  void ExportasText1Click();
  void CopyasText1Click();
  void TeButton1Click();  // "Open in editor"
  void TeButton2Click();  // "Close"

  // The fighter editor's program ("Rostel2" in the data root, beside the simulator's folder).
  std::string FighterEditorProgram() const;

  // Header.
  TScaledPicture* Image1 = nullptr;
  TScaledPicture* imFlag = nullptr;
  QLabel* lbName = nullptr;
  QLabel* lbHeight = nullptr;
  QLabel* lbWeight = nullptr;
  QLabel* lbBirthDate = nullptr;
  QLabel* lbRecord = nullptr;
  QLabel* lbRanking = nullptr;
  QLabel* lbExcitement = nullptr;

  QTabWidget* pcFighter = nullptr;
  QWidget* tsStats = nullptr;   // "Fighter stats"
  QWidget* tsRecord = nullptr;  // "Record"
  // By ProfileAttributes() index: lbPunch .. lbKORes and pbPunch .. pbKORes.
  std::array<QLabel*, kProfileAttributeCount> ValueLabels{};
  std::array<TTwoColourBar*, kProfileAttributeCount> Bars{};

  QTableView* cxGrid2 = nullptr;
  TProfileRecordModel* cxRecord = nullptr;
  QSortFilterProxyModel* cxRecordSorted = nullptr;  // what the grid shows and the exports write
  QMenu* PopupMenu1 = nullptr;
  QAction* ExportasHTML1 = nullptr;
  QAction* ExportasExcel1 = nullptr;
  QAction* ExportasText1 = nullptr;
  QAction* CopyasText1 = nullptr;

  QPushButton* TeButton1 = nullptr;
  QPushButton* TeButton2 = nullptr;

 private:
  QWidget* BuildHeader();
  QWidget* BuildStatsPage();
  QWidget* BuildRecordPage();
  // Where the user saves an export (the dialog opens in the Custom folder on the record's name;
  // empty when cancelled) and the "Record saved" message naming it.
  std::string ExportPath(const std::string& extension, const QString& filter);
  void RecordSaved(const std::string& path);

  const TApplicationUtils& utils_;
  IProgramLauncher& launcher_;
};

}  // namespace zvk::simulator
