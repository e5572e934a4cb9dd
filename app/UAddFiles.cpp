#include "app/UAddFiles.h"

#include "app/Messages.h"
#include "app/Placement.h"
#include "app/Strings.h"
#include "app/Views.h"
#include "archive/UZorvfile.h"

#include <algorithm>
#include <ranges>

namespace {

enum { colNumber, colPath };

} // namespace

TFrmAdd::TFrmAdd(QWidget* owner) : TModalForm(owner)
{
    setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    MoveWithinScreen(*this, {396, 362});
    SetColumnWidths(*ListView1, {50, 200}, 2);
    ListView1->setItemDelegate(new TRowDelegate(ListView1));

    Connect(BtnAdd, &QPushButton::clicked, this, &TFrmAdd::BtnAddClick);
    Connect(Button1, &QPushButton::clicked, this, &TFrmAdd::Button1Click);
    Connect(Button2, &QPushButton::clicked, this, &TFrmAdd::Button2Click);
    Connect(BtnComp, &QPushButton::clicked, this, &TFrmAdd::BtnCompClick);
    Connect(Btnclose, &QPushButton::clicked, this, &TFrmAdd::close);
}

void TFrmAdd::BtnAddClick()
{
    OPdlg.Execute(this);
    for (const std::filesystem::path& file : OPdlg.Files) {
        if (const std::int32_t entry = EntryOrWarning(file); entry >= 0)
            ListFile(entry, file);
    }
}

void TFrmAdd::Button1Click()
{
    qDeleteAll(ListView1->selectedItems());
    // Qt moves the selection on, and a second click would remove a row that nobody picked.
    ListView1->clearSelection();
}

void TFrmAdd::Button2Click()
{
    ListView1->clear();
}

void TFrmAdd::BtnCompClick()
{
    // A row may date from another archive, where its number stood for something else.
    SubList.clear();
    for (int row = 0; row < ListView1->topLevelItemCount(); ++row) {
        const std::filesystem::path file = TextToPath(ListView1->topLevelItem(row)->text(colPath));
        if (const std::int32_t entry = EntryOrWarning(file); entry >= 0)
            SubList.push_back({entry, file});
    }
    SubCount = static_cast<std::int32_t>(SubList.size());
    ListView1->clear();
    CloseWith(mrYes);
}

/// The entry of the open archive that the file is named after, or else a warning and -1.
std::int32_t TFrmAdd::EntryOrWarning(const std::filesystem::path& file)
{
    const QString name = QString::fromStdString(LowerCase(PathText(file.filename())));
    const std::optional<std::string> bytes = TextToBytes(name);
    const std::int32_t entry = bytes ? EntryIndexFromName(*bytes) : -1;
    if (entry < 0)
        ShowMessage(this, "Warning!! invalid name for " + name + " , file skipped!");
    return entry;
}

/// Keeps the rows in entry order, with one for each entry.
void TFrmAdd::ListFile(std::int32_t entry, const std::filesystem::path& file)
{
    const auto entryAt = [this](int row) {
        return ListView1->topLevelItem(row)->text(colNumber).toInt();
    };
    const auto rows = std::views::iota(0, ListView1->topLevelItemCount());
    const auto row =
        static_cast<int>(std::ranges::lower_bound(rows, entry, {}, entryAt) - rows.begin());

    if (row < ListView1->topLevelItemCount() && entryAt(row) == entry)
        ListView1->topLevelItem(row)->setText(colPath, PathToText(file));
    else
        ListView1->insertTopLevelItem(
            row, new QTreeWidgetItem({QString::number(entry), PathToText(file)}));
}
