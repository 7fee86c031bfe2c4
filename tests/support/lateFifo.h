// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe (FIFO) whose writer comes only late: a reader that opens it
// and waits is held for `delay`, then gets `bytes`. A reader that does not
// wait (the safe reader) is long gone by then; the writer finds nobody and
// leaves. Made in the constructor, which fails the test when it cannot;
// the writer is waited for when the guard goes.
class LateFifo
{
public:
    LateFifo(const QString &path, std::chrono::milliseconds delay,
             const QByteArray &bytes = QByteArray("late bytes\n"))
        : m_made(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0),
          m_writer([this, name = QFile::encodeName(path), delay, bytes] {
              std::this_thread::sleep_for(delay);
              // Without blocking: with no reader there, nobody is waited for.
              const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (fd < 0)
                  return;
              m_readerWaited = true;
              [[maybe_unused]] const ssize_t written =
                  ::write(fd, bytes.constData(), size_t(bytes.size()));
              ::close(fd);
          })
    {
    }
    ~LateFifo()
    {
        if (m_writer.joinable())
            m_writer.join();
    }
    LateFifo(const LateFifo &) = delete;
    LateFifo &operator=(const LateFifo &) = delete;

    bool made() const { return m_made; }
    // Whether a reader still had the FIFO open when the writer came: one
    // that waited for it. Waits for the writer first.
    bool readerWaited()
    {
        if (m_writer.joinable())
            m_writer.join();
        return m_readerWaited;
    }

private:
    bool m_made;
    std::atomic<bool> m_readerWaited = false;
    std::thread m_writer;
};
