/*
 * Fills combo boxes from list files found in the utilities folder. FillComboFromList appends the
 * raw lines. LoadStyleCombos refills the style combos, reading each distinct file once through a
 * map, and shows each line's item name with the whole line as its tooltip.
 */
#include "ListCombos.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>
#include <map>

#include "Errors.h"
#include "Paths.h"
#include "Text1252.h"
#include "TextFile.h"

namespace zvk {

namespace {

QStringList Items(const TStrings& lines) {
  QStringList items;
  for (const std::string& line : lines)
    items << ToQString(line);
  return items;
}

}  // namespace

void FillComboFromList(QComboBox* combo, const std::string& utilsFolder, const char* file) {
  combo->addItems(Items(ReadLines(FindDataFile(utilsFolder, file))));
}

void LoadStyleCombos(const TStyleCombos& combos, const std::string& utilsFolder,
                     const std::function<void(const std::string& error)>& onError) {
  // Files already read, by name. A file that failed to read is stored here empty as well, so its
  // error is reported only once and every later combo sharing that file is left empty without a
  // second attempt.
  std::map<std::string, TStrings> read;
  for (size_t i = 0; i < combos.size(); ++i) {
    const std::string file = StyleLists()[i].File;
    auto found = read.find(file);
    if (found == read.end()) {
      TStrings lines;
      try {
        lines = ReadLines(FindDataFile(utilsFolder, file));
      } catch (const EZvkError& e) {
        if (!onError) throw;
        onError(e.what());
      }
      found = read.emplace(file, std::move(lines)).first;
    }
    QComboBox* combo = combos[i];
    const QSignalBlocker blocker(combo);
    combo->clear();
    // The level's name in the list, the whole line (with what the level means) as its hint.
    for (const std::string& line : found->second) {
      combo->addItem(ToQString(StyleItemName(line)));
      combo->setItemData(combo->count() - 1, ToQString(line), Qt::ToolTipRole);
    }
    combo->setCurrentIndex(-1);
  }
}

}  // namespace zvk
