// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the engine grid's cells.
#include "app/main.h"

#include "ui_TOVForm.h"

#include "catalogue/closedServices.h"
#include "catalogue/ownServices.h"
#include "catalogue/logoLists.h"
#include "platform/session/systemColours.h"

#include <QPainter>

void TOVForm::WWWDrawGridDrawCell(QObject *, int ACol, int ARow, const QRect &Rect,
                                  GridDrawState State)
{
    if (CurrentType == 0) // nothing is shown before the first category switch
        return;
    QPainter &canvas = *m_ui->WWWDrawGrid->canvas();
    const ServiceRow &row = ServiceRowAt(CurrentType, ARow);
    const QPalette &palette = m_ui->WWWDrawGrid->palette();

    if (ACol == 1) {
        QFont font = canvas.font();
        if (ARow == 0) {
            font.setBold(true);
            canvas.setFont(font);
        }
        SystemColour brush;
        if (State == GridDrawState(GridDrawFlag::Selected))
            brush = SystemColour::Highlight;
        else if (ARow % 2 == 0)
            brush = SystemColour::InfoBk;
        else
            brush = SystemColour::CaptionText;
        canvas.fillRect(Rect, SystemColourValue(brush, palette));

        // The text's top edge sits 15 pixels below the cell's; the pen keeps
        // the colour the grid prepared for the row.
        canvas.save();
        canvas.setClipRect(Rect);
        const QPoint topLeft(Rect.left() + 10, Rect.top() + 15);
        canvas.drawText(topLeft.x(), topLeft.y() + canvas.fontMetrics().ascent(), row.text);
        canvas.restore();

        font.setBold(false);
        canvas.setFont(font);
        return;
    }

    // The logo on a white 100 x 50 bitmap, so that its transparent parts come
    // out white; around it the cell keeps what the grid prepared. The bitmap
    // has the pixel density of the device painted on, so that on a screen
    // with more pixels per point the sharper rendition of the logo shows
    // pixel for pixel.
    const qreal ratio = canvas.device()->devicePixelRatio();
    QPixmap logo;
    if (row.builtInRow >= 0) {
        ImageList &logos = m_logoLists[CurrentType];
        if (logos.count() == 0)
            logos = ImageList(LogoSize, LogoResourcePaths(CurrentType));
        logo = logos.picture(row.builtInRow, ratio);
    } else {
        logo = m_ownLogos.picture(OwnServices(CurrentType).at(row.ownIndex), ratio);
    }
    if (logo.isNull())
        return;
    QPixmap bitmap(LogoSize * ratio);
    bitmap.setDevicePixelRatio(ratio);
    bitmap.fill(Qt::white);
    {
        QPainter onBitmap(&bitmap);
        onBitmap.setRenderHint(QPainter::SmoothPixmapTransform);
        onBitmap.drawPixmap(QRect(QPoint(0, 0), LogoSize), logo);
    }
    canvas.drawPixmap(Rect.left() + 1, Rect.top(), bitmap);
}

QString TOVForm::GridRowDescription(int row) const
{
    if (CurrentType == 0)
        return QString();
    if (row == 0)
        return tr("Every service below at once");
    const ServiceRow &service = ServiceRowAt(CurrentType, row);
    const QString closed = ClosedServiceText(CurrentType, service.builtInRow);
    return closed.isEmpty() ? service.homePage : closed;
}

QString TOVForm::GridRowToolTip(int row) const
{
    if (CurrentType == 0 || row <= 0 || row >= ServiceRowCount(CurrentType))
        return QString();
    return ClosedServiceText(CurrentType, ServiceRowAt(CurrentType, row).builtInRow);
}
