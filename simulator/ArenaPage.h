// The main window's "Arena" page: the two fighter panels, the arena's button row, the bout's
// title, clock and initiatives, the replays' and card's progress line, and the play-by-play with
// its buttons and popup. It owns its controls under their fixed object names, by which the tests
// find them; the window shows the bout in them and connects the controls to its commands.
#pragma once

#include <QList>
#include <QWidget>
#include <array>
#include <string>

#include "FighterPanel.h"

class QAction;
class QLabel;
class QLayout;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace zvk {
class TFollowingText;
}  // namespace zvk

namespace zvk::simulator {

class TArenaPage : public QWidget {
  Q_OBJECT

 public:
  explicit TArenaPage(const std::string& imagesDir, QWidget* parent = nullptr);

  std::array<TFighterPanel, 2> Panels;
  QPushButton* btSingleFight = nullptr;
  QPushButton* btPlay = nullptr;
  QPushButton* btPause = nullptr;
  QToolButton* btShowLateralPanel = nullptr;
  // Card play's and the about box's buttons of the arena's row; "Play the card" is on the card
  // page.
  QPushButton* btNextFightCard = nullptr;
  QPushButton* btRepeatFight = nullptr;
  QPushButton* TeEffectButton1 = nullptr;
  QPushButton* btAbout = nullptr;
  QLabel* Label8 = nullptr;  // initiatives, slot 0 "/" slot 1
  QLabel* lbBoutTitle = nullptr;
  QLabel* lbClock = nullptr;  // the round and the fight clock
  QWidget* pnSeries = nullptr;
  QLabel* lbSeries = nullptr;
  QProgressBar* pbSeries = nullptr;
  QPushButton* btStopSeries = nullptr;

  // ---- The play-by-play ----
  TFollowingText* reText = nullptr;
  QMenu* PopupMenuPBP = nullptr;
  QList<QAction*> FontItems;  // "Normal", "Big", "Very Big": the point size as item data
  QAction* Save1 = nullptr;
  QAction* Copy1 = nullptr;
  QAction* CopyAll1 = nullptr;
  QPushButton* btSave = nullptr;
  QPushButton* btSaveCode = nullptr;
  QPushButton* btCopy = nullptr;
  QPushButton* btFightHistory = nullptr;

 private:
  // The arena's card play and about buttons, into its button row.
  void BuildCardPlayButtons(QLayout* arenaButtons);
  QLayout* BuildPBPButtons();
};

}  // namespace zvk::simulator
