#pragma once

#include <QAbstractTableModel>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum TColumn { colNum, colFileName, colPacked, colUnpacked, colLw1, colLw2, colOffset, colID };

/// The texts of one entry, by column.
using TListItem = std::array<std::string, colID + 1>;

/// Orders two rows by one column: the two sizes as numbers, all the others as text.
int ListView1Compare(const TListItem& item1, const TListItem& item2, int sortColumn);

/// The entries of the listed folder. It sorts only when told to, and only ascending.
class TEntryModel : public QAbstractTableModel {
public:
    void Show(std::span<const std::int32_t> entries, int sortColumn);
    void Clear() { Show({}, colNum); }
    void SortBy(int sortColumn);

    std::int32_t EntryAt(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int column, Qt::Orientation, int role) const override;

private:
    void SortRows(int sortColumn);

    std::vector<TListItem> Items;
    std::vector<const TListItem*> Rows; ///< The items in the order shown.
};
