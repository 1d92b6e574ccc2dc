// The 1..10 track bar of the judging weights and the referee ratings, with its value shown beside
// it, added to a form under its caption.
#pragma once

#include <QString>

class QFormLayout;
class QSlider;
class QWidget;

namespace zvk::kelmark {

// Starts at 5. With captionAbove the caption takes a row of its own over the bar, for long
// captions in a narrow column.
QSlider* AddRatingBar(QWidget* owner, QFormLayout* form, const QString& caption, const char* name,
                      bool captionAbove = false);

}  // namespace zvk::kelmark
