// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A module in the window module's place that is not this build's: its entry,
// if it has one, is named ENTRY. Were it run, it would say so.
#include <cstdio>

extern "C" __attribute__((visibility("default"))) int ENTRY(const void *)
{
    std::puts("the module ran");
    return 0;
}
