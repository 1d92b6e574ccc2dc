// What every look must still draw where a skin restyles a control: the tab bar's scroll buttons
// keep their arrows (a page's hidden tabs are otherwise hidden without a cue), the sliders their
// tick marks, a disabled check box looks disabled, and a bar's number reads over its fill.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "Skins.h"
#include "TickedSlider.h"
#include "TwoColourBar.h"

namespace zvk {
namespace {

const std::string kSkins = std::string(ZVK_DATA_ROOT) + "/Utils/Skins/";

QStringList Looks() {
  QStringList looks = {QString()};
  looks += SkinNames(kSkins);
  return looks;
}

void UseLook(const QString& look) {
  if (look.isEmpty())
    DisableSkins();
  else
    ASSERT_TRUE(ApplySkin(kSkins, look.toStdString()));
}

int Contrast(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// Pixels of the picture's middle that stand out from the colour at its middle's left edge: an
// arrow drawn on the button's face.
int MarkedPixels(const QImage& image) {
  const int top = image.height() / 4, bottom = image.height() * 3 / 4;
  const int left = image.width() / 4, right = image.width() * 3 / 4;
  const QRgb face = image.pixel(left, image.height() / 2);
  int marked = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      marked += Contrast(image.pixel(x, y), face) > 60;
  return marked;
}

// The widget drawn over its window's colour, as it shows on the screen.
QImage OnWindow(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(widget.palette().color(QPalette::Window));
  widget.render(&image);
  return image;
}

TEST(SkinMarks, TabScrollButtonsShowTheirArrowsUnderEveryLook) {
  for (const QString& look : Looks()) {
    SCOPED_TRACE(look.isEmpty() ? std::string("no skin") : look.toStdString());
    UseLook(look);
    QTabWidget pages;
    for (const char* name : {"Stats", "Strategy", "Fight Record", "Status", "Injuries"})
      pages.addTab(new QWidget, QString::fromLatin1(name));
    pages.resize(180, 120);
    pages.show();
    QApplication::processEvents();
    QList<QToolButton*> scrollers;
    for (QToolButton* button : pages.tabBar()->findChildren<QToolButton*>())
      if (button->isVisible()) scrollers << button;
    ASSERT_EQ(scrollers.size(), 2);  // the tabs do not fit: both scroll buttons show
    // At the first tab only the right one can scroll; its arrow stands out on its face.
    QToolButton* right = scrollers[0]->x() > scrollers[1]->x() ? scrollers[0] : scrollers[1];
    ASSERT_TRUE(right->isEnabled());
    EXPECT_GE(right->width(), 10);
    EXPECT_GE(MarkedPixels(OnWindow(*right)), 4)
        << "an arrow on a " << right->width() << "x" << right->height() << " button";
  }
  DisableSkins();
}

TEST(SkinMarks, SlidersShowTheirTicksUnderEveryLook) {
  for (const QString& look : Looks()) {
    SCOPED_TRACE(look.isEmpty() ? std::string("no skin") : look.toStdString());
    UseLook(look);
    TTickedSlider slider(Qt::Horizontal);
    slider.setRange(-20, 20);
    slider.setTickPosition(QSlider::TicksBelow);
    slider.setTickInterval(2);
    slider.setValue(-20);  // the handle at the left end, clear of most ticks
    slider.resize(420, slider.sizeHint().height());
    slider.show();
    QApplication::processEvents();
    const QList<int> places = slider.TickPlaces();
    ASSERT_EQ(places.size(), 21);
    const QImage image = OnWindow(slider);
    // Each tick from the fourth on stands out from the row beside it, half a step away.
    int shown = 0;
    const int row = image.height() - 2;
    for (int i = 3; i + 1 < places.size(); ++i) {
      const int between = (places[i] + places[i + 1]) / 2;
      shown += Contrast(image.pixel(places[i], row), image.pixel(between, row)) > 40;
    }
    EXPECT_EQ(shown, 17) << "ticks drawn, of 17";
  }
  DisableSkins();
}

// Pixels of two pictures of one size that differ plainly.
int Differing(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      n += Contrast(a.pixel(x, y), b.pixel(x, y)) > 40;
  return n;
}

TEST(SkinMarks, ADisabledCheckBoxLooksDisabledUnderEveryLook) {
  for (const QString& look : Looks()) {
    SCOPED_TRACE(look.isEmpty() ? std::string("no skin") : look.toStdString());
    UseLook(look);
    for (const bool checked : {true, false}) {
      SCOPED_TRACE(checked ? "checked" : "unchecked");
      QCheckBox box(QStringLiteral("Enable moral feature"));
      box.setChecked(checked);
      box.resize(box.sizeHint());
      box.show();
      QApplication::processEvents();
      const QImage enabled = OnWindow(box);
      box.setEnabled(false);
      QApplication::processEvents();
      // The box and its caption greyed: far more than a few pixels change.
      EXPECT_GE(Differing(enabled, OnWindow(box)), 40);
    }
  }
  DisableSkins();
}

// Luminance on 0..255.
int Luminance(QRgb c) {
  return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
}

TEST(SkinMarks, TheStaminaBarsNumberReadsOverItsFillUnderEveryLook) {
  for (const QString& look : Looks()) {
    SCOPED_TRACE(look.isEmpty() ? std::string("no skin") : look.toStdString());
    UseLook(look);
    for (const int value : {52, 90}) {
      SCOPED_TRACE(value);
      TTwoColourBar bar(QColor(0, 0, 128), QColor(0, 128, 128));  // the arena's stamina bar
      bar.setRange(0, 100);
      bar.setValue(value);
      bar.setFormat(QStringLiteral("%v"));
      bar.resize(270, 20);
      bar.show();
      QApplication::processEvents();
      const QImage text = OnWindow(bar);
      bar.setTextVisible(false);
      QApplication::processEvents();
      const QImage plain = OnWindow(bar);
      // The number's strongest strokes stand out in brightness from the fill under them.
      int strongest = 0;
      for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width() * value / 100 - 2; ++x)
          strongest = std::max(
              strongest, std::abs(Luminance(text.pixel(x, y)) - Luminance(plain.pixel(x, y))));
      EXPECT_GE(strongest, 120);
    }
  }
  DisableSkins();
}

}  // namespace
}  // namespace zvk
