// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/registry.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

// The kinds of value a registry key holds: text, text with environment
// references left unexpanded, and non-text data.
enum class RegistryValueType { Text, ExpandableText, Dword, Binary };

struct RegistryValue {
    RegistryValueType type = RegistryValueType::Text;
    QVariant data;
};

// A tree of keys in memory, addressed by backslash-separated paths from the
// root. Key names match regardless of case, as the system registry's do.
class MemoryRegistryTree
{
public:
    // Adds the key and every key above it.
    void AddKey(const QString &path);
    // Sets a value, adding its key; "" names the default value.
    void SetValue(const QString &path, const QString &name, const RegistryValue &value);
    void SetText(const QString &path, const QString &name, const QString &text);

    bool HasKey(const QString &path) const;
    const RegistryValue *Value(const QString &path, const QString &name) const;

private:
    static QString Normalised(const QString &path);
    // Values by name, per key path (normalised).
    QHash<QString, QHash<QString, RegistryValue>> m_keys;
};

// A Registry over its own copy of a tree.
class MemoryRegistry : public Registry
{
public:
    explicit MemoryRegistry(MemoryRegistryTree tree);

    bool OpenKey(const QString &name) override;
    QString ReadString(const QString &name) override;
    void CloseKey() override;

private:
    MemoryRegistryTree m_tree;
    std::optional<QString> m_openKey;
};
