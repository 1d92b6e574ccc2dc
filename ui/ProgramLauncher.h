// Starting the sibling programs (the editors, the comment tool) and web pages: nobody waits for
// them and nothing but the command line passes between them. Windows take an IProgramLauncher so
// tests can see what would have started.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace zvk {

class IProgramLauncher {
 public:
  virtual ~IProgramLauncher() = default;
  // Starts program with args, each passed as one argument (a path with blanks stays one), in
  // the program's own folder. False when it could not start (a missing program, for one).
  virtual bool StartDetached(const QString& program, const QStringList& args) = 0;
  // Opens a web page in the default browser.
  virtual bool OpenUrl(const QUrl& url) = 0;
};

class TProgramLauncher : public IProgramLauncher {
 public:
  bool StartDetached(const QString& program, const QStringList& args) override;
  bool OpenUrl(const QUrl& url) override;
};

}  // namespace zvk
