#pragma once

// Makes every DrawGrid readable by assistive technology: the grid as a list
// whose items are its rows, each named by the grid's row text. Idempotent.
void InstallDrawGridAccessibility();
