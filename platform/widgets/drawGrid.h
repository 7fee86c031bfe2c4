// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>
#include <QFlags>
#include <QList>

#include <functional>

class QPainter;

// The drawing state of one cell.
enum class GridDrawFlag { Selected = 0x1, Focused = 0x2 };
Q_DECLARE_FLAGS(GridDrawState, GridDrawFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(GridDrawState)

// A grid whose owner draws every cell. For each visible cell the grid prepares
// its canvas (its font; the highlight brush and highlighted-text colour for a
// selected row, the window brush otherwise; the cell filled with the brush) and
// then calls the draw-cell handler, which draws through canvas().
//
// Selection is whole rows in one contiguous range, between the current row
// (where a plain click or arrow key puts it) and the anchor row (which Shift
// with a click, a drag or an arrow key moves). A right click focuses the grid
// and asks for the context menu without touching the selection; the menu key
// and Shift+F10 ask for it at the current row. Return and keypad Enter ask for
// the selection to be acted on, as the owner's double click does.
//
// Assistive technology reads the grid as a list. Its focused item is the row
// the keys and the pointer move, the anchor row (which is the current row
// but after Shift with an arrow key, a click or a drag), told whenever it
// moves and whenever the grid gains the focus; a selected row's description
// says how many rows are selected when there are several.
class DrawGrid : public QAbstractScrollArea
{
    Q_OBJECT
public:
    using DrawCellHandler =
        std::function<void(int column, int row, const QRect &rect, GridDrawState state)>;

    explicit DrawGrid(QWidget *parent = nullptr);
    ~DrawGrid() override;

    int columnCount() const;
    void setColumnCount(int count);
    // Setting the count it has changes nothing. Another count removes or adds
    // rows at the end, moves the current row up to the new last row if it lay
    // beyond it, and collapses the selection onto the current row.
    int rowCount() const;
    void setRowCount(int count);

    // Setting a default size gives it to every column (row) there is, and to
    // those added later.
    int defaultColumnWidth() const;
    void setDefaultColumnWidth(int width);
    int defaultRowHeight() const;
    void setDefaultRowHeight(int height);
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);

    int currentRow() const;
    int anchorRow() const;
    // Makes `current` the current row and `anchor` the anchor row.
    void selectRows(int current, int anchor);
    int selectionTop() const;
    int selectionBottom() const;

    // The cell's rectangle in viewport coordinates (right and bottom
    // exclusive, grid lines outside it); empty when the cell is not visible.
    QRect cellRect(int column, int row) const;
    // The row under a viewport point, or -1.
    int rowAt(const QPoint &point) const;

    void setDrawCellHandler(DrawCellHandler handler);
    // The painter, valid while the draw-cell handler runs.
    QPainter *canvas() const;

    // What assistive technology reads for a row: its name, and a description
    // read after it.
    void setRowTextProvider(std::function<QString(int row)> provider);
    QString rowText(int row) const;
    void setRowDescriptionProvider(std::function<QString(int row)> provider);
    QString rowDescription(int row) const;
    // A row's own tool tip, shown over it in place of the grid's when it is
    // not empty.
    void setRowToolTipProvider(std::function<QString(int row)> provider);
    QString rowToolTip(int row) const;
    // The rows now stand for other things (a category switch): assistive
    // technology reads them anew.
    void announceRowsChanged();

    // Asks for the context menu at a row's middle, as the menu key does at
    // the current row; the selection stays.
    void requestContextMenuAt(int row);

Q_SIGNALS:
    void doubleClicked();
    // Return or keypad Enter, or a row's "activate" action: the selection is
    // to be acted on.
    void activated();
    // The context menu is asked for at a point: by the keyboard (the menu
    // key, Shift+F10, assistive technology), or by a right click.
    void contextMenuRequested(const QPoint &globalPos, bool fromKeyboard);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void setSelection(int current, int anchor);
    bool announcing() const;
    void announceSelection(int oldTop, int oldBottom);
    void announceFocusRow();
    void scrollToRow(int row);
    void updateScrollBars();
    void updateCursor(const QPoint &pos);

    struct Private;
    Private *d;
};
