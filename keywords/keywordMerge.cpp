// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keywords/keywordMerge.h"

namespace
{

// How many keywords were pushed on `loaded` to give `now`: the fewest for
// which the older slots are the loaded ones, moved down. A history that is
// not the loaded one pushed on (a file edited by hand) counts as all new.
int PushesSince(const QStringList &loaded, const QStringList &now)
{
    const int slots = int(now.size());
    for (int pushes = 0; pushes < slots; ++pushes) {
        if (now.mid(pushes) == loaded.mid(0, slots - pushes))
            return pushes;
    }
    return slots;
}

// Where slot `slot` of a history went when `above` keywords were put on top
// of it; 0 when it dropped out. A value that names no slot stays as it is.
int MovedSlot(int slot, int above, int slots)
{
    if (slot < 1 || slot > slots)
        return slot;
    const int moved = slot + above;
    return moved <= slots ? moved : 0;
}

} // namespace

KeywordHistory MergeKeywordHistory(const KeywordHistory &loaded, const KeywordHistory &mine,
                                   const KeywordHistory &onFile)
{
    if (mine == loaded)
        return onFile;
    if (onFile == loaded || onFile == mine)
        return mine;
    const int slots = int(mine.slots.size());
    const int mineNew = PushesSince(loaded.slots, mine.slots);
    const int theirNew = PushesSince(loaded.slots, onFile.slots);

    KeywordHistory merged;
    merged.slots = mine.slots.mid(0, mineNew) + onFile.slots;
    merged.slots.resize(slots);

    // This copy's choice wins: one of its new keywords stays where it is;
    // an older one moves below the other copy's new ones too.
    const bool mineChose = mine.inUse != loaded.inUse || mineNew > 0;
    const int chosen = mineChose ? mine.inUse : onFile.inUse;
    const int above = mineChose ? (chosen <= mineNew ? 0 : theirNew) : mineNew;
    const int moved = MovedSlot(chosen, above, slots);
    merged.inUse = moved == 0 && chosen != 0 ? 1 : moved;
    return merged;
}
