// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

// While it lives, the process may map at most `headroom` bytes more than it
// has mapped now: an allocation beyond fails as on a machine without that
// much memory, whatever the system's overcommit policy (and under the
// address sanitizer, whose shadow counts in what is mapped now).
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(rlim_t headroom)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        rlimit limited = m_saved;
        limited.rlim_cur = mappedNow() + headroom;
        if (m_saved.rlim_max != RLIM_INFINITY && limited.rlim_cur > m_saved.rlim_max)
            limited.rlim_cur = m_saved.rlim_max;
        setrlimit(RLIMIT_AS, &limited);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_saved); }
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;

private:
    // The first figure of /proc/self/statm: pages mapped.
    static rlim_t mappedNow()
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray pages = statm.readAll().split(' ').value(0);
        return rlim_t(pages.toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
    }

    rlimit m_saved{};
};
