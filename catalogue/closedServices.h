// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// Built-in services whose search no longer runs at the catalogue's address,
// with the year the service closed. Only services whose closing year is
// certain are listed; one that is gone but whose year is in doubt is left out
// rather than given a guessed year. A service that appears in several
// categories has one row: the year is when its whole site closed.
struct ClosedService {
    const char *homePage; // exactly as the catalogue's HomeTable lists it
    const char *name;
    int closedIn;
};

std::span<const ClosedService> ClosedServices();

// The year the built-in service with this home page closed; none for a
// service still running, or one that is not built in.
std::optional<int> ClosingYear(QStringView homePage);

// What a closed built-in row (category c, catalogue row n) is described as,
// where its address would be, by the name the service had: "AltaVista: this
// search closed in 2013"; empty for a row whose search runs.
QString ClosedServiceText(int c, int n);

// How many closed built-in rows of every category are not hidden.
int ShownClosedRowCount();
// Hides every closed built-in row of every category, as the user hides one.
void HideClosedRows();
