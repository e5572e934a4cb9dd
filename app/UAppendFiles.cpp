/*
 * Collects files from chosen folders as rows, each with its future entry number, and turns the
 * rows into new directory records when BtnComp is clicked. BtnAddClick() checks the archive names,
 * so BtnCompClick() can convert them without asking again. The numbers continue from LastEntry and
 * hold only while it stays unchanged.
 */
#include "app/UAppendFiles.h"

#include "app/Choosers.h"
#include "app/Messages.h"
#include "app/Placement.h"
#include "app/Strings.h"
#include "app/Views.h"
#include "archive/UZorvfile.h"

#include <QMap>

namespace {

enum { colRowNumber, colAssigned, colBaseFolder, colFolder, colName };

/// Lets only the row number be edited in place: nothing reads that one.
class TRowNumberEditor : public TRowDelegate {
public:
    using TRowDelegate::TRowDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        return index.column() == colRowNumber ? TRowDelegate::createEditor(parent, option, index)
                                              : nullptr;
    }
};

std::optional<std::string> NameInArchive(const QString& baseFolder, const QString& fileName)
{
    return TextToBytes(baseFolder + '\\' + fileName);
}

/// Why an archive cannot take this name as this entry, or nothing if it can.
QString Refusal(const std::optional<std::string>& name, int entry)
{
    // Tested first, since the next test looks inside the name.
    if (!name)
        return "The name in the archive cannot be written in Windows-1252";
    if (name->size() > MaxNameLength)
        return "The name in the archive would be longer than 255 bytes";
    if (entry >= MaxEntries)
        return "An archive holds no more than 65,535 entries";
    return {};
}

/// One message for all, with the first few names under each reason.
QString RefusalText(const QMap<QString, QStringList>& namesByReason)
{
    constexpr int namesShown = 5;
    QString text = "These files were left out.";
    for (const auto& [reason, names] : namesByReason.asKeyValueRange()) {
        text += "\n\n" + reason + ":\n" + names.mid(0, namesShown).join('\n');
        // With eight names, five are listed and "and 3 more" follows.
        if (names.size() > namesShown)
            text += "\nand " + QString::number(names.size() - namesShown) + " more";
    }
    return text;
}

} // namespace

TFrmAppend::TFrmAppend(QWidget* owner) : TModalForm(owner)
{
    setupUi(this);
    MoveWithinScreen(*this, {238, 338});
    SetColumnWidths(*LV1, {50, 70, 150, 220, 200});
    LV1->setItemDelegate(new TRowNumberEditor(LV1));

    Connect(BtnAdd, &QPushButton::clicked, this, &TFrmAppend::BtnAddClick);
    Connect(Button2, &QPushButton::clicked, this, &TFrmAppend::Button2Click);
    Connect(BtnComp, &QPushButton::clicked, this, &TFrmAppend::BtnCompClick);
    Connect(Btnclose, &QPushButton::clicked, this, &TFrmAppend::close);
}

void TFrmAppend::BtnAddClick()
{
    const auto folder = SelectDirectory(this, "Select directory containing files to add");
    if (!folder)
        return;
    const QString folderText = PathToText(*folder);
    // Cancelling here does not stop the adding: the folder's own path then becomes the base.
    const QString base = InputBox(this, "Select Base folder", "Prompt", folderText);

    QList<QTreeWidgetItem*> rows;
    QMap<QString, QStringList> refused;
    int count = LV1->topLevelItemCount();
    for (const std::filesystem::path& file : FindPlainFiles(*folder)) {
        const QString name = PathToText(file);
        // With LastEntry 99 and two rows listed, the next file becomes entry 102. A refused file
        // does not raise the count, so the numbers have no gaps.
        const int entry = LastEntry + count + 1;
        if (const QString reason = Refusal(NameInArchive(base, name), entry); !reason.isEmpty()) {
            refused[reason].append(name);
            continue;
        }
        rows.append(new QTreeWidgetItem(
            {QString::number(++count), QString::number(entry), base, folderText, name}));
        // Opens the whole row to editing; TRowNumberEditor then narrows that to the first column.
        rows.back()->setFlags(rows.back()->flags() | Qt::ItemIsEditable);
    }
    LV1->addTopLevelItems(rows);
    if (!refused.isEmpty())
        ShowMessage(this, RefusalText(refused));
}

void TFrmAppend::Button2Click()
{
    LV1->clear();
}

void TFrmAppend::BtnCompClick()
{
    // Gathered apart, so that a failure half-way leaves the open archive's directory alone.
    std::vector<TDirEntry> records;
    SubList.clear();
    for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem& row = *LV1->topLevelItem(i);
        const std::int32_t entry = row.text(colAssigned).toInt();
        const QString name = row.text(colName);
        SubList.push_back({entry, TextToPath(row.text(colFolder)) / TextToPath(name)});

        // The name has a value here, because Refusal() kept out those that cannot be converted.
        TDirEntry& record = records.emplace_back(
            NewEntryRecord(entry, NameInArchive(row.text(colBaseFolder), name).value()));
        record.FileName = TextToBytes(name).value();
        // Unlike the name, the folder was not checked when the row was added, so it is cut to
        // length, and left empty if it cannot be converted.
        record.FilePath = TextToBytes(row.text(colFolder).left(MaxNameLength)).value_or("");
    }

    // The records must land at the numbers their rows were given, straight after the old last
    // entry and in row order, so DirEntries and LastEntry grow by the same count.
    DirEntries.insert(DirEntries.end(), records.begin(), records.end());
    SubCount = static_cast<std::int32_t>(records.size());
    LastEntry += SubCount;
    CloseWith(mrYes);
}

void TFrmAppend::FormClose()
{
    // The rows' numbers were counted from the present LastEntry, so they must not outlast this
    // showing. After BtnCompClick() nothing is lost, as SubList and the records are already
    // filled.
    LV1->clear();
}
