// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/fontConfigurationLoad.h"

#include <system_error>

#include <dlfcn.h>

namespace
{

constexpr char FontLibrary[] = "libfontconfig.so.1";

} // namespace

std::shared_future<void> LoadFontConfigurationEarly()
{
    // The library the window module is linked with: opened now, it is the
    // same one the module finds then, with its configuration loaded. It stays
    // open for the module.
    void *const library = dlopen(FontLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return {};
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(library, "FcInit"));
    if (!init)
        return {};
    try {
        return std::async(std::launch::async, [init] { init(); }).share();
    } catch (const std::system_error &) {
        return {};
    }
}

void ReleaseFontConfiguration(const std::shared_future<void> &loading)
{
    if (!loading.valid())
        return;
    loading.wait();
    // Open since the load began; this only finds it.
    void *const library = dlopen(FontLibrary, RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return;
    using Fini = void (*)();
    if (const auto fini = reinterpret_cast<Fini>(dlsym(library, "FcFini")))
        fini();
    dlclose(library);
}
