// The card grid's table: one row per bout of the card being built, in card order (the row is the
// bout's index, which the card grid's commands rely on), never sorted or edited in place.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

namespace zvk::simulator {

class TMatchMakerModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum TColumn {
    colFighter1,
    colFighter2,
    colReferee,
    colReaction,
    colMainEvent,
    colCoMainEvent,
    colMainCard,
    colPrelimFight,
    colTitleBout,
    colTournament,
    colResultType,
    colResult,
    colRounds,
    ColumnCount
  };
  static constexpr int FirstFlag = colMainEvent;
  static constexpr int FlagCount = 6;

  // One bout's values, texts already worded, so showing a row never reads the bout again.
  struct TRow {
    QString Fighter1, Fighter2, Referee, Reaction;
    std::array<bool, FlagCount> Flags{};  // main event .. tournament, in column order
    QString ResultType, Result;
    int Rounds = 0;
  };

  using QAbstractTableModel::QAbstractTableModel;

  void SetRows(std::vector<TRow> rows);
  const std::vector<TRow>& Rows() const { return rows_; }
  static bool IsFlag(int column) { return column >= FirstFlag && column < FirstFlag + FlagCount; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  std::vector<TRow> rows_;
};

}  // namespace zvk::simulator
