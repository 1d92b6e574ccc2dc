/*
 * A dialog with eight editable combos, one per weight class, each with a clear button. On show,
 * FormShow fills each combo's items from that class's roster and its text from the current
 * champions list. OK writes the eight texts back through ChampionsList. ChampionsKind chooses
 * which of the organization's two lists both directions use, and Organization must be set before
 * the dialog is shown.
 */
#include "Champions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "OrganizationEditing.h"
#include "Paths.h"
#include "PictureCache.h"
#include "Text1252.h"

namespace zvk::kelmark {

namespace {

// Indexed like the rosters and champion texts; & marks each label's mnemonic key.
const char* const kClassLabels[kWeightClassCount] = {
    "&Bantamweight", "&Featherweight",     "&Lightweight", "&Welterweight",
    "&Middleweight", "Light &Heavyweight", "Heav&yweight", "&Super Heavyweight"};
// Used as object-name suffixes, giving cbBW and btDeleteBW.
const char* const kClassCodes[kWeightClassCount] = {"BW", "FW",  "LW", "WW",
                                                    "MW", "LHW", "HW", "SHW"};

}  // namespace

TfChampions::TfChampions(const std::string& imagesDir, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Select champions"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* grid = new QGridLayout;
  // One glyph serves all eight buttons; if it fails to load, the buttons show "x" instead.
  const QPixmap glyph = TPictureCache::Get(JoinPath(imagesDir, "shape_square_delete.bmp"), true);
  for (int i = 0; i < kWeightClassCount; ++i) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("cb") + kClassCodes[i]);
    combo->setEditable(true);
    // A champion is any name typed: nothing completes it to a roster name on its own.
    combo->setCompleter(nullptr);
    // A typed name is never added to the items, so the list stays the roster.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(24);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* label = new QLabel(tr(kClassLabels[i]), this);
    label->setBuddy(combo);
    auto* clear = new QPushButton(this);
    clear->setObjectName(QStringLiteral("btDelete") + kClassCodes[i]);
    if (glyph.isNull())
      clear->setText(tr("x"));
    else
      clear->setIcon(QIcon(glyph));
    clear->setToolTip(tr("Vacant title"));
    // Without this, a focused clear button would take Enter instead of OK.
    clear->setAutoDefault(false);
    // An empty text is read back as a vacant title on OK.
    connect(clear, &QPushButton::clicked, combo, [combo] { combo->setEditText(QString()); });
    grid->addWidget(label, i, 0);
    grid->addWidget(combo, i, 1);
    grid->addWidget(clear, i, 2);
    Combos[static_cast<size_t>(i)] = combo;
    ClearButtons[static_cast<size_t>(i)] = clear;
  }
  // Only the combo column widens.
  grid->setColumnStretch(1, 1);

  btOk = new QPushButton(tr("OK"), this);
  btOk->setDefault(true);
  connect(btOk, &QPushButton::clicked, this, &TfChampions::btOkClick);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(btOk, QDialogButtonBox::AcceptRole);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
  // The dialog keeps the size its layout asks for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

TStrings& TfChampions::CurrentList() {
  // Any kind other than 2 edits Champions.
  return ChampionsKind == 2 ? Organization->KBChampions : Organization->Champions;
}

void TfChampions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a show made by the program refills the combos; a show from the window system, such as a
  // restore, keeps the edits in progress.
  if (!event->spontaneous()) FormShow();
}

void TfChampions::FormShow() {
  // Without an organization the combos keep whatever they held before.
  if (!Organization) return;
  const TChampionTexts texts = ChampionTexts(CurrentList());
  for (int i = 0; i < kWeightClassCount; ++i) {
    QComboBox* combo = Combos[static_cast<size_t>(i)];
    combo->clear();
    for (const std::string& name : Organization->Rosters[static_cast<size_t>(i)])
      combo->addItem(ToQString(name));
    // This must come after the items are added: adding the first item to an empty combo makes its
    // text that item.
    combo->setEditText(ToQString(texts[static_cast<size_t>(i)]));
  }
}

void TfChampions::btOkClick() {
  if (Organization) {
    TChampionTexts texts;
    for (int i = 0; i < kWeightClassCount; ++i)
      texts[static_cast<size_t>(i)] = FromQString(Combos[static_cast<size_t>(i)]->currentText());
    // Replaces the whole list of the current kind.
    CurrentList() = ChampionsList(texts);
  }
  // The dialog closes with OK even when no organization is set.
  accept();
}

}  // namespace zvk::kelmark
