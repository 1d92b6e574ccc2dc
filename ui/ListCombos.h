// Combo boxes whose items are the lines of a list file of the utilities folder: the editors'
// weight classes, countries, career statuses and resistance levels, and the six style lists both
// programs bind to a fighter (model/StyleLists.h).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "StyleLists.h"

class QComboBox;

namespace zvk {

// Appends the lines of the list file (its name found without regard to case) to the combo's
// items. Raises EFileError when the file cannot be read; the combo is then left as it was.
void FillComboFromList(QComboBox* combo, const std::string& utilsFolder, const char* file);

// The six style combos, in StyleLists() order.
using TStyleCombos = std::array<QComboBox*, StyleListCount>;

// Replaces each combo's items with the lines of its list, with its signals blocked and no item
// chosen afterwards: the form shows a fighter's levels next, and filling must not write a level
// into him. A file shared by several combos is read once. A list that cannot be read leaves its
// combo empty and its error goes to onError; without onError it is raised, after the combos
// before it were filled.
void LoadStyleCombos(const TStyleCombos& combos, const std::string& utilsFolder,
                     const std::function<void(const std::string& error)>& onError = {});

}  // namespace zvk
