// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

// Replaces a hook (a recorder, a factory, an answer) for the guard's lifetime
// and puts the previous one back when the guard goes, so that a test that
// fails half-way cannot leave its double installed for the next one. Guards
// nest: the innermost one wins while it lives. A guard can be moved (into a
// test's member, say); only the last owner puts the previous hook back.
template <typename Hook> class [[nodiscard]] ScopedOverride
{
public:
    ScopedOverride(Hook &slot, Hook replacement)
        : m_slot(&slot), m_previous(std::exchange(slot, std::move(replacement)))
    {
    }
    ScopedOverride(ScopedOverride &&other) noexcept
        : m_slot(std::exchange(other.m_slot, nullptr)), m_previous(std::move(other.m_previous))
    {
    }
    ~ScopedOverride()
    {
        if (m_slot)
            *m_slot = std::move(m_previous);
    }
    ScopedOverride(const ScopedOverride &) = delete;
    ScopedOverride &operator=(const ScopedOverride &) = delete;
    ScopedOverride &operator=(ScopedOverride &&) = delete;

private:
    Hook *m_slot;
    Hook m_previous;
};
