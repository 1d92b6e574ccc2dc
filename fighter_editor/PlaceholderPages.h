// The "Stunts" and "Relationships" pages of Rostel2's form: disabled placeholders under the label
// "Yet To Be Implemented". Nothing on them can run a handler.
#pragma once

class QWidget;

namespace zvk::rostel {

QWidget* BuildStuntsPage();
QWidget* BuildRelationshipsPage();

}  // namespace zvk::rostel
