// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for a web browser: appends the arguments it was started with
// (without its own name) as one JSON array line to the file named by
// ORVANTA_RECORD, then exits. Plain C++ so that it starts about as fast as a
// program can.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace
{

void AppendJsonString(std::string &out, const char *text)
{
    out += '"';
    for (const char *p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    out += '"';
}

} // namespace

int main(int argc, char **argv)
{
    const char *file = std::getenv("ORVANTA_RECORD");
    if (!file || !*file)
        return 2;
    std::string line = "[";
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            line += ',';
        AppendJsonString(line, argv[i]);
    }
    line += "]\n";
    // One write in append mode, so that lines of programs started together
    // do not interleave.
    const int fd = open(file, O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0)
        return 1;
    const bool written = write(fd, line.data(), line.size()) == ssize_t(line.size());
    close(fd);
    return written ? 0 : 1;
}
