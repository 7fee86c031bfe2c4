// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/serviceRowDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

using namespace ServiceRowRole;

// Every row of the list alike, built-in or own: the logo (or monogram), the
// name with its marks, and under it the address. Hidden services are greyed.
class ServiceRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int Margin = 3;
    static constexpr QSize Logo{50, 25};

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *view = opt.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        // The background, the selection and the focus as the style draws them.
        opt.text.clear();
        opt.icon = QIcon();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);

        const QRect area = option.rect.adjusted(Margin, Margin, -Margin, -Margin);
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        const QRect logo(QPoint(area.left(), area.top() + (area.height() - Logo.height()) / 2),
                         Logo);
        painter->save();
        painter->fillRect(logo, Qt::white);
        icon.paint(painter, logo);

        const bool selected = option.state & QStyle::State_Selected;
        const QStringList marks = index.data(MarksRole).toStringList();
        QPalette::ColorGroup group =
            marks.contains(u"hidden"_s) ? QPalette::Disabled : QPalette::Normal;
        const QColor text =
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        QRect lines = area.adjusted(Logo.width() + 2 * Margin, 0, 0, 0);

        // The marks at the right of the first line, each in a frame.
        QFont small = option.font;
        const QFontMetrics smallMetrics(small);
        QFont bold = option.font;
        bold.setBold(true);
        const QFontMetrics boldMetrics(bold);
        const int lineHeight = std::max(boldMetrics.height(), option.fontMetrics.height());
        const int top = area.top() + (area.height() - 2 * lineHeight) / 2;
        painter->setFont(small);
        painter->setPen(text);
        const int right = paintMarks(painter, marks, smallMetrics, lines.right(), top, lineHeight);
        painter->setFont(bold);
        QRect nameLine(lines.left(), top, right - lines.left() + 1, lineHeight);
        // The shortcuts after the name, in the plain font and greyed, as far
        // as the name leaves room: "Wikipedia (wp)".
        const QString shortcuts = index.data(ShortcutsRole).toString();
        const QString shownShortcuts = shortcuts.isEmpty() ? QString() : u" ("_s + shortcuts + u')';
        const int shortcutsWidth =
            std::min(option.fontMetrics.horizontalAdvance(shownShortcuts), nameLine.width() / 3);
        nameLine.setWidth(nameLine.width() - shortcutsWidth);
        const QString name = boldMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                                    Qt::ElideRight, nameLine.width());
        painter->drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter, name);
        if (!shownShortcuts.isEmpty()) {
            const QRect after(nameLine.left() + boldMetrics.horizontalAdvance(name), top,
                              shortcutsWidth, lineHeight);
            paintShortcuts(painter, option, selected, after, shownShortcuts);
            painter->setPen(text);
        }
        painter->setFont(option.font);
        const QRect addressLine(lines.left(), top + lineHeight, lines.width(), lineHeight);
        painter->drawText(addressLine, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(index.data(AddressRole).toString(),
                                                        Qt::ElideMiddle, addressLine.width()));
        painter->restore();
    }

private:
    // The marks right-aligned before `right`, each in a frame; gives where
    // the name may end.
    static int paintMarks(QPainter *painter, const QStringList &marks, const QFontMetrics &metrics,
                          int right, int top, int lineHeight)
    {
        for (qsizetype i = marks.size() - 1; i >= 0; --i) {
            const int width = metrics.horizontalAdvance(marks[i]) + 2 * Margin;
            const QRect frame(right - width + 1, top, width, lineHeight);
            painter->drawRect(frame.adjusted(0, 0, -1, -1));
            painter->drawText(frame, Qt::AlignCenter, marks[i]);
            right -= width + Margin;
        }
        return right;
    }

    static void paintShortcuts(QPainter *painter, const QStyleOptionViewItem &option, bool selected,
                               const QRect &where, const QString &shown)
    {
        painter->setFont(option.font);
        painter->setPen(option.palette.color(
            QPalette::Disabled, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(where, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(shown, Qt::ElideRight, where.width()));
    }

public:
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        QFont bold = option.font;
        bold.setBold(true);
        const int lineHeight = std::max(QFontMetrics(bold).height(), option.fontMetrics.height());
        return QSize(Logo.width() + 4 * Margin + 200,
                     std::max(Logo.height(), 2 * lineHeight) + 2 * Margin);
    }
};

} // namespace

QStyledItemDelegate *NewServiceRowDelegate(QObject *parent)
{
    return new ServiceRowDelegate(parent);
}
