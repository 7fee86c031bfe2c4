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
    return CreateSystemRegistry();
}

ScopedOverride<RegistryFactory> OverrideRegistry(RegistryFactory factory)
{
    return {testFactory(), std::move(factory)};
}

QString ResolveKeyPath(const std::optional<QString> &openKey, const QString &name)
{
    if (name.startsWith(QLatin1Char('\\')))
        return name.mid(1);
    if (!openKey || openKey->isEmpty())
        return name;
    if (name.isEmpty())
        return *openKey;
    return *openKey + QLatin1Char('\\') + name;
}
