#pragma once

#include <QStyledItemDelegate>
#include <QTreeView>

#include <initializer_list>

/// Makes every row one comfortable line high, also where a name holds line breaks.
class TRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

/// A tree that reports the mouse and the keys apart. Qt's own `clicked` misses expand buttons and
/// empty space, and its selection signals do not tell a click from a key.
class TTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit TTreeView(QWidget* parent);

    /// Not the current row, which Qt also sets when the view merely gets the focus.
    QModelIndex Selected() const;

signals:
    /// A click anywhere in the view, after it has moved the selection.
    void Click();
    /// A key has really come up, and is not just repeating.
    void KeyUp(int key);

protected:
    /// Empty space has been pressed. A tree keeps its selection.
    virtual void PressedBesideRows() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

/// A flat list with grid lines, in which a click on empty space selects nothing.
class TListView : public TTreeView {
public:
    using TTreeView::TTreeView;

protected:
    void PressedBesideRows() override { clearSelection(); }
    void keyPressEvent(QKeyEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
};

/// Sets the columns' widths. The first `fixedMinimums` of them cannot be dragged any narrower.
void SetColumnWidths(QTreeView& view, std::initializer_list<int> widths, int fixedMinimums = 0);
