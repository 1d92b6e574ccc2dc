// The "Arena" page (TArenaPage): the two fighter panels, the button row, the bout and series lines
// and the play-by-play with its buttons and popup. The window connects them to its commands
// (ArenaPanels.cpp, ArenaStrategy.cpp, CardPlay.cpp, PlayByPlayCommands.cpp).
#include "ArenaPage.h"

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ApplicationUtils.h"
#include "ElidedLabel.h"
#include "FightEngine.h"
#include "FlowLayout.h"
#include "FollowingText.h"
#include "PictureCache.h"
#include "Widgets.h"

namespace zvk::simulator {

TArenaPage::TArenaPage(const std::string& imagesDir, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tsArena"));
  auto* layout = new QHBoxLayout(this);
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->setObjectName(QStringLiteral("spArena"));
  splitter->setChildrenCollapsible(false);

  BuildFighterPanel(Panels[0], 0, nullptr);
  BuildFighterPanel(Panels[1], 1, nullptr);

  auto* centre = new QWidget;
  auto* centreLayout = new QVBoxLayout(centre);
  centreLayout->setContentsMargins(0, 0, 0, 0);
  // The arena's buttons wrap onto a second row rather than widen the window; the side-panel
  // switch comes first, so it stays in reach whatever the panels do.
  auto* buttons = new TFlowLayout;
  buttons->setObjectName(QStringLiteral("flArenaButtons"));
  btSingleFight = Button("btSingleFight", tr("Single &Fight..."), tr("Single VS Fight"));
  btPlay = Button("btPlay", tr("&Play"));
  btPlay->setEnabled(false);
  btPause = Button("btPause", tr("S&top"));
  btShowLateralPanel = new QToolButton;
  btShowLateralPanel->setObjectName(QStringLiteral("btShowLateralPanel"));
  btShowLateralPanel->setToolTip(tr("Switch Lateral Panels"));
  btShowLateralPanel->setIcon(
      QIcon(TPictureCache::Get(imagesDir + "application_side_contract.bmp", true)));
  buttons->addWidget(btShowLateralPanel);
  buttons->addWidget(btSingleFight);
  buttons->addWidget(btPlay);
  buttons->addWidget(btPause);
  BuildCardPlayButtons(buttons);
  centreLayout->addLayout(buttons);

  auto* info = new QHBoxLayout;
  lbBoutTitle = new TElidedLabel;
  lbBoutTitle->setObjectName(QStringLiteral("lbBoutTitle"));
  QFont titleFont = lbBoutTitle->font();
  titleFont.setBold(true);
  lbBoutTitle->setFont(titleFont);
  Label8 = new QLabel(QStringLiteral("0/0"));
  Label8->setObjectName(QStringLiteral("Label8"));
  Label8->setToolTip(tr("Initiatives"));
  lbClock = new QLabel;
  lbClock->setObjectName(QStringLiteral("lbClock"));
  lbClock->setToolTip(tr("The round under way and the fight clock"));
  lbClock->setFont(titleFont);
  info->addWidget(lbBoutTitle, 1);
  info->addWidget(lbClock);
  info->addSpacing(12);
  info->addWidget(new QLabel(tr("Initiatives:")));
  info->addWidget(Label8);
  centreLayout->addLayout(info);

  // The replays and the card under way: "bout n of N", how far they are, and a stop that takes
  // effect when the bout under way ends. Shown only while there are some.
  pnSeries = new QWidget;
  pnSeries->setObjectName(QStringLiteral("pnSeries"));
  auto* series = new QHBoxLayout(pnSeries);
  series->setContentsMargins(0, 0, 0, 0);
  lbSeries = new QLabel;
  lbSeries->setObjectName(QStringLiteral("lbSeries"));
  pbSeries = new QProgressBar;
  pbSeries->setObjectName(QStringLiteral("pbSeries"));
  pbSeries->setTextVisible(false);
  pbSeries->setMinimumWidth(60);
  btStopSeries = Button("btStopSeries", tr("Stop after this &bout"),
                        tr("The bout under way is the last: no more replays, and the card waits "
                           "for Next Fight"));
  series->addWidget(lbSeries);
  series->addWidget(pbSeries, 1);
  series->addWidget(btStopSeries);
  pnSeries->hide();
  centreLayout->addWidget(pnSeries);

  reText = new TFollowingText;
  reText->setObjectName(QStringLiteral("reText"));
  reText->setReadOnly(true);
  reText->setContextMenuPolicy(Qt::CustomContextMenu);
  reText->setMinimumWidth(280);
  centreLayout->addWidget(reText, 1);
  centreLayout->addLayout(BuildPBPButtons());

  PopupMenuPBP = new QMenu(this);
  QMenu* font = PopupMenuPBP->addMenu(tr("&Font"));
  const struct {
    const char* caption;
    int size;
  } sizes[] = {{"&Normal", 8}, {"&Big", 10}, {"&Very Big", 14}};
  for (const auto& s : sizes) {
    QAction* item = font->addAction(tr(s.caption));
    item->setData(s.size);
    FontItems.append(item);
  }
  Save1 = PopupMenuPBP->addAction(tr("&Save"));
  Copy1 = PopupMenuPBP->addAction(tr("&Copy"));
  CopyAll1 = PopupMenuPBP->addAction(tr("Copy &All"));
  connect(reText, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenuPBP->popup(reText->mapToGlobal(at)); });

  splitter->addWidget(Panels[0].gpFighter);
  splitter->addWidget(centre);
  splitter->addWidget(Panels[1].gpFighter);
  // The play-by-play takes the larger share, on a small screen as on a large one; the user's own
  // shares are remembered with the window.
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);
  splitter->setStretchFactor(2, 1);
  splitter->setSizes({380, 580, 380});
  layout->addWidget(splitter);
}

QLayout* TArenaPage::BuildPBPButtons() {
  // Wraps rather than widen the window.
  auto* row = new TFlowLayout;
  row->setObjectName(QStringLiteral("flPBPButtons"));
  btSave = Button("btSave", tr("&Save"), tr("Save PBP"), QStyle::SP_DialogSaveButton);
  btSaveCode =
      Button("btSaveCode", tr("Save &with Format..."), tr("Save PBP"), QStyle::SP_FileIcon);
  btCopy = Button("btCopy", tr("Cop&y"), tr("Copy PBP"), QStyle::SP_FileDialogDetailedView);
  btFightHistory = Button("btFightHistory", tr("Fight R&esults..."), tr("View Fight Results"),
                          QStyle::SP_FileDialogListView);
  for (QPushButton* button : {btSave, btSaveCode, btCopy, btFightHistory})
    row->addWidget(button);
  return row;
}

void TArenaPage::BuildCardPlayButtons(QLayout* arenaButtons) {
  btNextFightCard = Button("btNextFightCard", tr("&Next Fight"), tr("Next fight in the card"));
  btNextFightCard->setEnabled(false);
  btRepeatFight = Button("btRepeatFight", tr("&Repeat"), tr("Repeat fight"));
  TeEffectButton1 = Button(
      "TeEffectButton1", tr("Repeat &x100"),
      tr("Fight this bout again 100 times, one replay after the other, each result recorded; "
         "after a finished fight the replays start at once. Without Quick Sim (Configuration) "
         "each round waits for Play"));
  btAbout = Button("btAbout", tr("Ab&out"), tr("About ZVK 2"));
  for (QPushButton* button : {btNextFightCard, btRepeatFight, TeEffectButton1, btAbout})
    arenaButtons->addWidget(button);
}

}  // namespace zvk::simulator
