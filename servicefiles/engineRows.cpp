// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/engineRows.h"

#include "catalogue/ownServices.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPixmap>

using namespace Qt::StringLiterals;

QString ShownSearchAddress(const QString &address)
{
    const QString place = KeywordPlaceholder(address);
    if (place.isEmpty())
        return address;
    QString shown = address;
    return shown.replace(shown.indexOf(place), place.size(), u"%s"_s);
}

QString EngineCountText(qsizetype engines, qsizetype alreadyYours)
{
    // English says "1 engine": a numerus text alone would need a translation
    // for English as well.
    QString shown = engines == 1 ? QCoreApplication::translate("TBrowserImportForm", "1 engine")
                                 : QCoreApplication::translate("TBrowserImportForm", "%n engines",
                                                               nullptr, int(engines));
    if (alreadyYours > 0)
        shown += u", "_s + QCoreApplication::translate("TBrowserImportForm", "%n already yours",
                                                       nullptr, int(alreadyYours));
    return shown;
}

QIcon EngineIcon(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    if (!QList<QByteArray>{"png", "ico", "gif", "jpeg", "bmp"}.contains(format) ||
        !size.isValid() || size.width() > MaxEngineIconSide || size.height() > MaxEngineIconSide)
        return {};
    const QImage image = reader.read();
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
