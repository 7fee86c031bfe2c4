// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/serviceShortcuts.h"
#include "commandline/commandLine.h"

// What `--service` names, once the services are known: a shortcut names its
// service in any category (`orvanta --service wp --search storm`), and the
// request then names that service and its category, as the running program
// takes it. A name of the category given stays a name; without --category a
// value that is neither a shortcut nor the name of any service is refused.
// Returns the refusal, one line; empty when the request can go on.
QString ResolveServiceShortcut(CommandLineRequest &request, const ShortcutTable &shortcuts);
