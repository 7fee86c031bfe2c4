// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"
#include "servicefiles/engineSources.h"

#include <QList>
#include <QString>

// Today's search services, shipped with the program as web-shortcut files,
// one folder per category (pages, images, news, peoples, mp3, software).

// The folder that holds them for a program in `programFolder`: the installed
// one (<prefix>/share/orvanta/services, beside the program's own folder under
// the prefix), else the copy a build folder keeps beside the program
// (services/); empty when there is neither.
QString TodaysServicesFolder(const QString &programFolder);
// The same for this program.
QString TodaysServicesFolder();

// In tests: the folder this program takes as its own.
ScopedOverride<QString> UseTodaysServicesFolder(QString folder);

// One source per category folder found under `folder`, in the categories'
// order, titled with the category's caption; its engines go into that
// category.
QList<EngineSource> TodaysServiceSources(const QString &folder);
