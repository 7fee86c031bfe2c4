// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/coolBarFrame.h"

#include <QLayout>
#include <QPainter>
#include <QStyleOption>

CoolBarFrame::CoolBarFrame(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CoolBarFrame::setBackgroundPicture(const QPixmap &picture)
{
    m_background = picture;
    update();
}

void CoolBarFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawTiledPixmap(rect(), m_background);

    // A raised grip to the left of each band, and an etched line under it.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QLayout *bands = layout();
    if (!bands)
        return;
    for (int i = 0; i < bands->count(); ++i) {
        const QWidget *band = bands->itemAt(i)->widget();
        if (!band || !band->isVisible())
            continue;
        const QRect g = band->geometry();
        painter.setPen(light);
        painter.drawLine(3, g.top() + 1, 3, g.bottom() - 1);
        painter.setPen(dark);
        painter.drawLine(4, g.top() + 1, 4, g.bottom() - 1);
        if (i + 1 < bands->count()) {
            const int y = g.bottom() + 1;
            painter.setPen(dark);
            painter.drawLine(0, y, width() - 1, y);
            painter.setPen(light);
            painter.drawLine(0, y + 1, width() - 1, y + 1);
        }
    }
}
