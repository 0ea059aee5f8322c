// A text dump of a canvas for tests and goldens: a header line, then one line per entity in canvas
// order with its kind, look snapshot and geometry, numbers rounded to 3 decimals.
#pragma once

#include "String.h"

class CSkedraBase;

struct CSkedraDumpOptions
{
  bool bExploded = false; // chains, leaders, text circles and break marks as their primitives
  bool bSorted = false;   // entity lines sorted, for order-free comparison
};

CString DumpSkedra(const CSkedraBase& canvas, const CSkedraDumpOptions& options = CSkedraDumpOptions());

// A number as the dump writes it: rounded half up at 3 decimals, "-0.000" written "0.000".
CString DumpNumber(double value);
// A text as the dump writes it: quoted, with '"', '\' and line breaks escaped.
CString DumpQuoted(const CString& text);
