// The collation of sorted lists: ASCII case folding over code-point order.
#include "Controls/Collation.h"

int CollateText(const CString& a, const CString& b)
{
  // CString's case-insensitive comparison folds ASCII letters only and compares bytes unsigned, which
  // for UTF-8 is code-point order.
  return a.CompareNoCase(b);
}
