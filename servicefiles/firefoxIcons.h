// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QJsonObject;

// An engine's picture is taken only from a data: address this long at most.
inline constexpr qsizetype MaxIconAddressLength = 64 * 1024;

// The picture a Firefox engine keeps, as its bytes: the smallest of those
// kept by size in _iconMapObj ("16", or a size's JSON), else the one of
// older profiles in _iconURL; only from a data: address in base64. Empty
// when it keeps none. Whether the bytes are a picture is for the one who
// shows it to find out.
QByteArray FirefoxEngineIcon(const QJsonObject &engine);
