// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes every DrawGrid readable by assistive technology: the grid as a list
// whose items are its rows, each named and described by the grid's providers,
// with an "activate" action (Return), the context menu's (the menu key) and
// the selection as a one-column table's selected rows. Idempotent.
void InstallDrawGridAccessibility();
