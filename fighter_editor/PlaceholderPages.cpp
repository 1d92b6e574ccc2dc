/*
 * Builds the two tabs the form shows but does not yet run. Each is a grid of controls created
 * disabled, with a centred "Yet To Be Implemented" label. Each builder returns a new parentless
 * page that owns its layout and children, and the caller takes it over. No control is connected to
 * a signal, so nothing here reads or writes the fighter.
 */
#include "PlaceholderPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>
#include <vector>

namespace zvk::rostel {

QWidget* BuildStuntsPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  // Each group becomes one column of check boxes, left to right in this order. The three groups
  // fill columns 0 to 2, which is why the label below spans three columns.
  const std::pair<const char*, std::vector<const char*>> groups[] = {
      {"Physical stunts",
       {"Iron chin", "Pain resistance", "Injury resistance", "Great stamina", "Fast recovery",
        "Great power", "Heavy hands"}},
      {"Mental stunts",
       {"Hard training", "Killer instinct", "Great motivation", "Special motivation", "Ambition",
        "Intimidation power", "Charisma"}},
      {"Technical stunts",
       {"Striking master", "Submission master", "Wrestling master", "Shadow", "Surgical strikes",
        "Lightning fast", "Counter attacks"}},
  };
  int column = 0;
  for (const auto& [caption, boxes] : groups) {
    auto* g = new QGroupBox(QObject::tr(caption));
    auto* v = new QVBoxLayout(g);
    for (const char* b : boxes)
      v->addWidget(new QCheckBox(QObject::tr(b)));
    // Disabling the group box disables every check box inside it, so the boxes need no state of
    // their own.
    g->setEnabled(false);
    layout->addWidget(g, 0, column++);
  }
  layout->addWidget(new QLabel(QObject::tr("Yet To Be Implemented")), 1, 0, 1, 3, Qt::AlignCenter);
  // An empty stretching row 2 keeps the groups and the label at the top of the tab instead of
  // spreading them over its height.
  layout->setRowStretch(2, 1);
  return page;
}

QWidget* BuildRelationshipsPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  auto* person = new QComboBox;
  auto* relation = new QComboBox;
  auto* create = new QPushButton(QObject::tr("Create"));
  auto* grid = new QTableView;
  // The model starts with no rows and is parented to the page, so it is deleted with it; a view
  // does not own its model.
  auto* model = new QStandardItemModel(0, 2, page);
  model->setHorizontalHeaderLabels({QObject::tr("Relation with"), QObject::tr("Type")});
  grid->setModel(model);
  grid->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(new QLabel(QObject::tr("Person")), 0, 0);
  layout->addWidget(person, 0, 1);
  layout->addWidget(new QLabel(QObject::tr("Relation")), 0, 2);
  layout->addWidget(relation, 0, 3);
  layout->addWidget(create, 0, 4);
  layout->addWidget(grid, 1, 0, 1, 5);
  layout->addWidget(new QLabel(QObject::tr("Yet To Be Implemented")), 2, 0, 1, 5, Qt::AlignCenter);
  // Only the input controls are disabled; the labels stay enabled so the page still reads
  // normally.
  for (QWidget* w : std::initializer_list<QWidget*>{person, relation, create, grid})
    w->setEnabled(false);
  return page;
}

}  // namespace zvk::rostel
