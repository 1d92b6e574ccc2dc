/*
 * Builds the about dialog as one fixed-size column: the picture, the bold title, three link
 * labels, the read-only text and the OK button. Each link label keeps its caption in a "caption"
 * property. showEvent uses that property to rebuild the label's HTML in a colour suited to the
 * current palette. A click on a link opens a local HTML page under the About folder of utilsDir
 * through the injected launcher, and only if that file exists.
 */
#include "About.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "Paths.h"
#include "PictureCache.h"
#include "ProgramLauncher.h"
#include "ScaledPicture.h"
#include "Text1252.h"

namespace zvk::simulator {

namespace {

QLabel* Link(const char* name, const QString& caption) {
  // The "#" target is never used, because the click handlers ignore the link argument. The caption
  // is HTML-escaped so that a "&" or "<" in a translation shows literally.
  auto* label = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(caption.toHtmlEscaped()));
  // The plain caption is kept here so that showEvent can rebuild the markup without parsing the
  // label's HTML.
  label->setProperty("caption", caption);
  label->setObjectName(QString::fromLatin1(name));
  label->setCursor(Qt::PointingHandCursor);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  label->setAlignment(Qt::AlignHCenter);
  return label;
}

// The text is read with fromLatin1, so it is shown byte for byte.
const char* const kAboutText =
    "ZVK 2.0.7\n"
    "\n"
    "ZVK simulates mixed martial arts fights, event cards and the organizations that put them "
    "on. Rostel2 edits the fighters and Kelmark the organizations; the three programs share the "
    "plain text files of one data folder.\n"
    "\n"
    "This program is provided as it is, without warranty of any kind, express or implied, "
    "including the warranties of merchantability and fitness for a particular purpose. In no "
    "event shall its authors be liable for any claim, damages or other liability arising from "
    "the use of the program or of the files it writes. Keep copies of the data folder you care "
    "about.\n"
    "\n"
    "Thanks to everyone who built fighters, organizations and comment files, reported faults "
    "and played the cards. The fighters, organizations, venues and events shipped with the "
    "programs are invented; any likeness to real people or events is chance.\n"
    "\n"
    "Built with Qt, GoogleTest and Google Benchmark.";

}  // namespace

TfABout::TfABout(QWidget* parent, const std::string& utilsDir, IProgramLauncher& launcher)
    : QDialog(parent), utilsDir_(AsFolder(utilsDir)), launcher_(launcher) {
  setObjectName(QStringLiteral("fABout"));
  setWindowTitle(tr("About ZVK 2"));
  // A single border: the box keeps the size its layout gives it.
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto* layout = new QVBoxLayout(this);
  // With SetFixedSize, the dialog takes its layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Image1 = new TScaledPicture(QSize(240, 160));
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->SetPicture(TPictureCache::Get(utilsDir_ + "Images/ZVK-logo.jpg"));
  layout->addWidget(Image1, 0, Qt::AlignHCenter);

  TeLabel40 = new QLabel(QStringLiteral("ZVK 2"));
  TeLabel40->setObjectName(QStringLiteral("TeLabel40"));
  TeLabel40->setAlignment(Qt::AlignHCenter);
  QFont title = TeLabel40->font();
  title.setBold(true);
  // Enlarges the title to 1.6 times the default size: a 9 pt font becomes 14.4 pt.
  title.setPointSizeF(title.pointSizeF() * 1.6);
  TeLabel40->setFont(title);
  layout->addWidget(TeLabel40);

  lbWeb = Link("lbWeb", tr("Visit ZVK Website"));
  lbForum = Link("lbForum", tr("Visit ZVK Forums"));
  lbDonate = Link("lbDonate", tr("Donate"));
  auto* links = new QHBoxLayout;
  // The two stretches centre the three links between them.
  links->addStretch(1);
  for (QLabel* link : {lbWeb, lbForum, lbDonate})
    links->addWidget(link);
  links->addStretch(1);
  links->setSpacing(24);
  layout->addLayout(links);

  TeMemo1 = new QPlainTextEdit;
  TeMemo1->setObjectName(QStringLiteral("TeMemo1"));
  TeMemo1->setReadOnly(true);
  TeMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TeMemo1->setPlainText(QString::fromLatin1(kAboutText));
  const QFontMetrics metrics(TeMemo1->font());
  // The memo is sized from the font: 64 average characters wide and 12 lines high. With 7-pixel
  // characters it is 448 pixels wide.
  TeMemo1->setFixedSize(metrics.averageCharWidth() * 64, metrics.lineSpacing() * 12);
  layout->addWidget(TeMemo1);

  btCreateLog = new QPushButton(tr("OK"));
  btCreateLog->setObjectName(QStringLiteral("btCreateLog"));
  btCreateLog->setDefault(true);
  layout->addWidget(btCreateLog, 0, Qt::AlignHCenter);

  // Each lambda drops linkActivated's argument, so every label opens only its own page.
  connect(lbWeb, &QLabel::linkActivated, this, [this] { lbWebClick(); });
  connect(lbForum, &QLabel::linkActivated, this, [this] { lbForumClick(); });
  connect(lbDonate, &QLabel::linkActivated, this, [this] { lbDonateClick(); });
  connect(btCreateLog, &QPushButton::clicked, this, [this] { btCreateLogClick(); });
  // Tab order runs from OK through the three links to the memo. OK takes the first focus and, as
  // the default button, answers Enter.
  setTabOrder(btCreateLog, lbWeb);
  setTabOrder(lbWeb, lbForum);
  setTabOrder(lbForum, lbDonate);
  setTabOrder(lbDonate, TeMemo1);
  btCreateLog->setFocus();
}

void TfABout::showEvent(QShowEvent* event) {
  // This runs on every show, so a palette change between shows is picked up. The base handler runs
  // first.
  QDialog::showEvent(event);
  // The links take the skin's text colour into account: the default link blue cannot be read on
  // a dark skin's background.
  const bool dark = palette().color(QPalette::WindowText).lightness() > 128;
  const QString link = dark ? QStringLiteral("#8ab4f8") : QStringLiteral("#1a55b0");
  for (QLabel* label : {lbWeb, lbForum, lbDonate})
    label->setText(QStringLiteral("<a href=\"#\" style=\"color:%1\">%2</a>")
                       .arg(link, label->property("caption").toString().toHtmlEscaped()));
}

std::string TfABout::PagePath(const std::string& page) const {
  return JoinPath(utilsDir_ + "About/", page);
}

// The path is turned into a file URL, so the launcher opens the local page.
void TfABout::OpenPage(const std::string& page) {
  // A page missing from the data root is ignored, as a program that cannot start is.
  const QString path = PathToQString(PagePath(page));
  // A missing page does nothing, without any message.
  if (!QFileInfo(path).isFile()) return;
  launcher_.OpenUrl(QUrl::fromLocalFile(path));
}

void TfABout::lbWebClick() {
  OpenPage("Website.html");
}

void TfABout::lbForumClick() {
  OpenPage("Forums.html");
}

void TfABout::lbDonateClick() {
  OpenPage("Donate.html");
}

void TfABout::btCreateLogClick() {
  // accept closes the dialog, and exec returns Accepted.
  accept();
}

}  // namespace zvk::simulator
