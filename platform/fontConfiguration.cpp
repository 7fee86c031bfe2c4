#include "platform/fontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace
{

// Joined at the latest when the program ends.
std::jthread reader;

} // namespace

void StartReadingFontConfiguration()
{
    if (!reader.joinable())
        reader = std::jthread([] { FcInit(); });
}

void FinishReadingFontConfiguration()
{
    if (reader.joinable())
        reader.join();
}
