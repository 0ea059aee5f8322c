// The parts of a strut type that its plan figures read: the record, its main section's sizes and the
// end plate the strut's ends carry.
#pragma once

#include "Types.h"

class CDBMatBeam;
class CKsarDBDefault;
class CKsarDBDrawStd;
class CKsarDBHwata;
class CKsarDBStrut;

namespace KsarDraw
{

struct SStrutParts
{
  CKsarDBDefault* pCatalogue = nullptr;
  const CKsarDBStrut* pStrut = nullptr;
  const CDBMatBeam* pMain = nullptr;    // the main section, or null
  const CKsarDBHwata* pBrace = nullptr; // the corner-brace type of the strut, or null
  double H = 0, B = 0, t1 = 0, t2 = 0;  // the main section's sizes (0 without one)
  double tp = 0; // the end plate: the brace's end plate when the strut has braces, else its own
};

// The parts of strut type nStrut; false (parts untouched) without a catalogue or for an index
// outside it.
bool StrutPartsOf(const CKsarDBDrawStd* pStd, LONG nStrut, SStrutParts& parts);

} // namespace KsarDraw
