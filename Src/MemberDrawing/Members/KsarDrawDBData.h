// CKsarDrawDBData: the figures of the members of the project's catalogue: steel sections of the section
// database, bolts, jacks, corner braces, brackets, strut views and plans, and the two-text leader most
// of them label with. It keeps nothing between calls but its back pointer.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarDBDrawStd;
class CSkedra;

class CKsarDrawDBData
{
public:
  CKsarDrawDBData() = default;
  // A copy shares the back pointer.
  CKsarDrawDBData(const CKsarDrawDBData&) = default;
  CKsarDrawDBData& operator=(const CKsarDrawDBData&) = default;
  virtual ~CKsarDrawDBData() = default;

  // A leader at (x, y) rising dLength with the upper and lower texts on a shelf as long as the wider
  // text measured on the canvas (the lower one's when equal). The shelf points backwards for codes 3-6
  // with side 0 and for any other code with a side other than 0. Drawn straight on the caller's
  // canvas in its current environment.
  void GiSiArrowExtend(CSkedra* pDom, double x, double y, double dLength, CString strUpper, CString strLower,
                       LONG nCode, int nSide);

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned
};
