// "Save With Format": the arena's play-by-play saved into the Custom folder with bulletin-board
// tags around the fighters' names, the referee's name, the round headers and two texts of the
// user's choice. The tags are edited here; the wrapping rule is model/SaveFormat.h.
#pragma once

#include <QDialog>
#include <string>

#include "SaveFormat.h"
#include "SplitStrings.h"

class QLineEdit;
class QPushButton;

namespace zvk {
class TTraceLog;
}

namespace zvk::simulator {

class TfSaveFormat : public QDialog {
  Q_OBJECT

 public:
  // customDir is where the file goes; the trace line goes to log when one is given.
  TfSaveFormat(QWidget* owner, std::string customDir, TTraceLog* log);

  // Set by the caller before the dialog is shown.
  TStrings Lines;
  std::string Fighter1Name, Fighter1Nickname, Fighter2Name, Fighter2Nickname, RefereeName;

  void FormShow();
  void btSaveClick();
  void btnCancelClick();
  // The names of the fields and the tags and texts of the edits.
  TSaveFormatSettings Settings() const;
  // The path of the last file saved (empty before a save).
  const std::string& SavedPath() const { return savedPath_; }

  QLineEdit* edBBCodeBeginF1 = nullptr;
  QLineEdit* edF1Full = nullptr;
  QLineEdit* edF1Nick = nullptr;
  QLineEdit* edBBCodeEndF1 = nullptr;
  QLineEdit* edBBCodeBeginF2 = nullptr;
  QLineEdit* edF2Full = nullptr;
  QLineEdit* edF2Nick = nullptr;
  QLineEdit* edBBCodeEndF2 = nullptr;
  QLineEdit* edBBCodeBeginRef = nullptr;
  QLineEdit* edRefFull = nullptr;
  QLineEdit* edRefNick = nullptr;
  QLineEdit* edBBCodeEndRef = nullptr;
  QLineEdit* edBBCodeBeginRounds = nullptr;
  QLineEdit* TeSEdit14 = nullptr;
  QLineEdit* edBBCodeEndRounds = nullptr;
  QLineEdit* edBBCodeBeginCustom1 = nullptr;
  QLineEdit* edCustomStr1 = nullptr;
  QLineEdit* edBBCodeEndCustom1 = nullptr;
  QLineEdit* edBBCodeBeginCustom2 = nullptr;
  QLineEdit* edCustomStr2 = nullptr;
  QLineEdit* edBBCodeEndCustom2 = nullptr;
  QPushButton* btSave = nullptr;
  QPushButton* btnCancel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string customDir_;
  TTraceLog* log_ = nullptr;
  std::string savedPath_;
};

}  // namespace zvk::simulator
