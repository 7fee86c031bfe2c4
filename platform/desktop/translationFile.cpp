// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/translationFile.h"

#include <QtEndian>

#include <cstring>

namespace
{

// The layout Qt's translator reads: a magic number, then blocks of a tag, a
// 32-bit length and that many bytes.
constexpr unsigned char Magic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                     0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
enum BlockTag : quint8 {
    Contexts = 0x2f,
    Hashes = 0x42,
    Messages = 0x69,
    NumerusRules = 0x88,
    Dependencies = 0x96,
    Language = 0xa7,
};
// Within a message.
enum MessageTag : quint8 {
    End = 1,
    Translation = 3,
    Obsolete1 = 5,
    SourceText = 6,
    Context = 7,
    Comment = 8,
};

quint32 read32(QByteArrayView bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.data() + at);
}

// Where the blocks the translator uses lie.
struct Blocks {
    QByteArrayView contexts, hashes, messages;
    bool dependencies = false;
};

// As the translator walks the blocks: it stops at a tag or length of 0, or
// when fewer than six bytes are left.
bool splitBlocks(QByteArrayView bytes, Blocks &blocks)
{
    qsizetype at = sizeof Magic;
    while (at < bytes.size() - 5) {
        const quint8 tag = quint8(bytes[at]);
        const quint32 length = read32(bytes, at + 1);
        at += 5;
        if (tag == 0 || length == 0)
            break;
        if (quint64(bytes.size() - at) < length)
            return false;
        const QByteArrayView block = bytes.sliced(at, length);
        if (tag == Contexts)
            blocks.contexts = block;
        else if (tag == Hashes)
            blocks.hashes = block;
        else if (tag == Messages)
            blocks.messages = block;
        else if (tag == Dependencies)
            blocks.dependencies = true;
        at += length;
    }
    return true;
}

// The message the translator reads from `at` on, up to its end mark (or the
// first tag it does not know, where it stops reading): every length inside
// the block.
bool soundMessage(QByteArrayView messages, qsizetype at)
{
    const qsizetype size = messages.size();
    while (at < size) {
        const quint8 tag = quint8(messages[at++]);
        switch (tag) {
        case End:
            return true;
        case Obsolete1:
            at += 4;
            break;
        case Translation:
            // An odd length ends the reading of the message (so a null
            // translation, 0xffffffff, is written).
            if (size - at >= 4 && read32(messages, at) % 2 != 0)
                return true;
            [[fallthrough]];
        case SourceText:
        case Context:
        case Comment: {
            if (size - at < 4)
                return false;
            const quint32 length = read32(messages, at);
            at += 4;
            if (quint64(size - at) < length)
                return false;
            at += length;
            break;
        }
        default:
            return true;
        }
    }
    return true;
}

// A table of 16-bit offsets by context hash, then chains of names each led
// by its length, a 0 ending a chain.
bool soundContexts(QByteArrayView contexts)
{
    if (contexts.isEmpty())
        return true;
    if (contexts.size() < 2)
        return false;
    const quint16 tableSize = qFromBigEndian<quint16>(contexts.data());
    const qsizetype chains = 2 + 2 * qsizetype(tableSize);
    if (tableSize == 0 || contexts.size() < chains)
        return false;
    for (qsizetype slot = 0; slot < tableSize; ++slot) {
        const quint16 offset = qFromBigEndian<quint16>(contexts.data() + 2 + 2 * slot);
        if (offset == 0)
            continue;
        qsizetype at = chains + 2 * qsizetype(offset);
        for (;;) {
            if (at >= contexts.size())
                return false;
            const quint8 length = quint8(contexts[at++]);
            if (length == 0)
                break;
            if (contexts.size() - at < length)
                return false;
            at += length;
        }
    }
    return true;
}

} // namespace

bool IsSoundTranslationFile(QByteArrayView bytes)
{
    if (bytes.size() < qsizetype(sizeof Magic) || std::memcmp(bytes.data(), Magic, sizeof Magic))
        return false;
    Blocks blocks;
    if (!splitBlocks(bytes, blocks) || blocks.dependencies || blocks.hashes.isEmpty() ||
        blocks.messages.isEmpty() || blocks.hashes.size() % 8 != 0 ||
        !soundContexts(blocks.contexts))
        return false;
    // Each entry of the hash table: a hash, and where its message begins.
    for (qsizetype entry = 0; entry < blocks.hashes.size(); entry += 8) {
        const quint32 offset = read32(blocks.hashes, entry + 4);
        if (offset >= quint64(blocks.messages.size()) || !soundMessage(blocks.messages, offset))
            return false;
    }
    return true;
}
