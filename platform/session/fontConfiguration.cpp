// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/fontConfiguration.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace
{

std::mutex applicationMutex;
std::condition_variable_any applicationCreated;
bool applicationExists = false;
std::shared_future<QStringList> installedFamilies;
// Declared last, so that it is stopped and joined before the rest goes.
std::jthread reader;

QStringList ListFamilies()
{
    FcPattern *const anyFont = FcPatternCreate();
    FcObjectSet *const familyOnly = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *const fonts = FcFontList(nullptr, anyFont, familyOnly);
    QStringList families;
    // Every name of a font: Qt lists some second names as families of their
    // own and finds a font by the others.
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *name = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch;
             ++n)
            families << QString::fromUtf8(reinterpret_cast<const char *>(name));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(familyOnly);
    FcPatternDestroy(anyFont);
    // Qt's list also names the generic families, which always resolve.
    families << QStringLiteral("Serif") << QStringLiteral("Sans Serif")
             << QStringLiteral("Monospace");
    families.removeDuplicates();
    return families;
}

void Read(std::stop_token stop, std::promise<QStringList> families,
          std::shared_future<void> loading)
{
    if (loading.valid())
        loading.wait();
    // Nothing more once the configuration is loaded.
    FcInit();
    families.set_value(ListFamilies());
    std::unique_lock lock(applicationMutex);
    // A program that ends before its application object exists stops the
    // reader here. Nothing will use the configuration then: it is released.
    if (!applicationCreated.wait(lock, stop, [] { return applicationExists; })) {
        FcFini();
        return;
    }
    lock.unlock();
    // Qt's font list is guarded by its own lock: a font the main thread
    // measures meanwhile waits for the list to be complete.
    if (qGuiApp)
        QFontDatabase::families();
}

} // namespace

void StartReadingFontConfiguration(std::shared_future<void> loading)
{
    if (reader.joinable())
        return;
    std::promise<QStringList> families;
    installedFamilies = families.get_future().share();
    reader = std::jthread(Read, std::move(families), std::move(loading));
}

void FillFontListInBackground()
{
    {
        const std::lock_guard lock(applicationMutex);
        applicationExists = true;
    }
    applicationCreated.notify_all();
}

std::optional<QStringList> InstalledFontFamilies()
{
    if (!installedFamilies.valid())
        return std::nullopt;
    return installedFamilies.get();
}

void FinishReadingFontConfiguration()
{
    if (reader.joinable())
        reader.join();
}
