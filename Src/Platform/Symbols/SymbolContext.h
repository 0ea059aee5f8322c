// What the symbol routines read of a drawing context: its text scale and its use-blocks switch.
#pragma once

class CPelmoOptionStd;

struct CSymbolContext
{
  double dTextScale = 1.0; // multiplies the text heights the symbols write
  bool bUseBlocks = true;  // symbol blocks inserted as blocks (else as their entities)
};

// The context of an option object; a null one gives the defaults (scale 1, blocks on).
CSymbolContext GetSymbolContext(const CPelmoOptionStd* option);
