// The customise sheet of the frame: the commands by ribbon group, the keyboard shortcuts of the
// accelerator table and the ribbon options, shown read-only (the toolkit here has no quick-access
// bar or shortcut editor).
#pragma once

// Shows the sheet modally on the page (0 commands, 1 keyboard, 2 options); nColourTheme names the
// theme on the options page.
void ShowCustomizeSheet(int nPage, int nColourTheme);
