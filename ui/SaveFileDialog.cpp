#include "SaveFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <filesystem>

#include "MessageWindow.h"
#include "Paths.h"
#include "Text1252.h"

namespace zvk {
namespace {

TSaveFileHook& Hook() {
  static TSaveFileHook hook;
  return hook;
}

}  // namespace

void SetSaveFileHook(TSaveFileHook hook) {
  Hook() = std::move(hook);
}

std::string ChooseSaveFile(QWidget* parent, const QString& caption, const std::string& folder,
                           const std::string& suggestedName, const QString& filter) {
  ForceDirectories(folder);
  // A name from a record may hold a separator: the suggestion stays one file of the folder.
  std::string name = suggestedName;
  for (char& c : name)
    if (c == '/' || c == '\\') c = '-';
  // The folder without the program folder's "..", as the dialog shows it.
  const std::string normal = std::filesystem::path(AsFolder(folder)).lexically_normal().string();
  QString suggested = PathToQString(JoinPath(normal, FileNameOf(name)));
  // "No" to replacing a file goes back to the dialog on the name chosen, to choose another name
  // or cancel; only the dialog's own cancel gives the export up.
  for (;;) {
    QString chosen;
    if (Hook()) {
      chosen = Hook()(caption, suggested);
    } else {
      QFileDialog dialog(parent, caption, suggested, filter);
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      // The question before replacing is the message window's, as everywhere else.
      dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
      dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
      if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().front();
    }
    if (chosen.isEmpty()) return {};
    const std::string path = PathFromQString(chosen);
    if (!FileExists(path)) return path;
    const int answer = TmessageWindow::Show(
        parent, QObject::tr("Replace file"),
        QObject::tr("\"%1\" already exists. Replace it?").arg(ToQString(ShownPath(path))),
        TmessageWindow::mkWarning, true, true, TmessageWindow::mrNo);
    if (answer == TmessageWindow::mrOK) return path;
    suggested = chosen;
  }
}

}  // namespace zvk
