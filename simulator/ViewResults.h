// "Fight Results": the bouts played since the program started, with their statistics, as they
// stand when the window is made. A bout's play-by-play opens in a viewer of its own.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "Bout.h"
#include "FightResultsStatistics.h"
#include "Organization.h"
#include "RowTableModel.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace zvk {
class TApplicationUtils;
}

namespace zvk::simulator {

// The results grid: one row per played bout, each row keeping its bout, so a sorted grid still
// opens the bout it shows.
class TFightHistoryModel : public TRowTableModel<PBout> {
 public:
  static constexpr int kColumnCount = 4;  // "Fighter", "Fighter", "Result Type", "Result"

  explicit TFightHistoryModel(QObject* parent = nullptr);
  void SetBouts(std::vector<PBout> bouts) { SetRows(std::move(bouts)); }
  const PBout& BoutAt(int row) const { return Rows().at(static_cast<size_t>(row)); }
};

class TfViewResults : public QDialog {
  Q_OBJECT

 public:
  // Opens a played bout's play-by-play in a viewer owned by owner, shown without blocking.
  using TViewFightHook = std::function<void(const PBout& bout, QWidget* owner)>;

  // Everything is built here from the bouts (the main window's played bouts, in their order);
  // reading the Misc captions may raise EListError.
  TfViewResults(std::vector<PBout> playedBouts, const TApplicationUtils& utils,
                TViewFightHook viewFight, QWidget* parent = nullptr);

  void FormCreate();
  void FillResultsGrid();
  void ShowFightCount();
  void ShowAverageDuration();
  void ShowTotalDuration();
  void ShowClassBouts();
  void ShowResultTypes();
  int CountResultType(const std::string& text) const;
  int CountClassBouts(int weightClass) const;
  // The bout of the grid's focused row, as the grid shows it (sorted or not); null without one.
  PBout FocusedBout() const;
  // "View fight": the focused bout's play-by-play, when it has any.
  void Viewfight1Click();
  void btFELoadListClick();  // "Close"

  QTableView* cxGrid2 = nullptr;
  TFightHistoryModel* cxFightHistory = nullptr;
  QSortFilterProxyModel* cxFightHistorySorted = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Viewfight1 = nullptr;
  QPushButton* btFELoadList = nullptr;

  QLabel* lbNumFights = nullptr;
  QLabel* lbAverageDuration = nullptr;
  QLabel* lbMostUsedOrg = nullptr;
  QLabel* lbMostUsedRef = nullptr;
  // By weight class: lbBWBouts for 0 .. lbSHWBouts for 7.
  std::array<QLabel*, kWeightClassCount> ClassBoutLabels{};
  QLabel* lbTKO = nullptr;
  QLabel* lbSubmissions = nullptr;
  QLabel* lbInjuries = nullptr;
  QLabel* lbDecissions = nullptr;
  QLabel* lbDisq = nullptr;
  QLabel* lbTotalDuration = nullptr;

 private:
  std::vector<PBout> bouts_;
  const TApplicationUtils& utils_;
  TViewFightHook viewFight_;
  std::optional<TFightResultsStatistics> statistics_;
};

}  // namespace zvk::simulator
