#pragma once

// Starts a new mail to the maker's support address.
void OpenSupportMail();
