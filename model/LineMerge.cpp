#include "LineMerge.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace zvk {

namespace {

// Lines as small numbers, so the diff compares integers.
std::vector<int> LineIds(const TStrings& lines, size_t from, size_t to,
                         std::unordered_map<std::string_view, int>& ids) {
  std::vector<int> out;
  out.reserve(to - from);
  for (size_t i = from; i < to; ++i)
    out.push_back(ids.emplace(lines[i], static_cast<int>(ids.size())).first->second);
  return out;
}

// The changes of the middle part x -> y by the greedy diff of Myers (fewest removed and inserted
// lines), as flags on the lines of x removed and of y inserted. False when more than maxEdits
// edits would be needed.
bool MiddleDiff(const std::vector<int>& x, const std::vector<int>& y, size_t maxEdits,
                std::vector<bool>& removed, std::vector<bool>& inserted) {
  const long n = static_cast<long>(x.size());
  const long m = static_cast<long>(y.size());
  const long limit = std::min<long>(n + m, static_cast<long>(maxEdits));
  const long offset = limit + 1;
  std::vector<long> v(static_cast<size_t>(2 * limit + 3), 0);
  // After each round d, the furthest x reached on diagonals -d..d.
  std::vector<std::vector<long>> trace;
  long found = -1;
  for (long d = 0; d <= limit && found < 0; ++d) {
    for (long k = -d; k <= d; k += 2) {
      long px;
      if (k == -d || (k != d && v[k - 1 + offset] < v[k + 1 + offset]))
        px = v[k + 1 + offset];
      else
        px = v[k - 1 + offset] + 1;
      long py = px - k;
      while (px < n && py < m && x[static_cast<size_t>(px)] == y[static_cast<size_t>(py)]) {
        ++px;
        ++py;
      }
      v[k + offset] = px;
      if (px >= n && py >= m) found = d;
    }
    trace.emplace_back(v.begin() + (offset - d), v.begin() + (offset + d + 1));
  }
  if (found < 0) return false;
  removed.assign(x.size(), false);
  inserted.assign(y.size(), false);
  long px = n, py = m;
  for (long d = found; d > 0; --d) {
    const std::vector<long>& before = trace[static_cast<size_t>(d - 1)];
    const auto at = [&](long k) { return before[static_cast<size_t>(k + d - 1)]; };
    const long k = px - py;
    const long previousK = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? k + 1 : k - 1;
    const long previousX = at(previousK);
    const long previousY = previousX - previousK;
    while (px > previousX && py > previousY) {
      --px;
      --py;
    }
    if (px == previousX)
      inserted[static_cast<size_t>(py - 1)] = true;
    else
      removed[static_cast<size_t>(px - 1)] = true;
    px = previousX;
    py = previousY;
  }
  return true;
}

bool SameLine(const std::string* a, const std::string* b) {
  return (!a && !b) || (a && b && *a == *b);
}

const std::string* LineOf(const TStrings& lines, size_t i) {
  return i < lines.size() ? &lines[i] : nullptr;
}

TStrings LinesOf(const std::string* line) {
  return line ? TStrings{*line} : TStrings{};
}

// Whether change h touches the run [g0, g1) of base: ranges that share a line, an insertion
// strictly inside a range, or two insertions at one place.
bool Overlaps(const TLineChange& h, size_t g0, size_t g1) {
  const bool insertion = h.A0 == h.A1;
  if (insertion && g0 == g1) return h.A0 == g0;
  if (insertion) return g0 < h.A0 && h.A0 < g1;
  if (g0 == g1) return h.A0 < g0 && g0 < h.A1;
  return h.A0 < g1 && g0 < h.A1;
}

// Whether change a comes before change b: by place, an insertion before a range at the same place.
bool Before(const TLineChange& a, const TLineChange& b) {
  return a.A0 < b.A0 || (a.A0 == b.A0 && a.A0 == a.A1 && b.A0 != b.A1);
}

using TCounts = std::unordered_map<std::string_view, long>;

// The records side moved (its changes remove them at one place of base and insert them at another)
// that the other side's changes removed outright (not replaced by an edit): how many of each.
TCounts MovedAndRemoved(const TStrings& base, const TStrings& side,
                        const std::vector<TLineChange>& changes,
                        const std::vector<TLineChange>& otherChanges) {
  TCounts removed, inserted;
  for (const TLineChange& h : changes) {
    for (size_t a = h.A0; a < h.A1; ++a)
      ++removed[base[a]];
    for (size_t b = h.B0; b < h.B1; ++b)
      ++inserted[side[b]];
  }
  TCounts gone;
  for (const auto& [line, count] : inserted) {
    const auto was = removed.find(line);
    if (was != removed.end()) gone[line] = std::min(count, was->second);
  }
  if (gone.empty()) return gone;
  TCounts dropped;
  for (const TLineChange& h : otherChanges)
    if (h.B0 == h.B1)
      for (size_t a = h.A0; a < h.A1; ++a)
        if (gone.count(base[a])) ++dropped[base[a]];
  for (auto& [line, count] : gone)
    count = std::min(count, dropped[line]);
  return gone;
}

// One side's text of base[g0, g1), with its changes [from, to) applied. With skip, the lines the
// side inserted that skip counts are left out (once each).
TStrings SideText(const TStrings& base, const TStrings& side,
                  const std::vector<TLineChange>& changes, size_t from, size_t to, size_t g0,
                  size_t g1, TCounts* skip = nullptr) {
  TStrings out;
  size_t at = g0;
  for (size_t c = from; c < to; ++c) {
    const TLineChange& h = changes[c];
    out.insert(out.end(), base.begin() + static_cast<long>(at),
               base.begin() + static_cast<long>(h.A0));
    for (size_t b = h.B0; b < h.B1; ++b) {
      if (skip) {
        auto found = skip->find(side[b]);
        if (found != skip->end() && found->second > 0) {
          --found->second;
          continue;
        }
      }
      out.push_back(side[b]);
    }
    at = h.A1;
  }
  out.insert(out.end(), base.begin() + static_cast<long>(at), base.begin() + static_cast<long>(g1));
  return out;
}

std::string JoinValues(const TStrings& values) {
  std::string line;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) line += ';';
    line += values[i];
  }
  return line;
}

// The three-way merge of a field line of ';' values, value by value: false when the sides do not
// hold the same number of values (the line is then merged whole). Otherwise mine and theirs are
// the merged line with this program's and the disk's value where both changed one (clashes).
bool MergeValues(const std::string& base, const std::string& mine, const std::string& theirs,
                 std::string& mineLine, std::string& theirLine, std::vector<size_t>& clashes) {
  const TStrings b = LineValues(base), m = LineValues(mine), t = LineValues(theirs);
  if (m.size() != b.size() || t.size() != b.size()) return false;
  TStrings mineValues(b.size()), theirValues(b.size());
  for (size_t i = 0; i < b.size(); ++i) {
    if (m[i] == b[i]) {
      mineValues[i] = theirValues[i] = t[i];
    } else if (t[i] == b[i] || t[i] == m[i]) {
      mineValues[i] = theirValues[i] = m[i];
    } else {
      mineValues[i] = m[i];
      theirValues[i] = t[i];
      clashes.push_back(i);
    }
  }
  mineLine = JoinValues(mineValues);
  theirLine = JoinValues(theirValues);
  return true;
}

// Whether two lists hold the same records, each as often, in any order.
bool SameRecords(const TStrings& a, const TStrings& b) {
  if (a.size() != b.size()) return false;
  TCounts counts;
  for (const std::string& line : a)
    ++counts[line];
  for (const std::string& line : b)
    if (--counts[line] < 0) return false;
  return true;
}

// The merge of a list one side only reordered (Kelmark sorts the referees) with the other side's
// changes of its records: the order side's order, without the records the other side removed,
// with those it added (or edited) after the record that stands before them there.
TStrings Reordered(const TStrings& base, const TStrings& order, const TStrings& content) {
  TCounts left;  // records of base the content side still holds
  for (const std::string& line : base)
    ++left[line];
  TCounts removed = left;
  for (const std::string& line : content)
    --removed[line];
  // The content side's new records, grouped after the old record before them (null: first).
  std::unordered_map<std::string_view, TStrings> after;
  TStrings first;
  const std::string* previousOld = nullptr;
  TCounts old = left;
  for (const std::string& line : content) {
    auto held = old.find(line);
    if (held != old.end() && held->second > 0) {
      --held->second;
      previousOld = &line;
      continue;
    }
    (previousOld ? after[*previousOld] : first).push_back(line);
  }
  TStrings merged = std::move(first);
  for (const std::string& line : order) {
    auto gone = removed.find(line);
    if (gone != removed.end() && gone->second > 0) {
      --gone->second;
      continue;
    }
    merged.push_back(line);
    auto added = after.find(line);
    if (added != after.end()) {
      merged.insert(merged.end(), added->second.begin(), added->second.end());
      after.erase(added);
    }
  }
  // Records added after one that stands twice and was removed once more than kept: at the end,
  // in the content side's order.
  for (const std::string& line : content) {
    auto added = after.find(line);
    if (added == after.end()) continue;
    merged.insert(merged.end(), added->second.begin(), added->second.end());
    after.erase(added);
  }
  return merged;
}

}  // namespace

TStrings LineValues(const std::string& line) {
  TStrings values;
  size_t start = 0;
  for (size_t at = line.find(';'); at != std::string::npos; at = line.find(';', start)) {
    values.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  values.push_back(line.substr(start));
  return values;
}

namespace {

// The changes of x[x0, x1) -> y[y0, y1) by MiddleDiff, appended with offset added to every place;
// false (nothing appended) when more than maxEdits edits would be needed.
bool AppendDiff(const std::vector<int>& x, size_t x0, size_t x1, const std::vector<int>& y,
                size_t y0, size_t y1, size_t maxEdits, size_t offset,
                std::vector<TLineChange>& changes) {
  const std::vector<int> xs(x.begin() + static_cast<long>(x0), x.begin() + static_cast<long>(x1));
  const std::vector<int> ys(y.begin() + static_cast<long>(y0), y.begin() + static_cast<long>(y1));
  std::vector<bool> removed, inserted;
  if (!MiddleDiff(xs, ys, maxEdits, removed, inserted)) return false;
  size_t i = 0, j = 0;
  while (i < xs.size() || j < ys.size()) {
    if (i < xs.size() && j < ys.size() && !removed[i] && !inserted[j]) {
      ++i;
      ++j;
      continue;
    }
    const size_t i0 = i, j0 = j;
    while (i < xs.size() && removed[i])
      ++i;
    while (j < ys.size() && inserted[j])
      ++j;
    changes.push_back({offset + x0 + i0, offset + x0 + i, offset + y0 + j0, offset + y0 + j});
  }
  return true;
}

// Lines that stand once in x and once in y, paired in an order both keep (the longest such
// chain): the fixed points of two lists rewritten past the diff's bound, between which the
// changes are looked for piece by piece.
std::vector<std::pair<size_t, size_t>> UniqueAnchors(const std::vector<int>& x,
                                                     const std::vector<int>& y) {
  std::unordered_map<int, std::pair<long, long>> seen;  // id -> place in x, in y (-2: twice)
  for (size_t i = 0; i < x.size(); ++i) {
    auto [it, fresh] = seen.try_emplace(x[i], static_cast<long>(i), -1L);
    if (!fresh) it->second.first = -2;
  }
  for (size_t j = 0; j < y.size(); ++j) {
    auto it = seen.find(y[j]);
    if (it == seen.end()) continue;
    it->second.second = it->second.second == -1 ? static_cast<long>(j) : -2;
  }
  std::vector<std::pair<size_t, size_t>> pairs;
  for (size_t i = 0; i < x.size(); ++i) {
    const auto& [xi, yj] = seen[x[i]];
    if (xi >= 0 && yj >= 0) pairs.emplace_back(i, static_cast<size_t>(yj));
  }
  // The longest chain rising in y (patience sorting), pairs already in x's order.
  std::vector<size_t> tails, previous(pairs.size(), SIZE_MAX);
  for (size_t k = 0; k < pairs.size(); ++k) {
    const auto at =
        std::lower_bound(tails.begin(), tails.end(), pairs[k].second,
                         [&](size_t t, size_t value) { return pairs[t].second < value; });
    if (at != tails.begin()) previous[k] = *(at - 1);
    if (at == tails.end())
      tails.push_back(k);
    else
      *at = k;
  }
  std::vector<std::pair<size_t, size_t>> chain;
  for (size_t k = tails.empty() ? SIZE_MAX : tails.back(); k != SIZE_MAX; k = previous[k])
    chain.push_back(pairs[k]);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

}  // namespace

std::vector<TLineChange> DiffLines(const TStrings& a, const TStrings& b, size_t maxEdits) {
  const size_t n = a.size();
  const size_t m = b.size();
  size_t prefix = 0;
  while (prefix < n && prefix < m && a[prefix] == b[prefix])
    ++prefix;
  size_t suffix = 0;
  while (suffix < n - prefix && suffix < m - prefix && a[n - 1 - suffix] == b[m - 1 - suffix])
    ++suffix;
  const size_t aEnd = n - suffix;
  const size_t bEnd = m - suffix;
  if (prefix == aEnd && prefix == bEnd) return {};
  if (prefix == aEnd || prefix == bEnd) return {{prefix, aEnd, prefix, bEnd}};

  std::unordered_map<std::string_view, int> ids;
  const std::vector<int> x = LineIds(a, prefix, aEnd, ids);
  const std::vector<int> y = LineIds(b, prefix, bEnd, ids);
  std::vector<TLineChange> changes;
  if (AppendDiff(x, 0, x.size(), y, 0, y.size(), maxEdits, prefix, changes)) return changes;

  // Too many changes to find at once: the lines both lists hold once each stay where they are,
  // and the changes are found between them, each stretch under the same bound. A stretch past it
  // is one change, so only what both programs changed there is put to the user. The stretches'
  // work together is bounded too.
  size_t budget = size_t{64} << 20;
  size_t x0 = 0, y0 = 0;
  std::vector<std::pair<size_t, size_t>> anchors = UniqueAnchors(x, y);
  anchors.emplace_back(x.size(), y.size());
  for (const auto& [xi, yj] : anchors) {
    if (xi > x0 || yj > y0) {
      const size_t lines = (xi - x0) + (yj - y0);
      const size_t bound = std::min(maxEdits, budget / std::max<size_t>(lines, 1));
      const bool found = xi > x0 && yj > y0 && bound > 0 &&
                         AppendDiff(x, x0, xi, y, y0, yj, bound, prefix, changes);
      if (!found) changes.push_back({prefix + x0, prefix + xi, prefix + y0, prefix + yj});
      budget -= std::min(budget, lines * std::min(bound, lines));
    }
    x0 = xi + 1;
    y0 = yj + 1;
  }
  return changes;
}

TLineMerge::TLineMerge(TMergeRule rule, const TStrings& base, const TStrings& mine,
                       const TStrings& theirs, std::vector<size_t> valueLines)
    : rule_(rule), valueLines_(std::move(valueLines)) {
  if (mine == base) {
    Add(theirs);
  } else if (theirs == base || theirs == mine) {
    Add(mine);
  } else if (rule == TMergeRule::Fields) {
    MergeFields(base, mine, theirs);
  } else if (SameRecords(base, mine)) {
    Add(Reordered(base, mine, theirs));
  } else if (SameRecords(base, theirs)) {
    Add(Reordered(base, theirs, mine));
  } else {
    MergeRecords(base, mine, theirs);
  }
}

void TLineMerge::Add(TStrings lines) {
  if (lines.empty()) return;
  if (!pieces_.empty() && pieces_.back().Conflict < 0) {
    TStrings& last = pieces_.back().Lines;
    last.insert(last.end(), std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.end()));
    return;
  }
  pieces_.push_back({std::move(lines), -1});
}

void TLineMerge::AddConflict(TMergeConflict conflict) {
  pieces_.push_back({{}, static_cast<int>(conflicts_.size())});
  conflicts_.push_back(std::move(conflict));
}

void TLineMerge::MergeFields(const TStrings& base, const TStrings& mine, const TStrings& theirs) {
  const size_t count = std::max({base.size(), mine.size(), theirs.size()});
  // A field one side does not hold (its file is shorter) is no line; one in the middle of the
  // result becomes an empty line, so the fields after it keep their numbers.
  size_t last = 0;
  std::vector<std::optional<std::string>> fields(count);
  for (size_t i = 0; i < count; ++i) {
    const std::string* b = LineOf(base, i);
    const std::string* m = LineOf(mine, i);
    const std::string* t = LineOf(theirs, i);
    const std::string* taken = nullptr;
    if (SameLine(m, b))
      taken = t;
    else if (SameLine(t, b) || SameLine(m, t))
      taken = m;
    else {
      std::string mineLine, theirLine;
      std::vector<size_t> clashes;
      const bool valueLine =
          std::find(valueLines_.begin(), valueLines_.end(), i) != valueLines_.end();
      const bool byValue =
          valueLine && b && m && t && MergeValues(*b, *m, *t, mineLine, theirLine, clashes);
      if (byValue && clashes.empty()) {
        fields[i] = std::move(mineLine);
        continue;
      }
      for (size_t f = last; f < i; ++f)
        Add({fields[f].value_or(std::string())});
      last = i + 1;
      if (byValue)
        AddConflict({i, LinesOf(b), {std::move(mineLine)}, {std::move(theirLine)}, clashes});
      else
        AddConflict({i, LinesOf(b), LinesOf(m), LinesOf(t)});
      continue;
    }
    if (taken) fields[i] = *taken;
  }
  // Fields after the last one any side holds are no lines.
  size_t end = count;
  while (end > last && !fields[end - 1])
    --end;
  for (size_t f = last; f < end; ++f)
    Add({fields[f].value_or(std::string())});
}

void TLineMerge::MergeRecords(const TStrings& base, const TStrings& mine, const TStrings& theirs) {
  const std::vector<TLineChange> ours = DiffLines(base, mine);
  const std::vector<TLineChange> others = DiffLines(base, theirs);
  // Records the disk holds more often than base did: added there, so this program's addition of
  // the same record is not made twice.
  TCounts addedThere;
  for (const std::string& line : theirs)
    ++addedThere[line];
  for (const std::string& line : base) {
    auto found = addedThere.find(line);
    if (found != addedThere.end()) --found->second;
  }
  // Records one side moved (removed at one place, inserted at another: Kelmark sorts the
  // referees) that the other side removed: the move's insertion would bring the record back, so
  // it is left out and the removal stands.
  TCounts movedGoneThere = MovedAndRemoved(base, mine, ours, others);
  TCounts movedGoneHere = MovedAndRemoved(base, theirs, others, ours);
  for (auto& [line, count] : addedThere)
    if (count > 0) movedGoneThere[line] += count;  // never both: added there is not removed there

  size_t i = 0, j = 0, at = 0;
  while (i < ours.size() || j < others.size()) {
    const bool mineFirst = j >= others.size() || (i < ours.size() && !Before(others[j], ours[i]));
    const TLineChange& first = mineFirst ? ours[i] : others[j];
    const size_t g0 = first.A0;
    size_t g1 = first.A1;
    size_t i1 = i, j1 = j;
    (mineFirst ? i1 : j1)++;
    for (bool grew = true; grew;) {
      grew = false;
      if (i1 < ours.size() && Overlaps(ours[i1], g0, g1)) {
        g1 = std::max(g1, ours[i1++].A1);
        grew = true;
      }
      if (j1 < others.size() && Overlaps(others[j1], g0, g1)) {
        g1 = std::max(g1, others[j1++].A1);
        grew = true;
      }
    }
    Add(TStrings(base.begin() + static_cast<long>(at), base.begin() + static_cast<long>(g0)));
    if (i1 == i) {
      Add(SideText(base, theirs, others, j, j1, g0, g1, &movedGoneHere));
    } else if (j1 == j) {
      Add(SideText(base, mine, ours, i, i1, g0, g1, &movedGoneThere));
    } else {
      TStrings mineText = SideText(base, mine, ours, i, i1, g0, g1);
      TStrings theirText = SideText(base, theirs, others, j, j1, g0, g1);
      if (mineText == theirText) {
        Add(std::move(mineText));
      } else if (g0 == g1) {
        // Both inserted records at one place (two results appended after the same fight): all
        // are kept, the disk's first, a record both inserted once.
        TCounts there;
        for (const std::string& line : theirText)
          ++there[line];
        TStrings merged = theirText;
        for (const std::string& line : mineText) {
          auto found = there.find(line);
          if (found != there.end() && found->second > 0)
            --found->second;
          else
            merged.push_back(line);
        }
        Add(std::move(merged));
      } else {
        AddConflict(
            {g0,
             TStrings(base.begin() + static_cast<long>(g0), base.begin() + static_cast<long>(g1)),
             std::move(mineText), std::move(theirText)});
      }
    }
    at = g1;
    i = i1;
    j = j1;
  }
  Add(TStrings(base.begin() + static_cast<long>(at), base.end()));
}

TStrings TLineMerge::Result(TMergeChoice choice) const {
  TStrings out;
  // A field the chosen side does not hold stands as an empty line while fields follow it.
  size_t held = 0;
  for (const TPiece& piece : pieces_) {
    const TStrings& lines = piece.Conflict < 0 ? piece.Lines
                            : choice == TMergeChoice::KeepTheirs
                                ? conflicts_[static_cast<size_t>(piece.Conflict)].Theirs
                                : conflicts_[static_cast<size_t>(piece.Conflict)].Mine;
    if (lines.empty() && rule_ == TMergeRule::Fields) {
      out.emplace_back();
      continue;
    }
    out.insert(out.end(), lines.begin(), lines.end());
    held = out.size();
  }
  out.resize(held);
  return out;
}

}  // namespace zvk
