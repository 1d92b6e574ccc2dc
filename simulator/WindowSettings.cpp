// What the window remembers between runs, in a settings file beside Preferences.txt (Utils/
// ZVK.ini): its size and place, whether it was maximised, the splitters, and the explorers'
// choices (the weight classes ticked, the bands shown, the sort and the filter box). The
// preferences keep their own file and lines.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QSplitter>
#include <QTableView>

#include "ApplicationUtils.h"
#include "FightersExplorerPage.h"
#include "Main.h"
#include "OrganizationExplorerPage.h"
#include "Text1252.h"

namespace zvk::simulator {

namespace {

// A table's sort as the user left it: column and order, or none (-1: the rows' own order).
void SaveSort(QSettings& settings, const QString& key, const QTableView& table) {
  const QHeaderView* header = table.horizontalHeader();
  settings.setValue(key + QStringLiteral("/sortColumn"), header->sortIndicatorSection());
  settings.setValue(key + QStringLiteral("/sortOrder"),
                    static_cast<int>(header->sortIndicatorOrder()));
}

void RestoreSort(const QSettings& settings, const QString& key, QTableView& table) {
  const int column = settings.value(key + QStringLiteral("/sortColumn"), -1).toInt();
  const int order = settings.value(key + QStringLiteral("/sortOrder"), 0).toInt();
  if (column < 0 || column >= table.model()->columnCount()) return;
  table.sortByColumn(column, order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void SaveSplitter(QSettings& settings, const QString& key, const QWidget& window) {
  if (auto* splitter = window.findChild<QSplitter*>(key))
    settings.setValue(QStringLiteral("Splitters/") + key, splitter->saveState());
}

void RestoreSplitter(const QSettings& settings, const QString& key, const QWidget& window) {
  auto* splitter = window.findChild<QSplitter*>(key);
  const QByteArray state = settings.value(QStringLiteral("Splitters/") + key).toByteArray();
  if (splitter && !state.isEmpty()) splitter->restoreState(state);
}

const char* const kSplitters[] = {"spArena", "spFightersExplorer"};

}  // namespace

QString TForm1::WindowSettingsPath() const {
  return PathToQString(AppUtils->UtilsDir + "ZVK.ini");
}

void TForm1::SaveWindowSettings() {
  QSettings settings(WindowSettingsPath(), QSettings::IniFormat);
  // The place and size as plain numbers, which RestoreWindowSettings fits to whatever screen the
  // next run has; the maximised state beside them.
  settings.setValue(QStringLiteral("Window/place"), normalGeometry());
  settings.setValue(QStringLiteral("Window/maximized"), isMaximized());
  for (const char* key : kSplitters)
    SaveSplitter(settings, QString::fromLatin1(key), *this);

  QStringList classes;
  const QCheckBox* boxes[] = {FightersPage->cbBW, FightersPage->cbFW, FightersPage->cbLW,
                              FightersPage->cbWW, FightersPage->cbMW, FightersPage->cbLHW,
                              FightersPage->cbHW, FightersPage->cbSHW};
  for (const QCheckBox* box : boxes)
    if (box->isChecked()) classes << box->text();
  settings.setValue(QStringLiteral("FightersExplorer/classes"), classes);
  settings.setValue(QStringLiteral("FightersExplorer/retired"),
                    FightersPage->cbSHowRetired->isChecked());
  settings.setValue(QStringLiteral("FightersExplorer/statistics"),
                    FightersPage->cbStats->isChecked());
  settings.setValue(QStringLiteral("FightersExplorer/record"), FightersPage->cbRecord->isChecked());
  SaveSort(settings, QStringLiteral("FightersExplorer"), *FightersPage->cxMainTable);
  settings.setValue(QStringLiteral("FightersExplorer/filterShown"), FightersPage->FilterBoxShown());
  settings.setValue(QStringLiteral("FightersExplorer/filterColumn"),
                    FightersPage->cbFilterColumn->currentData());
  settings.setValue(QStringLiteral("FightersExplorer/filterText"), FightersPage->edFilter->text());
  SaveSort(settings, QStringLiteral("OrganizationExplorer/events"), *OrganizationPage->cxEvents);
  settings.sync();
  // Losing them costs the user a few clicks next time, not data: the trace log says so, without a
  // message in the way of closing.
  if (settings.status() != QSettings::NoError)
    LogLines.AddLogEntry("FormClose", "The window settings could not be saved in " +
                                          PathFromQString(WindowSettingsPath()));
}

void TForm1::RestoreWindowSettings() {
  const QSettings settings(WindowSettingsPath(), QSettings::IniFormat);
  // The remembered place is taken as it was; a place from a larger or smaller screen is fitted to
  // the screen there is now before the window shows (FitToScreen), instead of being dropped.
  const QRect place = settings.value(QStringLiteral("Window/place")).toRect();
  if (place.isValid()) {
    setGeometry(place);
    if (settings.value(QStringLiteral("Window/maximized"), false).toBool())
      setWindowState(windowState() | Qt::WindowMaximized);
  } else {
    // A settings file of an earlier version keeps Qt's own geometry record.
    const QByteArray geometry = settings.value(QStringLiteral("Window/geometry")).toByteArray();
    if (!geometry.isEmpty()) restoreGeometry(geometry);
  }
  for (const char* key : kSplitters)
    RestoreSplitter(settings, QString::fromLatin1(key), *this);

  if (settings.contains(QStringLiteral("FightersExplorer/classes"))) {
    const QStringList classes =
        settings.value(QStringLiteral("FightersExplorer/classes")).toStringList();
    QCheckBox* boxes[] = {FightersPage->cbBW, FightersPage->cbFW, FightersPage->cbLW,
                          FightersPage->cbWW, FightersPage->cbMW, FightersPage->cbLHW,
                          FightersPage->cbHW, FightersPage->cbSHW};
    for (QCheckBox* box : boxes)
      box->setChecked(classes.contains(box->text()));
  }
  const auto check = [&](QCheckBox* box, const char* key) {
    const QString name = QStringLiteral("FightersExplorer/") + QString::fromLatin1(key);
    if (settings.contains(name)) box->setChecked(settings.value(name).toBool());
  };
  check(FightersPage->cbSHowRetired, "retired");
  check(FightersPage->cbStats, "statistics");
  check(FightersPage->cbRecord, "record");
  RestoreSort(settings, QStringLiteral("FightersExplorer"), *FightersPage->cxMainTable);
  const int column = FightersPage->cbFilterColumn->findData(
      settings.value(QStringLiteral("FightersExplorer/filterColumn"), -1));
  if (column >= 0) FightersPage->cbFilterColumn->setCurrentIndex(column);
  FightersPage->edFilter->setText(
      settings.value(QStringLiteral("FightersExplorer/filterText")).toString());
  if (settings.value(QStringLiteral("FightersExplorer/filterShown"), false).toBool() !=
      FightersPage->FilterBoxShown())
    FightersPage->Filter1Click();
  RestoreSort(settings, QStringLiteral("OrganizationExplorer/events"), *OrganizationPage->cxEvents);
}

}  // namespace zvk::simulator
