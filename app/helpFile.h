#pragma once

// Opens the help file "oVanta.chm" from the current directory.
void OpenHelpFile();
