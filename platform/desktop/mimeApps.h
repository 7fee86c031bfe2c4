// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/xdgDirectories.h"

#include <QString>
#include <QStringList>

// The desktop's choice of application for a content type ("text/html",
// "x-scheme-handler/http"), from the mimeapps.list files the desktop's
// settings write and the mimeinfo.cache files of the installed entries.

// The desktop-file ids to try for a content type, best first: the defaults
// every mimeapps.list (and defaults.list) names, most important file first;
// then the applications associated with the type (each file's added
// associations, and each applications folder's mimeinfo.cache), less those
// that a more important file removes. Ids may repeat.
QStringList ApplicationsForType(const QString &contentType, const XdgDirectories &dirs);

// Every file those are read from, most important first; each larger than
// MaxListFileSize is left unread.
QStringList AssociationFiles(const XdgDirectories &dirs);

// The first of those that is installed and can run; empty when none.
QString DefaultApplicationForType(const QString &contentType, const XdgDirectories &dirs);

// The desktop's default web browser: the handler of web addresses, else of
// HTML pages; empty when there is none.
QString DefaultBrowserId(const XdgDirectories &dirs);
