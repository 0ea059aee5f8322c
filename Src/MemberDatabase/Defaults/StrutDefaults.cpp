// CKsarDBTypeDefaults: the built-in strut types, corner braces, plates and bolts, and the section
// helpers every builder shares.
#include "Defaults/KsarDBTypeDefaults.h"

#include "Sections/PlateSides.h"

#include <memory>

namespace {

// The values of the four fixed strut sets that differ.
struct StrutSet
{
  const char* name;
  const char* section;
  LONG strutType; // 0 single, 1 double
  LONG plate;     // the Plate list entry of the stiffener plates
  LONG stiffType; // 1 "double", 0 "single"
  double ctc;     // m
  double jackPosition;
  LONG jackCapacity; // capacity choice; 3 no jack
  LONG bracket;
  LONG bracketHwata;
  LONG bracketValue2;
  double endPlate; // mm
};

// clang-format off
constexpr StrutSet kStrutSets[4] = {
  {"single(Jack없음)", "H-300x300x10x15", 0, 0, 1, 2.5, 0.0, 3, 0, 0, 1, 14},
  {"double(Jack없음)", "H-300x300x10x15", 1, 0, 1, 5.0, 2.0, 3, 1, 0, 2, 12},
  {"single(Jack있음)", "H-300x305x15x15", 0, 1, 0, 2.5, 0.0, 1, 0, 0, 0, 14},
  {"double(Jack있음)", "H-300x305x15x15", 1, 1, 0, 5.0, 0.5, 1, 1, 1, 0, 14},
};
// clang-format on

constexpr const char* kKneeBracketSection = "L-100x100x10x10";
constexpr const char* kStrutBolt = "F8T M22";

CString PlateName(double dThick)
{
  CString name;
  name.Format("pl-%.0fmm", dThick);
  return name;
}

template <class T>

T& FirstOf(COwnedObArray<T>& list)
{
  if (list.GetSize() == 0)
  {
    auto first = std::make_unique<T>();
    list.Add(first.get());
    first.release();
  }
  return *list.GetAt(0);
}

} // namespace

CKsarDBTypeDefaults::CKsarDBTypeDefaults(CKsarDBDefault* pCatalogue, BOOL bOpen)
    : CKsarDBComboLists(pCatalogue, bOpen)
{
}

CKsarDBTypeDefaults::~CKsarDBTypeDefaults() = default;

void CKsarDBTypeDefaults::SetSection(CDBMatBeam& section, LONG nKind, const CString& strName, LONG nType)
{
  section = *SetCalcData(nKind, strName);
  section.m_nType = nType;
  section.m_strName = strName;
}

void CKsarDBTypeDefaults::SetAngle(CDBMatBeam& angle, const CString& strName)
{
  const BOOL equal = ReadRowID("EqualAngles", "Field2", strName) != 0;
  SetSection(angle, equal ? 1 : 2, strName, equal ? 2 : 3);
}

void CKsarDBTypeDefaults::SetBolt(CDBMatBolt& bolt, const CString& strName)
{
  bolt = *SetCalcDataBolt(strName);
}

void CKsarDBTypeDefaults::MakePlateListWhenEmpty()
{
  if (GetPlateSize() != 0)
    return;
  MakeTempPlate(2);
  SetPlateDefault(0);
  SetPlateDefault(1);
}

void CKsarDBTypeDefaults::SetStrutDefault(LONG k)
{
  if (GetStrutSize() == 0)
    MakeTempStrutDefault();
  if (k >= 0 && k < 4)
    SetStrutSet(k);
  else
    SetStrutDefaultExtra(k);
}

void CKsarDBTypeDefaults::SetStrutDefaultSingle()
{
  SetStrutSet(0);
}

void CKsarDBTypeDefaults::SetStrutDefaultDouble()
{
  SetStrutSet(1);
}

void CKsarDBTypeDefaults::SetStrutDefaultSingleJack()
{
  SetStrutSet(2);
}

void CKsarDBTypeDefaults::SetStrutDefaultDoubleJack()
{
  SetStrutSet(3);
}

void CKsarDBTypeDefaults::SetStrutSet(LONG nSet)
{
  CKsarDBStrut* strut = GetStrut(nSet);
  if (!strut)
    return;
  const StrutSet& set = kStrutSets[nSet];
  strut->m_nStrutType = set.strutType;
  strut->m_pOwner = m_pOwner;
  CDBMatBeam& section = FirstOf(strut->m_arrBeam);
  SetSection(section, 0, set.section, 0);
  section.m_nBoltingIndex = 0;

  strut->m_dJackMinLength = 2.0;
  strut->m_bHwata = 1;
  strut->m_nHwataIndex = 0;
  if (strut->GetHwataSize() == 0)
    strut->MakeHwata(1);
  if (const CKsarDBHwata* hwata = GetHwata(0))
    *strut->GetHwata(0) = *hwata;

  SetSection(*strut->m_pBeamPiece, 0, set.section, 0);
  strut->m_pPushAngle->m_strName = "L-100x100x10x10";
  *strut->m_pPushAngle = *SetCalcData(GetBeamTypePushAngle(strut->m_pPushAngle.get()), "L-100x100x10x10");

  MakePlateListWhenEmpty();
  CDBMatPlate& stiffener = FirstOf(strut->m_arrPlate);
  strut->m_nPlateIndex = set.plate;
  if (const CDBMatPlate* plate = GetPlate(set.plate))
    stiffener = *plate;
  strut->m_nStiffType = set.stiffType;
  SetStiffenerPlateSides(stiffener, section);

  strut->m_dCtc = set.ctc;
  strut->m_dJackCapacity = 100.0;
  strut->m_dJackPosition = set.jackPosition;
  strut->m_dJackLength = 0.45;
  strut->m_nJackType = 0;
  strut->m_nJackCapacityIndex = set.jackCapacity;
  strut->m_dDistLeft = 142.0;
  strut->m_dDistRight = 100.0;
  strut->m_bBracket = set.bracket;
  strut->m_pConnectShear->m_nUse = 0;

  // The knee bracket is an equal angle.
  CKsarDBBracket& bracket = *strut->m_pBracket;
  SetAngle(*bracket.m_pBeam, kKneeBracketSection);
  bracket.m_strName = kKneeBracketSection;
  bracket.m_bHwata = set.bracketHwata;
  bracket.m_nPlateIndex = set.plate;
  if (nSet == 3)
  {
    bracket.m_nHwataIndex = 0;
    if (const CKsarDBHwata* hwata = GetHwata(0))
      *bracket.m_pHwata = *hwata;
  }
  bracket.m_pConnectShear->m_nUse = 0;
  if (const CDBMatPlate* plate = GetPlate(set.plate))
    *bracket.m_pPlate = *plate;
  SetStiffenerPlateSides(*bracket.m_pPlate, *bracket.m_pBeam);
  bracket.m_nValue2 = set.bracketValue2;
  bracket.m_dBraceLength = 1.5;
  bracket.m_dAngle = 45.0;
  bracket.m_dValue2 = 142.0;
  bracket.m_dValue3 = 100.0;
  if (set.strutType == 1)
    bracket.m_bSameAsStrut = 1;

  SetBolt(FirstOf(strut->m_arrBolt), kStrutBolt);

  CDBMatPlate& endPlate = *strut->m_pEndPlate;
  endPlate.m_dT = set.endPlate;
  endPlate.m_strName = PlateName(set.endPlate);
  SetEndPlateSides(endPlate, section);
}

void CKsarDBTypeDefaults::SetStrutDefaultExtra(LONG k)
{
  CKsarDBStrut* strut = m_arrStrut.GetAtOrNull(k);
  if (!strut)
    return;
  if (strut->m_strName.IsEmpty())
    strut->m_strName.Format("가시설%d", k + 1);
  // The section and every plate size follow from the named section.
  CDBMatBeam& section = FirstOf(strut->m_arrBeam);
  SetSection(section, 0, "H-300x305x15x15", 0);
  section.m_nBoltingIndex = 0;

  strut->m_bHwata = 1;
  if (strut->GetHwataSize() == 0)
    strut->MakeHwata(1);
  if (const CKsarDBHwata* hwata = GetHwata(0))
    *strut->GetHwata(0) = *hwata;
  strut->m_nHwataIndex = 0;

  SetSection(*strut->m_pBeamPiece, 0, "H-300x305x15x15", 0);

  MakePlateListWhenEmpty();
  CDBMatPlate& stiffener = FirstOf(strut->m_arrPlate);
  strut->m_nPlateIndex = 1;
  if (const CDBMatPlate* plate = GetPlate(1))
    stiffener = *plate;
  strut->m_nStiffType = 0;
  SetStiffenerPlateSides(stiffener, section);

  strut->m_dCtc = 2.5;
  strut->m_dJackCapacity = 100.0;
  strut->m_dJackPosition = 0.0;
  strut->m_dJackLength = 0.45;
  strut->m_nJackType = 0;
  strut->m_nJackCapacityIndex = 1;
  strut->m_pConnectShear->m_nUse = 0;

  SetBolt(FirstOf(strut->m_arrBolt), kStrutBolt);
  strut->m_bBracket = 0;

  CKsarDBBracket& bracket = *strut->m_pBracket;
  bracket.m_bHwata = 0;
  bracket.m_pConnectShear->m_nUse = 0;
  bracket.m_nPlateIndex = 1;
  if (const CDBMatPlate* plate = GetPlate(1))
    *bracket.m_pPlate = *plate;
  SetStiffenerPlateSides(*bracket.m_pPlate, section);
  bracket.m_nValue2 = 0;
  bracket.m_dBraceLength = 1.5;

  CDBMatPlate& endPlate = *strut->m_pEndPlate;
  endPlate.m_dT = 14;
  endPlate.m_strName = PlateName(14);
  SetEndPlateSides(endPlate, section);
}

void CKsarDBTypeDefaults::MakeTempStrutDefault()
{
  MakeTempStrut(4);
  for (LONG i = 0; i < 4; ++i)
    SetBuiltInStrut(i);
  if (GetBoltSize() == 0)
  {
    MakeTempBolt(1);
    SetBoltDefault(0);
  }
  MakePlateListWhenEmpty();
}

void CKsarDBTypeDefaults::ResetStrutDB()
{
  MakeTempStrut(0);
  for (LONG i = 0; i < 4; ++i)
  {
    InsertNew(m_arrStrut, i);
    SetBuiltInStrut(i);
  }
}

void CKsarDBTypeDefaults::SetBuiltInStrut(LONG k)
{
  CKsarDBStrut* strut = m_arrStrut.GetAt(k);
  strut->m_strRemark.Empty();
  strut->m_strName = kStrutSets[k].name;
  SetStrutSet(k);
  strut->m_pOwner = m_pOwner;
  strut->m_bPipe = 0;
  strut->m_nSetting1 = 0;
  strut->m_nSetting2 = 0;
  strut->m_nSetting3 = 1;
}

void CKsarDBTypeDefaults::MakeTempHwataDefault()
{
  MakeTempHwata(2);
  for (LONG i = 0; i < 2; ++i)
  {
    CKsarDBHwata* hwata = GetHwata(i);
    hwata->m_strName = i == 0 ? "single" : "double";
    hwata->m_pOwner = m_pOwner;
    hwata->MakePlateMagam(1);
    hwata->MakePlate(1);
    hwata->MakeBolt(1);
    SetHwataDefault(i);
  }
}

void CKsarDBTypeDefaults::SetHwataDefault(LONG k)
{
  CKsarDBHwata* hwata = GetHwata(k);
  if (!hwata)
    return;
  hwata->m_pOwner = m_pOwner;
  hwata->MakePlateMagam(1);
  hwata->MakePlate(1);
  hwata->MakeBolt(1);
  for (CDBMatPlate* plate : {hwata->GetPlate(0), hwata->GetPlateMagam(0)})
  {
    plate->m_dT = 14;
    plate->m_strName = PlateName(14);
  }
  SetBolt(*hwata->GetBolt(0), kStrutBolt);
  hwata->m_dAngleA = 8.0;
  hwata->m_dAngleB = 18.0;
  hwata->m_dLength = 500.0;
  hwata->m_dChamfer = 50.0;
  hwata->m_dOmitAngle = 60.0;
  hwata->m_nBoltGroupCount = 3;
  hwata->m_arrBoltCount.RemoveAll();
  hwata->m_arrBoltSpace.RemoveAll();
  for (double count : {1.0, 4.0, 1.0})
    hwata->m_arrBoltCount.Add(count);
  for (double space : {70.0, 100.0, 70.0})
    hwata->m_arrBoltSpace.Add(space);
  hwata->m_dPartStart = 70.0;
  hwata->m_dPartMiddle = 100.0;
  hwata->m_dPartEnd = 70.0;
  hwata->m_dDistLeft = 142.0;
  hwata->m_dDistRight = 100.0;
  MakePlateListWhenEmpty();
  if (const CDBMatPlate* plate = GetPlate(hwata->m_nPlateIndex))
    *hwata->m_pPlate = *plate;
}

void CKsarDBTypeDefaults::SetPlateDefault(LONG k)
{
  CDBMatPlate* plate = GetPlate(k);
  if (!plate)
    return;
  if (plate->m_dT == 0)
    plate->m_dT = 2.0 * k + 12;
  if (plate->m_strName.IsEmpty())
    plate->m_strName = PlateName(plate->m_dT);
}

void CKsarDBTypeDefaults::SetBoltDefault(LONG k)
{
  if (CDBMatBolt* bolt = GetBolt(k))
    SetBolt(*bolt, kStrutBolt);
}
