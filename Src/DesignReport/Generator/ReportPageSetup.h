// The printed pages of a chapter sheet: A4 portrait, the chapter's columns fitted to the page
// width, rows at their set heights so the written page breaks are the printed pages.
#pragma once

#include "Types.h"

class CXLControl;

// The print set-up of the active sheet once its chapter is written: the print area from the
// first row to the last written one over columns 0..nLastColumn, fitted to the page width, or, for
// a cover, to one page. A chapter's last page never holds fewer than three lines when the lines
// before it can go with them (a page that continues a table under its repeated heading excepted).
void SetChapterPages(CXLControl& control, LONG nLastColumn, bool bOnePage);
