// The symbol context read from an option object.
#include "SymbolContext.h"

#include "PelmoOptionStd.h"

CSymbolContext GetSymbolContext(const CPelmoOptionStd* option)
{
  CSymbolContext context;
  if (option != nullptr)
  {
    context.dTextScale = option->GetScaleText();
    context.bUseBlocks = option->IsUseMivarBlock() != FALSE;
  }
  return context;
}
