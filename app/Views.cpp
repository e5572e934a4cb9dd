/*
 * Turns mouse and key events into the Click and KeyUp signals, and draws the list's grid. Qt
 * handles a release before the signal goes out, so handlers find the selection already updated.
 */
#include "app/Views.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

QSize TRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height() + 6};
}

TTreeView::TTreeView(QWidget* parent) : QTreeView(parent)
{
    // The view is made the delegate's parent because setItemDelegate takes no ownership.
    setItemDelegate(new TRowDelegate(this));
}

QModelIndex TTreeView::Selected() const
{
    // With no row selected, value(0) gives an invalid index. A model must have been set before
    // this is called.
    return selectionModel()->selectedRows().value(0);
}

void TTreeView::mousePressEvent(QMouseEvent* event)
{
    // Another button would move the selection without the Click that acts on it.
    if (event->button() != Qt::LeftButton)
        return;
    // Beside the rows Qt never sees the press. The release still emits Click, so in a TListView
    // the handler finds nothing selected.
    if (indexAt(event->position().toPoint()).isValid())
        QTreeView::mousePressEvent(event);
    else
        PressedBesideRows();
}

void TTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit Click();
}

void TTreeView::keyReleaseEvent(QKeyEvent* event)
{
    QTreeView::keyReleaseEvent(event);
    // A held arrow key sends repeated releases; dropping them means that one KeyUp follows when it
    // is let go.
    if (!event->isAutoRepeat())
        emit KeyUp(event->key());
}

void TListView::keyPressEvent(QKeyEvent* event)
{
    // Qt would step on from the current row, which need not be a selected one.
    if (event->key() == Qt::Key_Down && !Selected().isValid()) {
        setCurrentIndex(model()->index(0, 0));
        scrollToTop();
    } else {
        TTreeView::keyPressEvent(event);
    }
}

void TListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const
{
    // The row is painted first, or it would cover the lines.
    TTreeView::drawRow(painter, option, index);

    const QColor gridColor = palette().color(QPalette::Window);
    const QRect& row = option.rect;
    painter->fillRect(0, row.bottom(), viewport()->width(), 1, gridColor);
    for (int column = 0; column < header()->count(); ++column) {
        // The column's last pixel: one that starts at 50 and is 160 wide gets its line at 209.
        const int right = columnViewportPosition(column) + columnWidth(column) - 1;
        painter->fillRect(right, row.top(), 1, row.height(), gridColor);
    }
}

void SetColumnWidths(QTreeView& view, std::initializer_list<int> widths, int fixedMinimums)
{
    QHeaderView* const header = view.header();
    for (int column = 0; const int width : widths)
        header->resizeSection(column++, width);

    const QList<int> minimums(widths.begin(), widths.begin() + fixedMinimums);
    // For a column past the minimums, value gives 0, so it is never widened. Resizing here emits
    // the signal again, but the width then equals the minimum and it ends there.
    QObject::connect(header, &QHeaderView::sectionResized, header, [=](int column, int, int width) {
        if (width < minimums.value(column))
            header->resizeSection(column, minimums[column]);
    });
}
