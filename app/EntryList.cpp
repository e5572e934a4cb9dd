/*
 * Turns archive entries into rows of text for a table view and keeps them sorted. Show() copies
 * the fields out of DirEntries, so a later change there appears only after another Show(). Sorting
 * moves just the pointers in Rows; the strings in Items stay put, and the view reads through Rows.
 */
#include "app/EntryList.h"

#include "app/Strings.h"
#include "archive/UZorvfile.h"

#include <algorithm>

namespace {

// In the order of TColumn, like the texts in ItemFor(): a column number indexes both.
constexpr std::array Captions{"Num", "File Name", "Packed", "Unpacked",
                              "Lw1", "Lw2",       "Offset", "ID"};

bool IsSize(int column)
{
    return column == colPacked || column == colUnpacked;
}

QVariant Alignment(int column)
{
    return (Qt::AlignVCenter | (IsSize(column) ? Qt::AlignRight : Qt::AlignLeft)).toInt();
}

TListItem ItemFor(std::int32_t number)
{
    using std::to_string;
    const TDirEntry& entry = DirEntries[number];
    return {to_string(number),         entry.FileName,       to_string(entry.Packed),
            to_string(entry.Unpacked), to_string(entry.Lw1), to_string(entry.Lw2),
            to_string(entry.Offset),   to_string(entry.ID)};
}

} // namespace

// In a size column "950" comes before "1200", because three digits are fewer than four.
int ListView1Compare(const TListItem& item1, const TListItem& item2, int sortColumn)
{
    const std::string& a = item1[sortColumn];
    const std::string& b = item2[sortColumn];
    // Without leading zeros the longer number is the larger, and equally long ones order as text.
    if (IsSize(sortColumn) && a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return CompareText(a, b);
}

void TEntryModel::Show(std::span<const std::int32_t> entries, int sortColumn)
{
    std::vector<TListItem> items;
    std::vector<const TListItem*> rows;
    // The row pointers lead into this buffer, so it must not be reallocated while it fills. Moving
    // the vector later hands over the same buffer, and they stay valid.
    items.reserve(entries.size());
    for (const std::int32_t entry : entries)
        rows.push_back(&items.emplace_back(ItemFor(entry)));

    beginResetModel();
    Items = std::move(items);
    Rows = std::move(rows);
    SortRows(sortColumn);
    endResetModel();
}

void TEntryModel::SortBy(int sortColumn)
{
    emit layoutAboutToBeChanged();
    // Persistent indexes know only row numbers, so the old order is needed to tell which item each
    // one meant.
    const std::vector<const TListItem*> before = Rows;
    SortRows(sortColumn);

    // The selection goes where its row went.
    const QModelIndexList held = persistentIndexList();
    QModelIndexList moved;
    for (const QModelIndex& old : held) {
        const auto row = std::ranges::find(Rows, before[old.row()]) - Rows.begin();
        moved.append(index(static_cast<int>(row), old.column()));
    }
    changePersistentIndexList(held, moved);
    emit layoutChanged();
}

void TEntryModel::SortRows(int sortColumn)
{
    // Stable, so equal rows keep their former order: sorting by name and then by size leaves equal
    // sizes in name order.
    std::ranges::stable_sort(Rows, [=](const TListItem* a, const TListItem* b) {
        return ListView1Compare(*a, *b, sortColumn) < 0;
    });
}

std::int32_t TEntryModel::EntryAt(const QModelIndex& index) const
{
    // Sorting changes the row, but the entry number travels with the item as its first text.
    return std::stoi((*Rows[index.row()])[colNum]);
}

int TEntryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Rows.size());
}

int TEntryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Captions.size());
}

QVariant TEntryModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && role == Qt::DisplayRole)
        return BytesToText((*Rows[index.row()])[index.column()]);
    return role == Qt::TextAlignmentRole ? Alignment(index.column()) : QVariant();
}

QVariant TEntryModel::headerData(int column, Qt::Orientation, int role) const
{
    if (role == Qt::DisplayRole)
        return Captions[column];
    return role == Qt::TextAlignmentRole ? Alignment(column) : QVariant();
}
