// The referee editor: a new referee's name, six ratings and opening quote, written into the
// referees folder on "Save". The referee joins the grid and the organization only once "Load
// referees" reads him.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "Referee.h"

class QLineEdit;
class QPushButton;
class QSlider;

namespace zvk::kelmark {

class TfReferee : public QDialog {
  Q_OBJECT

 public:
  // Shows a message in the program's message window (caption, text, kind) and traces it.
  using TShowMessage =
      std::function<void(const QString& caption, const std::string& text, int kind)>;
  // The saved message: the text of the catalogue line with its parameters filled in.
  using TSavedText = std::function<std::string(const std::string& refereesDir)>;

  TfReferee(const std::string& refereesDir, TShowMessage showMessage, TSavedText savedText,
            QWidget* parent = nullptr);

  TReferee EditedReferee;

  void FormShow();
  void btSaveClick();
  void brCancelClick();

  QLineEdit* edName = nullptr;
  QSlider* tbStandUp = nullptr;
  QSlider* tbBreakClinch = nullptr;
  QSlider* tbTKOAwareness = nullptr;
  QSlider* tbSubAwareness = nullptr;
  QSlider* tbStricness = nullptr;
  QSlider* tbProfessionalism = nullptr;
  QLineEdit* edBeginQUote = nullptr;
  QPushButton* btSave = nullptr;
  QPushButton* brCancel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string refereesDir_;
  TShowMessage showMessage_;
  TSavedText savedText_;
};

}  // namespace zvk::kelmark
