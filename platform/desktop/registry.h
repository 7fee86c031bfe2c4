// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Read-only access to the association registry, in the shape of the keys the
// browser discovery reads. One key at a time is open.
class Registry
{
public:
    virtual ~Registry() = default;

    // Opens a key without creating it. A name that begins with a backslash is
    // a path from the root (the backslash dropped); any other is relative to
    // the open key, or to the root when none is open. On failure the open key
    // stays as it was.
    virtual bool OpenKey(const QString &name) = 0;
    // The value of the open key under the given name ("" for the default
    // value) as text: empty when absent or when no key is open. A value that
    // is not text raises AppError "Invalid data type for '<name>'".
    virtual QString ReadString(const QString &name) = 0;
    virtual void CloseKey() = 0;
};

// The registry of this desktop: the backend this build was made with, or
// what the factory of a live OverrideRegistry guard makes (tests). Defined
// with the choice of backend, in the file the build compiles in for it.
std::unique_ptr<Registry> CreateRegistry();
using RegistryFactory = std::function<std::unique_ptr<Registry>()>;
ScopedOverride<RegistryFactory> OverrideRegistry(RegistryFactory factory);

// The full path (from the root, no leading backslash) that OpenKey(name)
// names while openKey is open, or while no key is open when it is empty.
QString ResolveKeyPath(const std::optional<QString> &openKey, const QString &name);
