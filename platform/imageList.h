#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QStringList>

// A list of pictures of one size. Each picture is read from its file the
// first time it is asked for, so pictures never shown cost nothing.
class ImageList
{
public:
    ImageList() = default;
    ImageList(QSize size, const QStringList &paths);

    QSize size() const { return m_size; }
    int count() const { return int(m_paths.size()); }
    // The picture, or a null pixmap when the index is outside the list.
    QPixmap picture(int index) const;

private:
    QSize m_size;
    QStringList m_paths;
    mutable QList<QPixmap> m_cache;
};
