#include "Skins.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>

#include "Errors.h"
#include "Paths.h"
#include "Text1252.h"
#include "TextFile.h"
#include "TextUtils.h"

namespace zvk {
namespace {

constexpr std::string_view kSkinExtension = ".qss";

QString& Current() {
  static QString current;
  return current;
}

// Qt resolves a relative url() against the working folder, which is not where the skin lives.
QString AnchorUrls(QString sheet, const QString& folder) {
  static const QRegularExpression url(QStringLiteral(R"re(url\(\s*["']?([^)"':]+)["']?\s*\))re"));
  QString anchored;
  qsizetype last = 0;
  for (auto it = url.globalMatch(sheet); it.hasNext();) {
    QRegularExpressionMatch m = it.next();
    QString target = m.captured(1).trimmed();
    if (target.startsWith('/')) continue;
    anchored += sheet.mid(last, m.capturedStart() - last);
    anchored += QStringLiteral("url(\"%1%2\")").arg(folder, target);
    last = m.capturedEnd();
  }
  anchored += sheet.mid(last);
  return anchored;
}

// Skins are drawn over Fusion, which looks the same on every desktop. Set once: with a sheet
// applied, style() is the sheet's own style and no longer tells which base lies under it.
void UseFusion() {
  static bool fusion = false;
  if (fusion) return;
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  fusion = true;
}

}  // namespace

QStringList SkinNames(const std::string& skinsDir) {
  QStringList names;
  for (const std::string& name : ListFolder(skinsDir, kSkinExtension.substr(1)))
    names << ToQString(NameOfFile(name));
  return names;
}

bool ApplySkin(const std::string& skinsDir, const std::string& name, QString* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = ToQString(why);
    return false;
  };
  std::string file = EndsWithText(name, kSkinExtension) ? name : name + std::string(kSkinExtension);
  if (std::string problem = FileNameProblem(name); !problem.empty()) return fail(problem);
  std::string path = FindNamedFile(skinsDir, file);
  std::string sheet;
  try {
    sheet = ReadBytes(path);
  } catch (const EFileError& e) {
    return fail(e.what());
  }
  UseFusion();
  qApp->setStyleSheet(AnchorUrls(QString::fromUtf8(sheet), PathToQString(AsFolder(skinsDir))));
  Current() = ToQString(file);
  if (error) error->clear();
  return true;
}

void DisableSkins() {
  qApp->setStyleSheet(QString());
  UseFusion();
  QApplication::setPalette(QApplication::style()->standardPalette());
  Current().clear();
}

QString CurrentSkin() {
  return Current();
}

}  // namespace zvk
