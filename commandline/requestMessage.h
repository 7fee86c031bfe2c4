// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandline/commandLine.h"

#include <QByteArray>

#include <optional>

// The bytes a start hands to the running program: the request as one JSON
// object. A running program reads at most this many bytes from one start;
// every request the command line accepts fits.
inline constexpr qsizetype MaxRequestBytes = 16 * 1024;

QByteArray EncodeRequest(const CommandLineRequest &request);

// The request the bytes hold, or nothing when they are not one the command
// line could have given: anything malformed, unknown or too long is refused
// whole, never half taken.
std::optional<CommandLineRequest> DecodeRequest(const QByteArray &bytes);
