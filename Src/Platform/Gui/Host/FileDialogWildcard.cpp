// The wx wildcard of a prompt's type entries.
#include "FileDialogWildcard.h"

CString BuildFileDialogWildcard(const std::vector<CFileDialogFilter>& filters)
{
  CString wildcard;
  for (const CFileDialogFilter& filter : filters)
  {
    if (filter.patterns.empty())
      continue;
    if (!wildcard.IsEmpty())
      wildcard += "|";
    wildcard += filter.strName;
    wildcard += "|";
    for (std::size_t i = 0; i < filter.patterns.size(); ++i)
    {
      if (i > 0)
        wildcard += ";";
      wildcard += filter.patterns[i];
    }
  }
  return wildcard.IsEmpty() ? CString("*") : wildcard;
}
