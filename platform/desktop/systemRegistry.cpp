// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of registry backend for this build: the desktop's associations.
#include "platform/desktop/desktopRegistry.h"
#include "platform/desktop/registry.h"

namespace
{

RegistryFactory &testFactory()
{
    static RegistryFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<Registry> CreateRegistry()
{
    if (testFactory())
        return testFactory()();
    return std::make_unique<DesktopRegistry>();
}

ScopedOverride<RegistryFactory> OverrideRegistry(RegistryFactory factory)
{
    return {testFactory(), std::move(factory)};
}
