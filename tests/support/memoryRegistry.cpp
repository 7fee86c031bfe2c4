// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/memoryRegistry.h"

#include "platform/error.h"

void MemoryRegistryTree::AddKey(const QString &path)
{
    QString key = Normalised(path);
    m_keys[QString()];
    while (!key.isEmpty()) {
        m_keys[key];
        const qsizetype cut = key.lastIndexOf(QLatin1Char('\\'));
        key = cut < 0 ? QString() : key.left(cut);
    }
}

void MemoryRegistryTree::SetValue(const QString &path, const QString &name,
                                  const RegistryValue &value)
{
    AddKey(path);
    m_keys[Normalised(path)][name.toLower()] = value;
}

void MemoryRegistryTree::SetText(const QString &path, const QString &name, const QString &text)
{
    SetValue(path, name, {RegistryValueType::Text, text});
}

bool MemoryRegistryTree::HasKey(const QString &path) const
{
    return m_keys.contains(Normalised(path));
}

const RegistryValue *MemoryRegistryTree::Value(const QString &path, const QString &name) const
{
    const auto key = m_keys.constFind(Normalised(path));
    if (key == m_keys.constEnd())
        return nullptr;
    const auto value = key->constFind(name.toLower());
    return value == key->constEnd() ? nullptr : &*value;
}

QString MemoryRegistryTree::Normalised(const QString &path)
{
    return path.toLower();
}

MemoryRegistry::MemoryRegistry(MemoryRegistryTree tree) : m_tree(std::move(tree)) {}

bool MemoryRegistry::OpenKey(const QString &name)
{
    const QString path = ResolveKeyPath(m_openKey, name);
    if (!m_tree.HasKey(path))
        return false;
    m_openKey = path;
    return true;
}

QString MemoryRegistry::ReadString(const QString &name)
{
    if (!m_openKey)
        return QString();
    const RegistryValue *value = m_tree.Value(*m_openKey, name);
    if (!value)
        return QString();
    switch (value->type) {
    case RegistryValueType::Text:
    case RegistryValueType::ExpandableText:
        // Environment references stay as stored.
        return value->data.toString();
    default:
        throw AppError(QStringLiteral("Invalid data type for '%1'").arg(name));
    }
}

void MemoryRegistry::CloseKey()
{
    m_openKey.reset();
}
