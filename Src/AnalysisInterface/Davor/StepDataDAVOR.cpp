// Defaults of a DAVOR stage card and the writer of its deck lines.
#include "Davor/StepDataDAVOR.h"

#include "InputDeck/DeckText.h"

namespace
{

// The indent of every line of a stage after its STEP line.
constexpr const char* kIndent = "            ";

// Default iteration settings; a stage holding them writes no ITERATION line.
constexpr LONG kDefaultIteration = 15;
constexpr double kDefaultIterationTol = 0.01;
// InitData stores these constants and WriteData compares against the same ones, so changing a
// default changes both what a new stage holds and which lines are left out.
constexpr double kDefaultEGap = 1000.0;

// Construction and removal share these words. An unused entry has kind -1 and gives an empty
// string.
CString SupportWord(LONG kind)
{
  switch (kind)
  {
  case 0:
    return "STRUT";
  case 1:
    return "ANCHOR";
  case 2:
    return "SLAB";
  case 3:
    return "WALL";
  default:
    return CString();
  }
}

// One PECK card: the five stored values of the card and 0 in its sixth place, which the stage
// record does not hold.
void WritePeck(CStdioFile* pFile, const char* keyword,
               const double (&peck)[CStepData_DAVOR::PECK_VALUES][CStepData_DAVOR::PECK_CARDS], int card)
{
  WriteDeckFormat(pFile, "%s%s  %.2f  %.2f  %.2f  %.2f  %.2f  %.2f\n", kIndent, keyword, peck[0][card],
                  peck[1][card], peck[2][card], peck[3][card], peck[4][card], 0.0);
}

} // namespace

// Depths 1 and 2.5 with pressures 10 and 20 give "1.00,10.00,2.50,20.00". Surplus entries of the
// longer list are left out.
CString GetStringPairList(const CDoubleArray& a, const CDoubleArray& b)
{
  CString text;
  const INT_PTR count = a.GetSize() < b.GetSize() ? a.GetSize() : b.GetSize();
  for (INT_PTR k = 0; k < count; ++k)
  {
    if (k > 0)
      text += ",";
    text.AppendFormat("%.2f,%.2f", a[k], b[k]);
  }
  return text;
}

// InitData is the one place where the plain members get their values; a new member has to be added
// there or it starts undefined.
CStepData_DAVOR::CStepData_DAVOR()
{
  InitData();
}

CStepData_DAVOR::~CStepData_DAVOR() = default;

void CStepData_DAVOR::InitData()
{
  m_nFlag = 0;
  // -1 marks a number not yet set, here and for the profile change, void, support and slip numbers
  // below, because 0 can be a real value there: WriteData writes a void or support number of 0.
  m_nStep = -1;
  m_strTitle.Empty();
  m_nOutput = 0;
  m_nBottom = 0;
  m_nTheory = 0;
  m_dTheory1 = 1.0;
  m_dTheory2 = 0;
  m_dTheory3 = 0;
  for (auto& values : m_dPeck)
    for (double& value : values)
      value = 0;
  m_arrEarthDepth.RemoveAll();
  m_arrEarthPressure.RemoveAll();
  m_dSlope1 = m_dSlope2 = 0;
  m_nProfileChange1 = m_nProfileChange2 = m_nProfileChange3 = -1;
  m_dGWL1 = m_dGWL2 = m_dGWL3 = 0;
  m_arrWaterDepth.RemoveAll();
  m_arrWaterPressure.RemoveAll();
  m_dSurcharge1 = m_dSurcharge2 = 0;
  m_dLoad1 = m_dLoad2 = 0;
  m_arrLoadPos1.RemoveAll();
  m_arrLoadPos2.RemoveAll();
  m_arrLoadValue1.RemoveAll();
  m_arrLoadValue2.RemoveAll();
  m_arrPressureDepth.RemoveAll();
  m_arrPressure.RemoveAll();
  m_dMinActive = 0;
  m_dExcavation = 0;
  m_dArching1 = m_dArching2 = 0;
  m_nVoid = -1;
  m_dFill1 = 0;
  m_nFill1 = 0;
  m_dFill2 = 0;
  m_nFill2 = 0;
  // WriteData tests the support number, not the kind, to tell whether an entry is used, so
  // clearing an entry must put the number back to -1.
  for (int i = 0; i < SUPPORT_ENTRIES; ++i)
  {
    m_nConstructKind[i] = -1;
    m_nConstructNumber[i] = -1;
    m_nRemoveKind[i] = -1;
    m_nRemoveNumber[i] = -1;
  }
  m_dGap = 0;
  // With these defaults a new stage writes no EGAP or ITERATION line.
  m_dEGap = kDefaultEGap;
  m_nIteration = kDefaultIteration;
  m_dIterationTol = kDefaultIterationTol;
  m_bDepthCheck = FALSE;
  m_bGroundSettlement = FALSE;
  m_dSettlementWidth = 0;
  m_nSlip = -1;
  m_dSlip = 0;
}

void CStepData_DAVOR::SetFlag(DavorCard card, BOOL bOn)
{
  // The enum value is the bit position: Excavation is 12, so its bit is 4096. Setting adds that
  // bit and clearing masks it out, with the other cards unchanged. Renumbering the enum would
  // change the meaning of flag values already stored.
  const LONG bit = static_cast<LONG>(1) << static_cast<int>(card);
  m_nFlag = bOn ? (m_nFlag | bit) : (m_nFlag & ~bit);
}

BOOL CStepData_DAVOR::IsFlag(DavorCard card) const
{
  // Shifts the card's bit to the lowest place and tests it, so the answer is exactly TRUE or
  // FALSE.
  return (m_nFlag >> static_cast<int>(card)) & 1 ? TRUE : FALSE;
}

CString CStepData_DAVOR::GetStringBottom() const
{
  switch (m_nBottom)
  {
  case 0:
    return "free";
  case 1:
    return "hinge";
  case 2:
    return "fix";
  default:
    return CString();
  }
}

CString CStepData_DAVOR::GetStringConstruction(LONG i) const
{
  // The index is tested before the array is read, so a bad index gives an empty string instead of
  // an access outside the ten entries.
  return i >= 0 && i < SUPPORT_ENTRIES ? SupportWord(m_nConstructKind[i]) : CString();
}

CString CStepData_DAVOR::GetStringRemove(LONG i) const
{
  return i >= 0 && i < SUPPORT_ENTRIES ? SupportWord(m_nRemoveKind[i]) : CString();
}

// Lines appear in a fixed order under different conditions. Most cards depend on their bit in
// m_nFlag; others depend on a value that differs from its default, such as a gap other than 0, or
// on their own BOOL. Filling in the values of a flagged card without calling SetFlag therefore
// writes nothing.
void CStepData_DAVOR::WriteData(CStdioFile* pFile, int bFirst) const
{
  WriteDeckFormat(pFile, "STEP   %2d   %s\n", m_nStep, m_strTitle);
  if (bFirst)
  {
    WriteDeckFormat(pFile, "%sOUTPUT  %d\n", kIndent, m_nOutput);
    WriteDeckFormat(pFile, "%sBOTTOM  %s\n", kIndent, GetStringBottom());
    WriteDeckFormat(pFile, "%s%s  %.2f  %.2f  %.2f\n", kIndent, m_nTheory ? "COULOMB" : "RANKINE", m_dTheory1,
                    m_dTheory2, m_dTheory3);
  }
  if (IsFlag(DavorCard::Peck))
    WritePeck(pFile, "PECK", m_dPeck, 0);
  if (IsFlag(DavorCard::Peck1))
    WritePeck(pFile, "PECK1", m_dPeck, 1);
  if (IsFlag(DavorCard::Peck2))
    WritePeck(pFile, "PECK2", m_dPeck, 2);
  // The flag alone decides here. If either list is empty, the line holds the keyword without
  // pairs.
  if (IsFlag(DavorCard::EarthPressure))
    WriteDeckFormat(pFile, "%sEARTH PRESSURE  %s\n", kIndent,
                    GetStringPairList(m_arrEarthDepth, m_arrEarthPressure));
  if (IsFlag(DavorCard::Slope))
    WriteDeckFormat(pFile, "%sSLOPE  %.2f  %.2f\n", kIndent, m_dSlope1, m_dSlope2);
  // The flag is not enough for this card: all three numbers must be set as well, so a stage still
  // holding a -1 writes no line.
  if (IsFlag(DavorCard::ProfileChange) && m_nProfileChange1 >= 0 && m_nProfileChange2 >= 0 &&
      m_nProfileChange3 >= 0)
    WriteDeckFormat(pFile, "%sPROFILE CHANGE  %d  %d  %d\n", kIndent, m_nProfileChange1, m_nProfileChange2,
                    m_nProfileChange3);
  if (IsFlag(DavorCard::Gwl))
    WriteDeckFormat(pFile, "%sGWL  %.2f  %.2f  %.2f\n", kIndent, m_dGWL1, m_dGWL2, m_dGWL3);
  if (IsFlag(DavorCard::WaterPressure))
    WriteDeckFormat(pFile, "%sWATER PRESSURE  %s\n", kIndent,
                    GetStringPairList(m_arrWaterDepth, m_arrWaterPressure));
  if (IsFlag(DavorCard::Surcharge))
    WriteDeckFormat(pFile, "%sSURCHARGE  %.2f  %.2f\n", kIndent, m_dSurcharge1, m_dSurcharge2);
  // Both loads use the same keyword, and nothing in the line tells them apart but their order.
  // With only Load2 flagged, its line is the first LOAD of the stage.
  if (IsFlag(DavorCard::Load1))
    WriteDeckFormat(pFile, "%sLOAD  %.2f  %s\n", kIndent, m_dLoad1,
                    GetStringPairList(m_arrLoadPos1, m_arrLoadValue1));
  if (IsFlag(DavorCard::Load2))
    WriteDeckFormat(pFile, "%sLOAD  %.2f  %s\n", kIndent, m_dLoad2,
                    GetStringPairList(m_arrLoadPos2, m_arrLoadValue2));
  if (IsFlag(DavorCard::Pressure))
    WriteDeckFormat(pFile, "%sPRESSURE  %s\n", kIndent, GetStringPairList(m_arrPressureDepth, m_arrPressure));
  // This value has no flag; 0 means that the line is left out.
  if (m_dMinActive != 0)
    WriteDeckFormat(pFile, "%sMINIMUM - ACTIVE  %.2f\n", kIndent, m_dMinActive);
  if (IsFlag(DavorCard::Excavation))
    WriteDeckFormat(pFile, "%sEXCAVATION  %.3f\n", kIndent, m_dExcavation);
  if (IsFlag(DavorCard::Arching))
    WriteDeckFormat(pFile, "%sARCHING  %.2f  %.2f\n", kIndent, m_dArching1, m_dArching2);
  if (m_nVoid >= 0)
    WriteDeckFormat(pFile, "%sVOID  %d\n", kIndent, m_nVoid);
  if (IsFlag(DavorCard::Fill))
    WriteDeckFormat(pFile, "%sFILL  %.2f  %d  %.2f  %d\n", kIndent, m_dFill1, m_nFill1, m_dFill2, m_nFill2);
  // The ten entries are checked one by one, so unused ones may lie between used ones. Each used
  // entry gets a line of its own.
  if (IsFlag(DavorCard::Construction))
  {
    for (LONG i = 0; i < SUPPORT_ENTRIES; ++i)
      if (m_nConstructNumber[i] >= 0)
        WriteDeckFormat(pFile, "%sCONSTRUCTION  %s  %d\n", kIndent, GetStringConstruction(i),
                        m_nConstructNumber[i]);
  }
  if (m_dGap != 0)
    WriteDeckFormat(pFile, "%sGAP  %.3f\n", kIndent, m_dGap);
  // An exact comparison of doubles works because an untouched stage holds the very constant it is
  // compared with.
  if (m_dEGap != kDefaultEGap)
    WriteDeckFormat(pFile, "%sEGAP  %.2f\n", kIndent, m_dEGap);
  if (IsFlag(DavorCard::Remove))
  {
    for (LONG i = 0; i < SUPPORT_ENTRIES; ++i)
      if (m_nRemoveNumber[i] >= 0)
        WriteDeckFormat(pFile, "%sREMOVE  %s  %d\n", kIndent, GetStringRemove(i), m_nRemoveNumber[i]);
  }
  // The two settings stand by position on one line, so a change in either writes both: 20
  // iterations with the default tolerance gives "ITERATION  20  0.01".
  if (m_nIteration != kDefaultIteration || m_dIterationTol != kDefaultIterationTol)
    WriteDeckFormat(pFile, "%sITERATION  %d  %.2f\n", kIndent, m_nIteration, m_dIterationTol);
  // ReadOutputDAVOR later compares this setting with what the listing shows for the stage and
  // notes a difference.
  if (m_bDepthCheck)
    WriteDeckFormat(pFile, "%sDEPTH  CHECK\n", kIndent);
  if (m_bGroundSettlement)
    WriteDeckFormat(pFile, "%sGROUND SETTLEMENT  %.2f\n", kIndent, m_dSettlementWidth);
  if (IsFlag(DavorCard::Slip))
    WriteDeckFormat(pFile, "%sSLIP  %d  %.2f\n", kIndent, m_nSlip, m_dSlip);
}
