#include "platform/imageList.h"

ImageList::ImageList(QSize size, const QStringList &paths)
    : m_size(size), m_paths(paths), m_cache(paths.size())
{
}

QPixmap ImageList::picture(int index) const
{
    if (index < 0 || index >= count())
        return {};
    QPixmap &cached = m_cache[index];
    if (cached.isNull())
        cached.load(m_paths.at(index));
    return cached;
}
