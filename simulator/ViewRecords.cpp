/*
 * Builds the "Champions and records" dialog. The constructor lays out one flat button per weight
 * class and six caption/value rows, then calls FormCreate. FormCreate reads the organization's
 * champions and records once through TChampionsAndRecords and fills the buttons and rows in. It
 * also keeps each champion's raw name in champions_, so a click needs no further read of the
 * organization. A click on a champion's button looks up a loaded fighter of that class by name and
 * opens his profile modally over this window.
 */
#include "ViewRecords.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ApplicationUtils.h"
#include "ChampionsAndRecords.h"
#include "FighterListUtils.h"
#include "Text1252.h"
#include "ViewFighter.h"
#include "Widgets.h"

namespace zvk::simulator {

TfViewRecords::TfViewRecords(const TOrganization& organization, const TApplicationUtils& utils,
                             const TFighterListUtils& pools, IProgramLauncher& launcher,
                             QWidget* parent)
    : QDialog(parent),
      organization_(organization),
      utils_(utils),
      pools_(pools),
      launcher_(launcher) {
  setObjectName(QStringLiteral("fViewRecords"));
  setWindowTitle(tr("Champions and records"));
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget;
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsChampionsAndRecords"));
  auto* pageLayout = new QVBoxLayout(page);

  auto* champions = new QGroupBox(tr("Champions"));
  auto* championsGrid = new QGridLayout(champions);
  // Walks the classes heaviest first, so the heaviest champion sits on the top row: with eight
  // classes, c = 7 goes to row 0 and c = 0 to row 7.
  for (int c = kWeightClassCount - 1; c >= 0; --c) {
    const int row = kWeightClassCount - 1 - c;
    auto* caption = new QLabel(QString::fromLatin1(TFighterListUtils::ClassNames[c]));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    // A flat button reads like the name under every skin and is reached with the keyboard too.
    auto* name = new QToolButton;
    name->setText(tr("Vacant"));
    name->setObjectName(QStringLiteral("lb") +
                        QString::fromLatin1(TFighterListUtils::ClassNames[c]));
    // The class index rides on the button as its "Tag", the same weightClass that the click passes
    // to lbHWClick.
    name->setProperty("Tag", c);
    name->setAutoRaise(true);
    name->setCursor(Qt::PointingHandCursor);
    name->setToolTip(tr("Open the champion's profile"));
    // c is captured by value, so each button reports its own class even though the loop variable
    // moves on.
    connect(name, &QToolButton::clicked, this, [this, c] { lbHWClick(c); });
    ChampionLabels[static_cast<size_t>(c)] = name;
    championsGrid->addWidget(caption, row, 0);
    championsGrid->addWidget(name, row, 1, Qt::AlignLeft);
  }
  championsGrid->setColumnStretch(1, 1);
  pageLayout->addWidget(champions);

  auto* records = new QGroupBox(tr("Records"));
  auto* recordsGrid = new QGridLayout(records);
  lbFastKO = ValueLabel("lbFastKO");
  lbFastSub = ValueLabel("lbFastSub");
  lbMoreDamHit = ValueLabel("lbMoreDamHit");
  lbMoreDamageFight = ValueLabel("lbMoreDamageFight");
  lbBestFight = ValueLabel("lbBestFight");
  lbWorstFight = ValueLabel("lbWorstFight");
  // Caption and label in display order. The loop below puts each pair on its own grid row,
  // captions in column 0 and values in column 1.
  const std::pair<const char*, QLabel*> rows[] = {
      {"Fastest KO", lbFastKO},
      {"Fastest Submission", lbFastSub},
      {"More damage one attack", lbMoreDamHit},
      {"More damage through a fight", lbMoreDamageFight},
      {"Best fight", lbBestFight},
      {"Worst Fight", lbWorstFight},
  };
  int row = 0;
  for (const auto& [caption, label] : rows) {
    auto* c = new QLabel(tr(caption));
    QFont bold = c->font();
    bold.setBold(true);
    c->setFont(bold);
    // Top alignment keeps a caption level with the first line of a value that wraps onto several
    // lines.
    c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    recordsGrid->addWidget(c, row, 0);
    recordsGrid->addWidget(label, row, 1);
    ++row;
  }
  // Column 1 takes the spare width, so long record texts spread out instead of squeezing the
  // captions.
  recordsGrid->setColumnStretch(1, 1);
  pageLayout->addWidget(records);
  pageLayout->addStretch(1);
  tabs->addTab(page, tr("Champions and Records"));
  layout->addWidget(tabs, 1);

  auto* buttons = new QHBoxLayout;
  TeEffectButton1 = new QPushButton(tr("OK"));
  TeEffectButton1->setObjectName(QStringLiteral("TeEffectButton1"));
  TeEffectButton1->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(TeEffectButton1);
  layout->addLayout(buttons);
  connect(TeEffectButton1, &QPushButton::clicked, this, [this] { TeEffectButton1Click(); });
  resize(720, 520);
  // Called last, once every label exists, because FormCreate writes into all of them.
  FormCreate();
}

void TfViewRecords::FormCreate() {
  // All champion names and record texts come from this one object, so the window shows them as
  // they stand now; later changes to the organization do not reach it.
  const TChampionsAndRecords texts(organization_, utils_.Misc);
  for (int c = kWeightClassCount - 1; c >= 0; --c) {
    const std::string& name = texts.Champions[static_cast<size_t>(c)];
    // Kept unescaped for lbHWClick, which must search by the real name, not by the button text
    // with its doubled ampersands.
    champions_[static_cast<size_t>(c)] = name;
    QToolButton* label = ChampionLabels[static_cast<size_t>(c)];
    // A '&' of a name is shown, not taken for a shortcut.
    label->setText(ToQString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // A vacant title shows its class caption alone.
    label->setVisible(!name.empty());
  }
  lbFastKO->setText(ToQString(texts.FastKO));
  lbFastSub->setText(ToQString(texts.FastSub));
  lbMoreDamHit->setText(ToQString(texts.MoreDamHit));
  lbMoreDamageFight->setText(ToQString(texts.MoreDamageFight));
  lbBestFight->setText(ToQString(texts.BestFight));
  lbWorstFight->setText(ToQString(texts.WorstFight));
}

void TfViewRecords::lbHWClick(int weightClass) {
  // Guards the array index against a class outside 0 .. kWeightClassCount - 1.
  if (weightClass < 0 || weightClass >= kWeightClassCount) return;
  if (champions_[static_cast<size_t>(weightClass)].empty()) return;  // a vacant title
  // A champion whose name matches no loaded fighter of that class gives null, and the click then
  // does nothing.
  const PFighter champion =
      pools_.FindFighter(champions_[static_cast<size_t>(weightClass)], weightClass);
  if (!champion) return;
  // A local view with this dialog as parent. Execute returns only when the profile is closed, and
  // a view without a fighter file closes at once.
  TfViewFighter view(utils_, launcher_, this);
  view.FighterFile = champion->FileName;
  view.Execute();
}

void TfViewRecords::TeEffectButton1Click() {
  accept();
}

}  // namespace zvk::simulator
