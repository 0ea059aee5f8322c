// What the splice views share: the splice record of a type and index, the joined member's section
// with the outline table that serves it, and the bolt positions along a bolted splice.
#pragma once

#include "Sections/DBMatBeam.h"

#include "String.h"
#include "Types.h"

#include <vector>

class CKsarDBBoltingJoint;
class CKsarDBDrawStd;
class CKsarDBWeldingJoint;

namespace KsarDraw
{

// At most this many bolts in one group of a bolted splice.
inline constexpr int kMaxSpliceGroupBolts = 200;

// The record a splice view draws: type 0 the welded list, any other type the bolted list; both null
// for an index outside the list or without a catalogue.
struct SSpliceRecord
{
  const CKsarDBWeldingJoint* pWelded = nullptr;
  const CKsarDBBoltingJoint* pBolted = nullptr;
  bool IsEmpty() const { return !pWelded && !pBolted; }
};
SSpliceRecord FindSplice(const CKsarDBDrawStd* pStd, LONG nType, LONG nIndex);

// The joined member's section in a local record and the selector of its outline (0 "HSteel", 1
// "HSteelPile" when the pile table served it).
struct SSpliceSection
{
  CDBMatBeam beam;
  LONG nSelector = 0;
};
// By name in "HSteel", then "HSteelPile"; with bHSteelOnly a name only the pile table holds gives
// sizes 0.
SSpliceSection SpliceSection(const CKsarDBDrawStd* pStd, const CString& strName, bool bHSteelOnly = false);
// The section of the record's member (welded or bolted).
SSpliceSection SpliceSection(const CKsarDBDrawStd* pStd, const SSpliceRecord& record, bool bHSteelOnly = false);

// The positions from a plate end of one bolt group along a bolted splice: max(N1, 1) bolts at P1
// then N2 at P2, each measured from the end towards the joint (P1, 2·P1 … M·P1, M·P1 + P2 …).
struct SSpliceBoltRow
{
  int nM1 = 1; // bolts at P1 (at least 1)
  int nM2 = 0; // bolts at P2
  std::vector<double> offsets;
};
SSpliceBoltRow SpliceBoltRow(const CKsarDBBoltingJoint& joint);

// The bolt name from its fourth character on (characters, not bytes); empty for three or fewer.
CString SpliceBoltText(const CString& strBoltName);
// "PL-%.0f×%.0f×%.0f" of length, width and thickness.
CString SplicePlateText(double L, double W, double T);

} // namespace KsarDraw
