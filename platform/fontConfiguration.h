#pragma once

// Every window with text needs the desktop's font configuration, and reading
// it takes milliseconds of parsing. Started on another core before the
// application object connects to the display, it is read by the time the
// first form asks for a font.
void StartReadingFontConfiguration();
// Waits for the reading to end; does nothing when it was never started.
void FinishReadingFontConfiguration();
