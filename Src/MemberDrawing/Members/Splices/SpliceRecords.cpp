// What the splice views share.
#include "Members/Splices/SpliceRecords.h"

#include "Entry/DetailTexts.h"
#include "Entry/DetailSection.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBJoint.h"

#include <cstring>

namespace KsarDraw
{

namespace
{

// The type code a section read from the pile table receives.
constexpr LONG kPileTypeCode = 6;

} // namespace

// Type 0 reads the welded table and any other value the bolted one. A missing catalogue, a
// negative index or one past the table's end gives a record with no joint, which callers must test
// before drawing.
SSpliceRecord FindSplice(const CKsarDBDrawStd* pStd, LONG nType, LONG nIndex)
{
  SSpliceRecord record;
  const CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  if (!pCatalogue || nIndex < 0)
    return record;
  if (nType == 0)
    record.pWelded = nIndex < pCatalogue->GetWeldingSize() ? pCatalogue->GetWelding(nIndex) : nullptr;
  else
    record.pBolted = nIndex < pCatalogue->GetBoltingSize() ? pCatalogue->GetBolting(nIndex) : nullptr;
  return record;
}

SSpliceSection SpliceSection(const CKsarDBDrawStd* pStd, const CString& strName, bool bHSteelOnly)
{
  SSpliceSection section;
  section.beam = DetailSectionByName(pStd ? pStd->GetDBDefault() : nullptr, 0, strName);
  // A section with the pile type code is either looked up again without the catalogue, when only H
  // sections are wanted, or kept and marked with nSelector 1.
  if (section.beam.m_nType == kPileTypeCode)
  {
    if (bHSteelOnly)
      section.beam = DetailSectionByName(nullptr, 0, strName);
    else
      section.nSelector = 1;
  }
  return section;
}

SSpliceSection SpliceSection(const CKsarDBDrawStd* pStd, const SSpliceRecord& record, bool bHSteelOnly)
{
  // A record without a joint passes on an empty name, so the lookup is still made.
  const CString name = record.pWelded   ? record.pWelded->m_sMemberSection
                       : record.pBolted ? record.pBolted->m_sMemberSection
                                        : CString();
  return SpliceSection(pStd, name, bHSteelOnly);
}

// Offsets run from a plate end, the first group at pitch P1 and the second continuing from its
// last bolt at P2. Counts of 2 and 2 with P1 = 60 and P2 = 80 give 60, 120, 200, 280. The first
// group has at least one bolt, the second may have none. The order matters: the pictorial view
// takes indices from nM1 on as the second group.
SSpliceBoltRow SpliceBoltRow(const CKsarDBBoltingJoint& joint)
{
  SSpliceBoltRow row;
  row.nM1 = std::max(CountOf(double(joint.m_nBoltCount1), kMaxSpliceGroupBolts), 1);
  row.nM2 = CountOf(double(joint.m_nBoltCount2), kMaxSpliceGroupBolts);
  const double P1 = joint.m_dBoltPitch1, P2 = joint.m_dBoltPitch2;
  for (int k = 1; k <= row.nM1; ++k)
    row.offsets.push_back(k * P1);
  for (int j = 1; j <= row.nM2; ++j)
    row.offsets.push_back(row.nM1 * P1 + j * P2);
  return row;
}

CString SpliceBoltText(const CString& strBoltName)
{
  const char* p = strBoltName.GetString();
  const int n = strBoltName.GetLength();
  int i = 0;
  // Skip three characters: each is a lead byte and its continuation bytes.
  for (int c = 0; c < 3 && i < n; ++c)
  {
    ++i;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut never falls inside one.
    // "ABCD20" gives "D20"; a name of three characters or fewer gives an empty text.
    while (i < n && (static_cast<unsigned char>(p[i]) & 0xC0) == 0x80)
      ++i;
  }
  return i < n ? strBoltName.Mid(i) : CString();
}

CString SplicePlateText(double L, double W, double T)
{
  return PlateText({L, W, T}, kSizeTimes);
}

} // namespace KsarDraw
