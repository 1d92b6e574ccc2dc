// The champions dialog: one combo per weight class, offering the class's roster and taking any
// typed name, that replaces the organization's MMA (or kickboxing) champions list on "OK".
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "Organization.h"

class QComboBox;
class QPushButton;

namespace zvk::kelmark {

class TfChampions : public QDialog {
  Q_OBJECT

 public:
  // imagesDir holds the clear buttons' glyph.
  TfChampions(const std::string& imagesDir, QWidget* parent = nullptr);

  // 1: the dialog edits Champions; 2: KBChampions.
  int ChampionsKind = 1;
  // The organization being edited, set by the main window before each showing.
  POrganization Organization;

  // Fills the combos from the organization: items from the rosters, texts from the list of the
  // current kind (a line the list lacks is vacant; an empty list empties every combo).
  void FormShow();
  // The eight texts become the list of the current kind.
  void btOkClick();

  std::array<QComboBox*, kWeightClassCount> Combos{};          // cbBW .. cbSHW
  std::array<QPushButton*, kWeightClassCount> ClearButtons{};  // btDeleteBW .. btDeleteSHW
  QPushButton* btOk = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TStrings& CurrentList();
};

}  // namespace zvk::kelmark
