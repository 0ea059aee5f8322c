// The field lists of records added to the section database and the index of a new record.
#include "ProjectSetup/MaterialDbRecords.h"

#include "Numbers.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace
{
// clang-format off
const std::array<const char*, 8> kSteelShapeTables = {
    "HSteel", "HSteelPile", "ISteel", "EqualAngles", "UnequalAngles", "Channels", "SteelPile", "HighSteelPile"};
// clang-format on

CString Number(double d)
{
  CString s;
  // "%g" drops trailing zeros and keeps six significant digits: 10.0 becomes "10" and 0.5 stays
  // "0.5", while 1234567 becomes "1.23457e+06".
  s.Format("%g", d);
  return s;
}

CStringArray Fields(std::initializer_list<CString> texts)
{
  CStringArray fields;
  for (const CString& t : texts)
    fields.Add(t);
  return fields;
}

int IndexValue(const CString& text)
{
  return _ttoi(text.GetString());
}
} // namespace

CString GetSteelShapeTable(int nSubKind)
{
  // The table order has to agree with the cases of MakeSectionRecord and with the first eight
  // material layouts, since all three are chosen by the same sub-kind number.
  if (nSubKind < 0 || nSubKind >= static_cast<int>(kSteelShapeTables.size()))
    return CString();
  return kSteelShapeTables[static_cast<std::size_t>(nSubKind)];
}

// H and B are not written as numbers of their own, because the size text already holds them.
// Sub-kinds share a case where their tables have the same columns; angles have one thickness, so
// m_dT2 is left out there.
CStringArray MakeSectionRecord(int nSubKind, const CString& strIndex, const CSectionValues& v)
{
  const CString& id = strIndex;
  switch (nSubKind)
  {
  case 0:
  case 1:
    return Fields({id, v.m_strName, v.m_strSize, Number(v.m_dT1), Number(v.m_dT2), Number(v.m_dR1),
                   Number(v.m_dA), Number(v.m_dW), Number(v.m_dIx), Number(v.m_dIy), Number(v.m_dix),
                   Number(v.m_diy), Number(v.m_dSx), Number(v.m_dSy)});
  case 2:
  case 5:
    return Fields({id, v.m_strName, v.m_strSize, Number(v.m_dT1), Number(v.m_dT2), Number(v.m_dR1),
                   Number(v.m_dR2), Number(v.m_dA), Number(v.m_dW), Number(v.m_dIx), Number(v.m_dIy),
                   Number(v.m_dix), Number(v.m_diy), Number(v.m_dSx), Number(v.m_dSy)});
  case 3:
  case 4:
    return Fields({id, v.m_strName, v.m_strSize, Number(v.m_dT1), Number(v.m_dR1), Number(v.m_dR2),
                   Number(v.m_dA), Number(v.m_dW), Number(v.m_dIx), Number(v.m_dIy), Number(v.m_dix),
                   Number(v.m_diy), Number(v.m_dSx), Number(v.m_dSy)});
  case 6:
  case 7:
    // A pipe has one moment of inertia, modulus and radius: the x values.
    return Fields({id, v.m_strName, Number(v.m_dD), Number(v.m_dT1), Number(v.m_dA), Number(v.m_dW),
                   Number(v.m_dIx), Number(v.m_dSx), Number(v.m_dix)});
  default:
    return CStringArray();
  }
}

CStringArray MakeTieCableRecord(const CString& strIndex, const CTieCableValues& v)
{
  // The order is that of the tie-cable layout's columns. Numbers go in as given, without unit
  // conversion, because MaterialDbShownText converts on display.
  return Fields({strIndex,
                 v.m_strName,
                 v.m_strComposition,
                 Number(v.m_dDia),
                 Number(v.m_dArea),
                 Number(v.m_dUnitWeight),
                 Number(v.m_dCableWeight),
                 Number(v.m_dTu),
                 Number(v.m_dTy),
                 Number(v.m_dHarbour),
                 Number(v.m_dEarthquake),
                 Number(v.m_dLandPermanent),
                 Number(v.m_dLandTemporary),
                 Number(v.m_dCover),
                 v.m_strPlate1,
                 Number(v.m_dC),
                 Number(v.m_dD),
                 v.m_strChannelWale,
                 v.m_strPlate2,
                 v.m_strHBeamWale});
}

CString NextMaterialDbIndex(const std::vector<CString>& indexTexts)
{
  // The order of the texts counts: 1, 7, 3 gives 4, which is free, although 7 is the largest.
  int nNext = indexTexts.empty() ? 1 : IndexValue(indexTexts.back()) + 1;
  int nMax = 0;
  BOOL bTaken = FALSE;
  for (const CString& text : indexTexts)
  {
    nMax = std::max(nMax, IndexValue(text));
    bTaken = bTaken || IndexValue(text) == nNext;
  }
  // For 1, 3, 2 the candidate 3 is taken, so the result is 3 + 1 = 4. A last index of -1 would
  // give 0 and comes here too; as nMax starts at 0, the replacement is at least 1.
  if (bTaken || nNext < 1)
    nNext = nMax + 1;
  CString s;
  s.Format("%d", nNext);
  return s;
}
