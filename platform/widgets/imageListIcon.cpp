// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/imageListIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace
{

class ImageListIconEngine : public QIconEngine
{
public:
    ImageListIconEngine(std::shared_ptr<const ImageList> images,
                        std::shared_ptr<const ImageList> hotImages, int index)
        : m_images(std::move(images)), m_hotImages(std::move(hotImages)), m_index(index)
    {
    }

    // `size` is in device pixels: above the list's size, the sharper
    // rendition is wanted.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const ImageList &list = mode == QIcon::Active && m_hotImages ? *m_hotImages : *m_images;
        const bool sharp =
            size.width() > list.size().width() || size.height() > list.size().height();
        QPixmap picture = list.picture(m_index, sharp ? 2 : 1);
        if (picture.isNull())
            return picture;
        picture.setDevicePixelRatio(1);
        if (picture.width() > size.width() || picture.height() > size.height())
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
        }
        return picture;
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        QPixmap picture = pixmap(size * scale, mode, state);
        picture.setDevicePixelRatio(scale);
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return m_images->size().scaled(size.boundedTo(m_images->size()), Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_images->size()}; }

    bool isNull() override { return m_index < 0 || m_index >= m_images->count(); }

    QString key() const override { return QStringLiteral("ImageListIconEngine"); }

    QIconEngine *clone() const override { return new ImageListIconEngine(*this); }

private:
    std::shared_ptr<const ImageList> m_images;
    std::shared_ptr<const ImageList> m_hotImages;
    int m_index;
};

} // namespace

QIcon ImageListIcon(std::shared_ptr<const ImageList> images,
                    std::shared_ptr<const ImageList> hotImages, int index)
{
    return QIcon(new ImageListIconEngine(std::move(images), std::move(hotImages), index));
}
