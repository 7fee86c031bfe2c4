// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starts a new mail to the maker's support address.
void OpenSupportMail();
