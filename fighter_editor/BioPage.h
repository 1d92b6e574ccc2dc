// The "Bio" group at the top of Rostel2's form: who the fighter is and his body (name, nickname,
// height, weight and weight class, birth year, Sherdog id, country and flag, team, career status,
// retired) and his picture with "Add Picture". Each control writes its field of the fighter the
// moment its value changes; Show sets the controls from the fighter and lets those handlers write.
#pragma once

#include <QGroupBox>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zvk {
class TFighter;
class TPictureBox;
class TTraceLog;
class TWeightBoundaries;
struct TOldFighter;
}  // namespace zvk

namespace zvk::rostel {

class TBioPage : public QGroupBox {
  Q_OBJECT

 public:
  // The page edits fighter, traces into log and reads the weight classes from boundaries; all
  // three belong to the form and outlive the page.
  TBioPage(TFighter& fighter, TTraceLog& log, const TWeightBoundaries& boundaries,
           std::string utilsFolder, std::string picsFolder, QWidget* parent = nullptr);

  // As high as the rows of fields need and no higher, whatever room the window has: the pages
  // below take the rest (the picture is drawn as large as that height allows).
  QSize sizeHint() const override;

  // Start-up: the weight classes (FullWeightClass.txt), career statuses (CareerStatus.txt) and
  // countries ("Country list.txt") of the utilities folder; raises when a list cannot be read.
  void LoadLists();
  // The team names: the ".txt" files of the Teams folder, at start only.
  void LoadTeams(const std::string& teamsFolder);

  // "Clear all": the default picture, no flag, empty texts, no class or career status chosen
  // (the career status without its handler, so the new fighter keeps his own), every spin at 0,
  // then 6 ft 0 in, 180 lbs and 1985.
  void Clear();
  // Sets the controls from the fighter: name, nickname, feet, inches, weight (whose handler
  // derives the class), birth year, Sherdog id, weight class, country, retired, team, career
  // status.
  void Show();
  // The older layout's fields, set through the controls as a user would: name, nickname,
  // country, birth year, Sherdog id, team, and the height and weight the file could give.
  void ShowOldFighter(const TOldFighter& old);

  // The class chosen in cbWeights (-1 for none) and how many classes the list holds.
  int WeightClassIndex() const;
  int WeightClassCount() const;

  // The picture shown for the fighter, or the Pics folder's "Default.jpg" when he has none.
  std::string PicturePath;

  // The picture chooser of "Add Picture"; tests replace it (an empty answer is Cancel).
  std::function<QString()> ChoosePictureFile;

  // Controls, under the names the handlers give them.
  QLineEdit* edName;
  QLineEdit* edNickName;
  QSpinBox* spHeightFeet;
  QSpinBox* spHeightInches;
  QSpinBox* spWeight;
  QSpinBox* spBirthYear;
  QSpinBox* spSherdog;
  QComboBox* cbWeights;
  QComboBox* cbCountry;
  QComboBox* cbTeam;
  QComboBox* cbCareerStatus;
  QCheckBox* cbRetired;
  QLabel* lbCm;
  QLabel* lbKg;
  QLabel* imFlag;
  TPictureBox* FighterPic;
  QPushButton* btAddPicture;

 signals:
  // Line n of Messages.txt for the form to show, its parameters filled in and an error appended.
  void MessageLine(int line, const QString& title, int kind, const std::vector<std::string>& params,
                   const std::string& error);

 private:
  void edNameChange(const QString& text);
  void spWeightChange(int value);
  void cbWeightsChange(int index);
  void cbCountryChange(const QString& text);
  void TeButton5Click();  // "Add Picture"
  void ShowPicture(const std::string& path);
  std::string Pics(const std::string& file) const;
  void Trace(const std::string& tag);

  TFighter& fighter_;
  TTraceLog& log_;
  const TWeightBoundaries& boundaries_;
  std::string utilsFolder_;
  std::string picsFolder_;
};

}  // namespace zvk::rostel
