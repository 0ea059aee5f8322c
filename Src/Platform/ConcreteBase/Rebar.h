// CRebar: one reinforcing bar record of a concrete member: its mark, bar shape, diameter, count
// and lengths, as the bar details and the rebar schedule read them.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CArchive;

class CRebar : public CObject
{
public:
  CRebar() = default;
  CRebar(const CRebar&) = default;
  CRebar& operator=(const CRebar&) = default;
  ~CRebar() override = default;

  // 0  the version word alone
  // 1  mark, shape code, diameter, count, first and second lengths, added length and its switch
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // The length of one bar (mm) by its shape: 1 straight A, 3 A with a hook B at each end (A + 2B),
  // 17 closed rectangle 2(A + B), 81 closed circle A (the perimeter), other shapes A; plus the added
  // length when its switch is on.
  double GetLengthOneBar() const;
  bool operator==(const CRebar& o) const;

  CString m_sMark;           // bar mark ("C", "S", "1", ...)
  LONG m_nTypeRebar = 0;     // bar shape code
  double m_dDia = 0.0;       // bar diameter (mm)
  double m_dEa = 0.0;        // number of bars (may be fractional: bars per metre)
  double m_dLengthA = 0.0;   // first length (mm)
  double m_dLengthB = 0.0;   // second length (mm)
  double m_dLengthAdd = 0.0; // added length, lap or anchorage (mm)
  BOOL m_bLengthAdd = FALSE; // whether the added length counts
};
