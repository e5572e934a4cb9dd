/*
 * Lists the folder that is clicked in the tree, and sorts the list by the column that is clicked.
 * SortColumn outlives a change of folder, so the next one is listed in the same order.
 */
#include "app/UMain.h"

#include <QScopeGuard>

const TTreeNode* TForm1::SelectedNode() const
{
    return TFolderModel::NodeAt(TV1->Selected());
}

void TForm1::TV1Click()
{
    ExtractMode = emFolder;
    Memo1->clear();

    const TTreeNode* const node = SelectedNode();
    BtnExtract->setEnabled(node != nullptr);
    // Another click on the listed folder keeps the list and its scroll position. FreeNodeLists
    // resets LastNode, so a node of a new tree is listed even at a reused address.
    if (node && node != LastNode)
        ListFolder(*node);
}

void TForm1::ListFolder(const TTreeNode& node)
{
    LastNode = &node;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Panel2->setText(node.Data.empty() ? "emptying...." : "Populating....");
    Panel2->show();
    const QScopeGuard endNotice([this] {
        Panel2->hide();
        QGuiApplication::restoreOverrideCursor();
    });
    // Paints the notice. Input has to wait: a command that started here would be dropped.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    Entries.Show(node.Data, SortColumn);
    ListView1->scrollToTop();
    const QString folderCountText = QString::number(node.Data.size());
    StaticText1->setText(node.Data.empty() ? " No items here"
                                           : " This folder contain " + folderCountText + " items");
}

void TForm1::ListView1ColumnClick(int column)
{
    SortColumn = column;
    Entries.SortBy(SortColumn);
}
