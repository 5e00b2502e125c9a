#include "platform/form_window.h"

#include <algorithm>

namespace platform {

void RowsModel::changed()
{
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
void RowsModel::setAll(std::vector<std::string> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    changed();
    endResetModel();
}
void RowsModel::fillAll(std::size_t n, const std::function<void(std::size_t, std::string&)>& fill)
{
    beginResetModel();
    try {
        rows_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            rows_[i].clear();
            fill(i, rows_[i]);
        }
    } catch (...) {
        rows_.clear();  // never a list half filled
        changed();
        endResetModel();
        throw;
    }
    changed();
    endResetModel();
}
void RowsModel::clear() { setAll({}); }

}  // namespace platform
