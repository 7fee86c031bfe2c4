// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/writePermission.h"

#include <QFile>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

bool PermitsWriting(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::geteuid() != 0)
        return ::access(name.constData(), W_OK) == 0;
    struct stat status {
    };
    struct statvfs volume {
    };
    if (::stat(name.constData(), &status) != 0)
        return false;
    if (::statvfs(name.constData(), &volume) == 0 && (volume.f_flag & ST_RDONLY))
        return false;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}
