// A radar (spider) chart: one spoke per axis, rings at every fifth of the scale, and each line a
// closed polygon over the spokes. The fighter editor shows the five group ratings in it.
#pragma once

#include <QColor>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace zvk {

class TRadarChart : public QWidget {
  Q_OBJECT

 public:
  struct TLine {
    QString Name;
    QVector<double> Values;  // one per axis, in axis order
    QColor Colour;
  };

  explicit TRadarChart(QWidget* parent = nullptr);

  void SetAxes(const QStringList& axes);

  // The outer ring stands for 100 (the ratings are percentages); values are drawn clamped to
  // 0..100, and a value that is not a finite number is drawn as 0.
  static constexpr double kMaximum = 100;

  // Adds a line, or replaces the line of that name. Missing values are drawn as 0; values beyond
  // the axes are ignored.
  void AddLine(const QString& name, const QVector<double>& values, const QColor& colour);
  void RemoveFirstLine();  // nothing happens when there is no line
  void Clear();
  const QVector<TLine>& Lines() const { return lines_; }

  // Where value sits on axis, in widget coordinates (what paintEvent draws).
  QPointF PointOf(int axis, double value) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointF Centre() const;
  double Radius() const;
  double Fraction(double value) const;

  QStringList axes_;
  QVector<TLine> lines_;
};

}  // namespace zvk
