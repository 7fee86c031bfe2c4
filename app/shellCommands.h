#pragma once

// Opens the help file "oVanta.chm" from the current directory.
void OpenHelpFile();
// Starts a new mail to the maker's support address.
void OpenSupportMail();
