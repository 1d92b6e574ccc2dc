// Where a file written for people (a saved play-by-play, a card or fighter list, a record) goes:
// a save dialog that opens in the folder the file belongs in with the file's usual name, and a
// question before an existing file is replaced. Tests answer the dialog through a
// hook, so no window opens offscreen.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace zvk {

// The dialog's file types of the exports.
inline const QString kTextFiles = QStringLiteral("Text files (*.txt)");
inline const QString kWebPages = QStringLiteral("Web pages (*.html)");
inline const QString kWorkbooks = QStringLiteral("Excel workbooks (*.xlsx)");

// Asks where to save. folder is a path of the model (the file system's bytes); suggestedName is a
// Windows-1252 file name (a fighter's or card's name and its extension) and becomes the file
// system's name through FileNameOf; filter is the dialog's file type ("Text files (*.txt)").
// The folder is created first. When the file chosen exists, the message window asks before it is
// replaced ("No" is the default); "No" opens the dialog again on that name. Returns the path chosen
// (the file system's bytes), or an empty path when the user cancels the dialog.
std::string ChooseSaveFile(QWidget* parent, const QString& caption, const std::string& folder,
                           const std::string& suggestedName, const QString& filter);

// While set, ChooseSaveFile asks the hook instead of opening the dialog: it gets the caption and
// the suggested path and returns the path chosen (empty: cancelled). The question before replacing
// still goes through the message window (whose own hook answers it in tests).
using TSaveFileHook = std::function<QString(const QString& caption, const QString& suggested)>;
void SetSaveFileHook(TSaveFileHook hook);

}  // namespace zvk
