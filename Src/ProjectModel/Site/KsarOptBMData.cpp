// The take-off options: defaults by family, the option lists, text getters, length classes and the
// stream in its twelve version blocks.
#include "Site/KsarOptBMData.h"

#include "Member/ArchiveIo.h"

#include <iterator>

namespace
{
// Version written to new streams. A new field needs a higher number here and its own block at the
// end of SerializeBlocks.
constexpr LONG kOptBMDataVersion = 11;

// clang-format off
const char* const kSheetPileMethods[] = {"진동햄머", "유압식 압입기", "W/Z 공법", "오거병용"};
// The position in each of these lists is what the options store, so reordering entries would
// change the meaning of saved data. The positions here also have to match the cases of
// GetMaxLenHBeam.
const char* const kHBeamLengthClasses[] = {"3-5m", "6-8m", "9-11m", "12-14m", "15-18m"};
const char* const kGroutingKinds[] = {"현탁액형", "용액형"};
const char* const kSgrLayouts[] = {"단열배치", "복열 정삼각형 배치"};
const char* const kLwLayouts[] = {"단열배치", "복열 정삼각형 배치", "Karol Type"};
// Default rows only; they are copied into the object, where loading can replace them.
// GetGroutingSoilData decides which row belongs to which soil group.
constexpr double kGroutingSoil[CKsarOptBMData::kSoilRows][CKsarOptBMData::kSoilCols] = {
  {60, 30, 35}, {45, 60, 80}, {35, 50, 80}, {45, 45, 80}, {20, 50, 80},
};
// clang-format on

template <std::size_t N>
void FillList(CStringArray& arr, const char* const (&texts)[N])
{
  arr.RemoveAll();
  for (const char* t : texts)
    arr.Add(CString(t));
}

template <std::size_t N>
CString ListEntry(const char* const (&texts)[N], LONG nIndex)
{
  // The index may come from a loaded stream, so anything outside the list gives an empty text. The
  // sign is tested before the cast, which would turn a negative index into a huge one.
  return nIndex >= 0 && static_cast<std::size_t>(nIndex) < N ? CString(texts[nIndex]) : CString();
}

} // namespace

CKsarOptBMData::CKsarOptBMData()
{
  SetDataInit();
}

CKsarOptBMData::~CKsarOptBMData() = default;

// Each group of defaults can also be restored on its own; the groups set separate members, so
// their order does not matter.
void CKsarOptBMData::SetDataInit()
{
  SetDataInitGen();
  SetDataInitTemp();
  SetDataInitTogong();
  SetDataInitETC();
  SetDataInitCIP();
  SetDataInitGrouting();
}

void CKsarOptBMData::SetDataInitGen()
{
  m_bOutFigTemp = m_bOutFigBokgong = m_bOutFigTogong = m_bHPilePulling = 1;
  m_dFontScaleTemp = m_dFontScaleBokgong = m_dFontScaleTogong = 200.0;
}

void CKsarOptBMData::SetDataInitTemp()
{
  // Switches all the listed flags on; a new flag of this family that should default to on belongs
  // in this list.
  for (BOOL* p : {&m_bHPileJointLen, &m_bPileDrivingLen, &m_bWaleJoint, &m_bWireMesh, &m_bShotcreteWet,
                  &m_bDeckNonSkid, &m_bGuidePilePerMeter, &m_bGuideBeamPerMeter, &m_bSheetPileMethod,
                  &m_bSheetPileJointLen, &m_bCasingDiaSidePile, &m_bCasingDiaMidPile, &m_bCasingWeatheredRock,
                  &m_bRakerFormwork})
    *p = 1;
  m_nTypeSheetPile = 0;
  m_strRakerFormwork = "합판6회";
  m_dCasingDiaSidePile = 400.0;
  m_dCasingDiaMidPile = 400.0;
  m_dCasingWeatheredRockLen = 0.0;
  m_dHPileJointLen = 15.0;
  m_dPileDrivingLen = 1.0;
  m_dGuideBeamPerMeter = 10.0;
  m_dGuidePilePerMeter = 300.0;
  m_dSheetPileJointLen = 15.0;
  m_dWaleJointLen = 10.0;
  m_nTypeMidPileBoring = 0;
  m_bBackfillBoreHole = 1;
  m_nTypeBackfillSidePile = 0;
  m_bStrutJoint = 1;
  m_dStrutJointLen = 15.0;
  // Index 2 is the class "9-11m", for which GetMaxLenHBeam returns 11.
  m_nTypeMaxLenHBeam = 2;
}

void CKsarOptBMData::SetDataInitTogong()
{
  m_bLineDigging = 1;
  m_bSideDitch = 0;
  m_bSurfaceLeveling = 0;
  m_dSideDitchSpacing = 15.0;
  m_dSurfaceLevelingDepth = 10.0;
  m_dLineDiggingDepth = 1.5;
  m_nTypeTogongCalc = 0;
}

void CKsarOptBMData::SetDataInitETC()
{
  m_nEtcOption1 = 0;
  m_bGroutingSGR = 0;
  m_bGroutingLW = 0;
  m_nEtcOption2 = 0;
  m_dCapBeamWidth = 0.45;
  m_dCapBeamHeight = 0.3;
  m_nTypeCapMainRebar = m_nTypeCapTieRebar = 0;
  m_nTypeGroutingSGR1 = m_nTypeGroutingSGR2 = m_nTypeGroutingLW1 = m_nTypeGroutingLW2 = 0;
  m_nMonthInstrument = 3;
}

void CKsarOptBMData::SetDataInitCIP()
{
  m_dMachineCIP = m_dMachineSCW = m_dMachineSGR = m_dMachineLW = m_dMachineEtc = 20.0;
  m_dPlantCIP = m_dPlantSCW = m_dPlantSGR = m_dPlantLW = m_dPlantEtc = 100.0;
}

void CKsarOptBMData::SetDataInitGrouting()
{
  m_dGroutingWidth = 10.0;
  // The table is copied per object so that each set of options can carry its own values.
  for (int r = 0; r < kSoilRows; ++r)
    for (int c = 0; c < kSoilCols; ++c)
      m_dGroutingSoil[r][c] = kGroutingSoil[r][c];
}

void CKsarOptBMData::GetDataDefaultTypeSheetPile(CStringArray& arr) { FillList(arr, kSheetPileMethods); }
void CKsarOptBMData::GetDataDefaultTypeMaxLenHBeam(CStringArray& arr) { FillList(arr, kHBeamLengthClasses); }
void CKsarOptBMData::GetDataDefaultGroutingSGR1(CStringArray& arr) { FillList(arr, kGroutingKinds); }
void CKsarOptBMData::GetDataDefaultGroutingLW1(CStringArray& arr) { FillList(arr, kGroutingKinds); }
void CKsarOptBMData::GetDataDefaultGroutingSGR2(CStringArray& arr) { FillList(arr, kSgrLayouts); }
void CKsarOptBMData::GetDataDefaultGroutingLW2(CStringArray& arr) { FillList(arr, kLwLayouts); }

CString CKsarOptBMData::GetTypeSheetPile() const { return ListEntry(kSheetPileMethods, m_nTypeSheetPile); }
// The argument type selects the overload: a LONG index gives the class text, while a double length
// gives the class index.
CString CKsarOptBMData::GetTypeMaxLenHBeam(LONG nIndex) const { return ListEntry(kHBeamLengthClasses, nIndex); }
CString CKsarOptBMData::GetGroutingSGR1() const { return ListEntry(kGroutingKinds, m_nTypeGroutingSGR1); }
CString CKsarOptBMData::GetGroutingSGR2() const { return ListEntry(kSgrLayouts, m_nTypeGroutingSGR2); }
CString CKsarOptBMData::GetGroutingLW1() const { return ListEntry(kGroutingKinds, m_nTypeGroutingLW1); }
CString CKsarOptBMData::GetGroutingLW2() const { return ListEntry(kLwLayouts, m_nTypeGroutingLW2); }

// Returns the index of the first class whose upper bound the length does not exceed, or -1 when it
// is above 18 or its class lies above the chosen maximum. A length of 9.5 passes 5 and 8 and falls
// under 11, so it is class 2; with a chosen maximum of 1 the result is -1.
LONG CKsarOptBMData::GetTypeMaxLenHBeam(double dLength) const
{
  constexpr double kTol = 0.00001;
  const double bounds[] = {5.0, 8.0, 11.0, 15.0, 18.0};
  LONG nClass = -1;
  // The tolerance keeps a length that exceeds a bound by mere rounding in the lower class:
  // 8.000005 is still class 1.
  for (LONG i = 0; i < static_cast<LONG>(std::size(bounds)); ++i)
    if (!(dLength - bounds[i] > kTol))
    {
      nClass = i;
      break;
    }
  if (nClass > m_nTypeMaxLenHBeam)
    return -1;
  return nClass;
}

double CKsarOptBMData::GetMaxLenHBeam() const
{
  switch (m_nTypeMaxLenHBeam)
  {
  case 1: return 8.0;
  case 2: return 11.0;
  case 3: return 14.0;
  case 4: return 18.0;
  // Covers index 0 as well as any value outside the list.
  default: return 5.0;
  }
}

double CKsarOptBMData::GetDiaCapMainRebar() const
{
  // Index 0 means 19, index 1 means 16, and any other index gives 0.
  return m_nTypeCapMainRebar == 0 ? 19.0 : m_nTypeCapMainRebar == 1 ? 16.0 : 0.0;
}

double CKsarOptBMData::GetDiaCapTieRebar() const
{
  return m_nTypeCapTieRebar == 0 ? 13.0 : m_nTypeCapTieRebar == 1 ? 10.0 : 0.0;
}

CString CKsarOptBMData::GetTypeReinforcedLagging() const
{
  return m_bWireMesh ? "와이어메쉬사용" : "철근사용";
}

CString CKsarOptBMData::GetTypeShotcrete() const
{
  return m_bShotcreteWet ? "습식" : "건식";
}

// Returns one row of the table, or null for a group outside 0 to 3. The pointer leads into this
// object, so it must not outlive it, and it shows later changes to the values.
const double* CKsarOptBMData::GetGroutingSoilData(LONG nGroup, LONG nN) const
{
  switch (nGroup)
  {
  case 0: return m_dGroutingSoil[0];
  // Group 1 is the only one split by nN: 29 gives row 1 and 30 gives row 2. That is why the groups
  // after it sit one row further down.
  case 1: return m_dGroutingSoil[nN >= 30 ? 2 : 1];
  case 2: return m_dGroutingSoil[3];
  case 3: return m_dGroutingSoil[4];
  default: return nullptr;
  }
}

void CKsarOptBMData::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    LONG nVersion = kOptBMDataVersion;
    Io(ar, nVersion);
    SerializeBlocks(ar, kOptBMDataVersion);
    return;
  }
  LONG nVersion = 0;
  Io(ar, nVersion);
  // The version is checked before any block is read, because it decides how many blocks follow.
  CheckStoredVersion(ar, nVersion, kOptBMDataVersion, "CKsarOptBMData");
  // Reading goes into a copy, so an exception halfway through leaves this object as it was. Since
  // the copy starts from the current values, fields that an older stream lacks keep what this
  // object held before loading.
  CKsarOptBMData loaded(*this);
  loaded.SerializeBlocks(ar, nVersion);
  *this = loaded;
}

// Serves both directions, so the sequence of fields here is the stream format. Moving, removing or
// retyping a field would make existing streams unreadable; additions go into a new block at the
// end.
void CKsarOptBMData::SerializeBlocks(CArchive& ar, LONG v)
{
  IoAll(ar, m_bHPileJointLen, m_bPileDrivingLen, m_bWaleJoint, m_bWireMesh, m_bShotcreteWet, m_bDeckNonSkid,
        m_bGuidePilePerMeter, m_bGuideBeamPerMeter, m_bSheetPileMethod, m_bSheetPileJointLen);
  IoAll(ar, m_bCasingWeatheredRock, m_bRakerFormwork, m_nTypeSheetPile, m_strRakerFormwork);
  IoAll(ar, m_dCasingWeatheredRockLen, m_dHPileJointLen, m_dPileDrivingLen, m_dGuideBeamPerMeter,
        m_dGuidePilePerMeter, m_dSheetPileJointLen, m_dWaleJointLen);
  IoAll(ar, m_bLineDigging, m_bSideDitch, m_bSurfaceLeveling, m_dSideDitchSpacing, m_dSurfaceLevelingDepth);
  IoAll(ar, m_nEtcOption1, m_bGroutingSGR, m_bGroutingLW, m_nEtcOption2, m_dCapBeamWidth, m_dCapBeamHeight);
  IoAll(ar, m_nTypeCapMainRebar, m_nTypeCapTieRebar, m_nTypeGroutingSGR1, m_nTypeGroutingSGR2,
        m_nTypeGroutingLW1, m_nTypeGroutingLW2, m_nMonthInstrument);
  // Each block is present from the version after the number tested. A stream of version 3 is read
  // up to and including the v > 2 block, and m_nTypeMidPileBoring and everything after it stay as
  // they were.
  if (v > 0)
    IoAll(ar, m_bCasingDiaSidePile, m_dCasingDiaSidePile, m_dLineDiggingDepth);
  if (v > 1)
    IoAll(ar, m_nTypeTogongCalc);
  if (v > 2)
    IoAll(ar, m_dMachineCIP, m_dPlantCIP, m_dMachineSCW, m_dPlantSCW, m_dMachineSGR, m_dPlantSGR, m_dMachineLW,
          m_dPlantLW, m_dMachineEtc, m_dPlantEtc);
  if (v > 3)
    IoAll(ar, m_nTypeMidPileBoring);
  if (v > 4)
    IoAll(ar, m_bOutFigTemp, m_bOutFigBokgong, m_bOutFigTogong, m_dFontScaleTemp, m_dFontScaleBokgong,
          m_dFontScaleTogong);
  if (v > 5)
    IoAll(ar, m_bCasingDiaMidPile, m_dCasingDiaMidPile);
  if (v > 6)
  {
    IoAll(ar, m_dGroutingWidth);
    // The values are stored row by row without a count, so the table's dimensions are part of the
    // format too.
    for (auto& row : m_dGroutingSoil)
      for (double& d : row)
        Io(ar, d);
  }
  if (v > 7)
    IoAll(ar, m_bHPilePulling);
  if (v > 8)
    IoAll(ar, m_bBackfillBoreHole, m_nTypeBackfillSidePile);
  if (v > 9)
    IoAll(ar, m_bStrutJoint, m_dStrutJointLen);
  if (v > 10)
    IoAll(ar, m_nTypeMaxLenHBeam);
}
