// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/firefoxIcons.h"

#include <QJsonObject>
#include <QString>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// A picture in a data: address, as its bytes; empty for any other address
// or one past the cap.
QByteArray dataPicture(const QString &address)
{
    if (!address.startsWith(u"data:image/"_s) || address.size() > MaxIconAddressLength)
        return {};
    const qsizetype comma = address.indexOf(u',');
    if (comma < 0 || !address.left(comma).endsWith(u";base64"_s))
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(address.sliced(comma + 1).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

} // namespace

QByteArray FirefoxEngineIcon(const QJsonObject &engine)
{
    const QJsonObject map = engine.value(u"_iconMapObj"_s).toObject();
    QString smallest;
    int smallestSize = 0;
    for (auto it = map.begin(); it != map.end(); ++it) {
        int size = 0;
        for (const QChar c : it.key()) {
            if (c.isDigit())
                size = std::min(size * 10 + c.digitValue(), 100000);
            else if (size > 0)
                break;
        }
        if (it.value().isString() && (smallest.isEmpty() || size < smallestSize)) {
            smallest = it.value().toString();
            smallestSize = size;
        }
    }
    return dataPicture(smallest.isEmpty() ? engine.value(u"_iconURL"_s).toString() : smallest);
}
