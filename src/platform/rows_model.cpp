/*
 * Holds a flat list of strings for a view and reports changes to it as narrowly as it can.
 * Replacing the whole list first compares it with the old one: where row count and last row stay
 * the same, only differing rows are written and one dataChanged spans them; otherwise the model is
 * reset. The result is true when the layout was kept. Changes to the rows take a new revision
 * through changed() before the closing signal, so a view that reacts to it already sees the new
 * number.
 */
#include "platform/form_window.h"

#include <algorithm>
#include <mutex>
#include <type_traits>

namespace platform {

void RowsModel::changed()
{
    // The counter is shared by all lists, so no two changes, even in different lists, get the same
    // revision.
    static std::uint64_t last = 0;  // the GUI thread alone changes lists
    revision_ = ++last;
}

int RowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}
QModelIndex RowsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || row >= size() || column != 0 || parent.isValid()) return {};
    return createIndex(row, 0);
}
QVariant RowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= size()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdString(rows_[static_cast<size_t>(index.row())]);
    return {};
}
void RowsModel::append(std::string s) { insert(size(), std::move(s)); }
void RowsModel::insert(int row, std::string s)
{
    // In a list of 3 rows, row 9 becomes 3 and appends, and -1 becomes 0; remove() and set()
    // ignore such rows instead.
    row = std::clamp(row, 0, size());
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, std::move(s));
    changed();
    endInsertRows();
}
void RowsModel::remove(int row)
{
    if (row < 0 || row >= size()) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    changed();
    endRemoveRows();
}
void RowsModel::set(int row, std::string s)
{
    if (row < 0 || row >= size()) return;
    rows_[static_cast<size_t>(row)] = std::move(s);
    changed();
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
}
bool RowsModel::keepsLayout(std::size_t n, const std::string& last) const
{
    // The view sizes every row as its last one: with as many rows and the
    // same last row, the layout a reset would make again is the one it has.
    return n > 0 && n == rows_.size() && rows_.back() == last;
}
void RowsModel::changedRows(std::size_t first, std::size_t last)
{
    changed();
    // first > last means that no row differed: the revision still moves on, but the view is told
    // nothing.
    if (first <= last) emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(last)));
}
template <class Rows>
bool RowsModel::setAllFrom(Rows&& rows)
{
    if (!rows.empty() && keepsLayout(rows.size(), rows.back())) {
        // If rows 1 and 3 of 5 differ, first drops from 5 to 1 and last ends at 3, so rows 1 to 3
        // are announced, row 2 included.
        std::size_t first = rows.size(), last = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] == rows_[i]) continue;
            // A const list is copied from; a temporary one gives its strings up by swapping.
            if constexpr (std::is_const_v<std::remove_reference_t<Rows>>) rows_[i] = rows[i];
            else rows_[i].swap(rows[i]);
            first = std::min(first, i);
            last = i;
        }
        changedRows(first, last);
        return true;
    }
    beginResetModel();
    rows_ = std::forward<Rows>(rows);
    changed();
    endResetModel();
    return false;
}
bool RowsModel::setAll(const std::vector<std::string>& rows) { return setAllFrom(rows); }
bool RowsModel::setAll(std::vector<std::string>&& rows) { return setAllFrom(std::move(rows)); }
bool RowsModel::fillAll(std::size_t n, const std::function<void(std::size_t, std::string&)>& fill,
                        const RowParts& parts)
{
    // Ranges handed out by parts must not overlap, as rows are written without a lock, and fill
    // must bear concurrent calls if parts runs them on several threads.
    const auto over = [&](std::size_t count, const std::function<void(std::size_t, std::size_t)>& body) {
        if (parts) parts(count, body);
        else body(0, count);
    };
    if (n > 0 && n == rows_.size()) {
        // Each row is written aside and takes the list's place only where
        // it differs; the last one first, as it decides whether the rows
        // can stay where the view laid them out.
        std::string row;
        try {
            fill(n - 1, row);
        } catch (...) {
            setAll({});  // never a list half filled
            throw;
        }
        if (keepsLayout(n, row)) {
            std::size_t first = n, last = 0;
            std::mutex changedAt;
            try {
                // The last row is already known to be equal, so only the n - 1 before it are
                // filled.
                over(n - 1, [&](std::size_t from, std::size_t to) {
                    std::string mine;
                    std::size_t partFirst = n, partLast = 0;
                    for (std::size_t i = from; i < to; ++i) {
                        mine.clear();
                        fill(i, mine);
                        if (mine == rows_[i]) continue;
                        rows_[i].swap(mine);
                        partFirst = std::min(partFirst, i);
                        partLast = i;
                    }
                    if (partFirst == n) return;
                    // Only the outer bounds are shared between ranges, so one lock per range that
                    // changed something is enough.
                    const std::lock_guard<std::mutex> hold(changedAt);
                    first = std::min(first, partFirst);
                    last = std::max(last, partLast);
                });
            } catch (...) {
                setAll({});
                throw;
            }
            changedRows(first, last);
            return true;
        }
        beginResetModel();
        // The last row was filled above and is kept rather than filled twice; the loop below does
        // the others.
        rows_.back().swap(row);
        n -= 1;  // the last row is written
    } else {
        beginResetModel();
        rows_.resize(n);
    }
    try {
        over(n, [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i) {
                // Rows may still hold their old text, and fill is given an empty string each time.
                rows_[i].clear();
                fill(i, rows_[i]);
            }
        });
    } catch (...) {
        // The reset is already open, so the rows are cleared directly; setAll({}) would begin a
        // second one inside it.
        rows_.clear();  // never a list half filled
        changed();
        endResetModel();
        throw;
    }
    changed();
    endResetModel();
    return false;
}
void RowsModel::clear() { setAll({}); }

}  // namespace platform
