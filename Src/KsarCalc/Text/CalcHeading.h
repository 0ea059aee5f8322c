// CCalcHeading: the heading numbers and columns of one check writer. With the writer's numbers
// a, b, c, d the headings are "a.b.c", "a.b.c+1" ... at column d + 1 and the formula lines at
// column d + 2; with a, b, c the third number runs from 1 and the columns are c + 1 and c + 2.
// The format strings stay in the writer, which passes A(), B() and Next() to its "%d.%d.%d".
#pragma once

#include "Types.h"

class CXLFormatText;

class CCalcHeading
{
public:
  // A writer called with a, b, c, d.
  static CCalcHeading Chapter(LONG a, LONG b, LONG c, LONG d) { return CCalcHeading(a, b, c, d); }
  // A writer called with a, b, c.
  static CCalcHeading Section(LONG a, LONG b, LONG c) { return CCalcHeading(a, b, 1, c); }

  int A() const { return static_cast<int>(m_nA); }
  int B() const { return static_cast<int>(m_nB); }
  // The third number of the next heading; each call moves on by one.
  int Next() { return static_cast<int>(m_nNext++); }

  // GoPosition(-1, base + k): the current row, column base + k (k = 1 headings, 2 formulas).
  void GoColumn(CXLFormatText& text, LONG k) const;
  void GoHeading(CXLFormatText& text) const { GoColumn(text, 1); }
  void GoFormula(CXLFormatText& text) const { GoColumn(text, 2); }

private:
  CCalcHeading(LONG a, LONG b, LONG first, LONG base) : m_nA(a), m_nB(b), m_nNext(first), m_nBase(base) {}

  LONG m_nA;
  LONG m_nB;
  LONG m_nNext;
  LONG m_nBase; // the writer's column number: headings at base + 1
};
