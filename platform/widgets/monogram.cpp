// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/monogram.h"

#include "platform/safeFileRead.h"
#include "platform/session/fonts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>

#include <QImageReader>
#include <QPainter>

QString MonogramLetters(const QString &name)
{
    QString letters;
    bool inWord = false;
    for (const QChar c : name) {
        if (c.isLetterOrNumber()) {
            if (!inWord)
                letters += c.toUpper();
            inWord = true;
            if (letters.size() == 2)
                break;
        } else {
            inWord = false;
        }
    }
    return letters.isEmpty() ? QStringLiteral("?") : letters;
}

QColor MonogramColour(const QString &name)
{
    // FNV-1a over the UTF-8 bytes: qHash is seeded per process, and a logo
    // should keep its colour from one run to the next.
    quint32 hash = 2166136261u;
    for (const char byte : name.toUtf8()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return QColor::fromHsv(int(hash % 360), 170, 140);
}

QPixmap DrawMonogram(const QString &name, QSize size, qreal devicePixelRatio)
{
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(MonogramColour(name));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    painter.setFont(PixelFont(QStringLiteral("DejaVu Sans"), size.height() / 2, true));
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, MonogramLetters(name));
    return picture;
}

QPixmap FitPictureFile(const QString &path, QSize size, qreal devicePixelRatio, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QPixmap();
    };
    // Read whole by the safe reader first: the image reader would open a named
    // pipe and wait on it for good.
    const FileRead file = ReadFileSafely(path, MaxPictureFileSize);
    if (!file.ok())
        return fail(QCoreApplication::translate("Monogram", "The picture cannot be read. %1")
                        .arg(file.error));
    QBuffer buffer;
    buffer.setData(file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Formats without a signature (TGA) are known by the name's extension.
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    const QSize pixels = reader.size();
    if (pixels.isValid() && qint64(pixels.width()) * pixels.height() > MaxPicturePixels)
        return fail(QCoreApplication::translate(
                        "Monogram", "The picture cannot be read: it has more than %1 million "
                                    "pixels.")
                        .arg(MaxPicturePixels / 1000000));
    const QImage image = reader.read();
    if (image.isNull())
        return fail(QCoreApplication::translate("Monogram", "The picture cannot be read: %1.")
                        .arg(reader.errorString()));
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    const QSize fitted = image.size().scaled(size, Qt::KeepAspectRatio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(
        QRect(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2),
              fitted),
        image);
    return picture;
}
