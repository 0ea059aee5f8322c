// CKsarOutBMObj::MakeBMWale: wale installation per layer in metres and the wale steel in H-beam
// pieces, wale joints by the joint interval, and the wale brackets by the current bracket entry.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"
#include "Site/HBeamPieces.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallGround.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Sections/DBMatBeam.h"

#include "Solvers/Tolerance.h"
#include "Text/Rounding.h"

namespace
{

// Applies to the installation records in AddWale; joints and brackets use the finer margin below.
constexpr double kLengthTolerance = 0.1; // m
// Margin for comparing a wale with its joint interval and for the bracket length and spacing.
constexpr double kQuantityTolerance = 0.00001;
// Interval used while the option m_bWaleJoint is off.
constexpr double kDefaultJointInterval = 10.0; // m

// The wale qualifies for the installation and joint records: in use with a layer count, both beam
// ends and a section; L is then the 3-D distance between the beam ends.
bool Qualifies(const CKsarWale& wale, double& L)
{
  CVector s;
  CVector e;
  // L is written only when all tests pass, so callers must not use it after a false result.
  if (!wale.IsbUse() || wale.GetBeamCount() == 0 || !wale.GetBeamPosStt(s) || !wale.GetBeamPosEnd(e) ||
      !wale.GetDBMatBeam())
    return false;
  L = (e - s).GetLength();
  return true;
}

// Gives an empty label when the wale's wall is not found; the wale is still taken off.
CString WallLabel(const CKsarObj& site, const CKsarWale& wale)
{
  const CKsarRetainingWall* pWall = site.GetRetainingWall(wale.GetKeyRWall());
  return pWall ? GetSoilNameBM(*pWall) : CString();
}

} // namespace

// Keeps the wale items in a fixed order: installation, interval joints, corner joints, brackets.
void CKsarOutBMObj::MakeBMWale()
{
  AddWale();
  AddWaleJoint();
  AddWaleCornerJoint();
  AddBracket();
}

// Gives each wale two kinds of record under code 19: its length in metres for each layer, and its
// steel in H-beam pieces.
void CKsarOutBMObj::AddWale()
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  CBMDataTempList& list = m_arrBMData[kGeneral];
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_pTempObj->m_mapSppStep))
  {
    for (const CKsarWale& wale : SmartItems<const CKsarWale>(step.m_mapWale))
    {
      double L = 0.0;
      if (!Qualifies(wale, L) || !CompareValue(L, 0.0, ">", kLengthTolerance))
        continue;
      // Rounded once, so the metre records and the split into pieces work from the same length.
      L = RoundHalfUp(L, 3);
      const CString strSection = bm::GetSectionText(*wale.GetDBMatBeam());
      // Every layer is installed and removed, the second one of a double wale too.
      CBMDataTemp r = bm::NewRecord(19);
      r.m_strSize[0] = strSection;
      r.m_strSize[2] = bm::LevelText(step);
      r.m_strPartName = WallLabel(*m_pTempObj, wale);
      r.m_nLevelTotal = static_cast<int>(GetLevelTotal(19));
      r.m_nLevelMerge = 2;
      r.m_nUnitCode = 5;
      r.m_strUnit = "m";
      r.m_strMemberKey = wale.GetKey();
      // A 12 m wale with two layers adds 12 m twice. The pieces below are handled differently:
      // they are added once, with a flag for two layers.
      for (int i = 0; i < wale.GetBeamCount(); ++i)
        bm::AddMeasured(list, r, bm::LengthText(L), L);

      const bool bDoubled = wale.GetBeamCount() == 2;
      // Splits the length of one layer; the second layer of a double wale is covered by bDoubled.
      const CHBeamPieces pieces = SplitHBeamPieces(L, options);
      CBMDataTemp p = bm::NewRecord(19);
      p.m_nIdxSmallClass = static_cast<int>(pieces.nClass);
      p.m_strSize[0] = options.GetTypeMaxLenHBeam(pieces.nClass);
      p.m_strSection = strSection;
      p.m_nLevelTotal = 2;
      p.m_nUnitCode = 3;
      p.m_strUnit = "본";
      p.m_strMemberKey = wale.GetKey();
      bm::AddCounted(list, p, pieces.nCount, bDoubled);
      if (HasRemainder(pieces))
      {
        // The remainder is a single piece per layer, under the class of its own length, so class
        // and size text are replaced before it is added.
        const LONG nClass = options.GetTypeMaxLenHBeam(pieces.dRemainder);
        p.m_nIdxSmallClass = static_cast<int>(nClass);
        p.m_strSize[0] = options.GetTypeMaxLenHBeam(nClass);
        bm::AddCounted(list, p, 1, bDoubled);
      }
    }
  }
}

// Joints are counted per layer from the unrounded length. Unlike AddWale, it has no minimum
// length; the comparison with the interval takes that place.
void CKsarOutBMObj::AddWaleJoint()
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  const double J = options.m_bWaleJoint ? options.m_dWaleJointLen : kDefaultJointInterval;
  CBMDataTempList& list = m_arrBMData[kGeneral];
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_pTempObj->m_mapSppStep))
  {
    for (const CKsarWale& wale : SmartItems<const CKsarWale>(step.m_mapWale))
    {
      double L = 0.0;
      if (!Qualifies(wale, L))
        continue;
      // Tested inside the loop so that the note names each wale left without joints, and before
      // the interval is used as a divisor.
      if (!(J > 0.0))
      {
        AddNote(bm::LevelText(step) + " " + wale.GetKey(),
                "띠장 이음 간격이 0 이하여서 띠장 이음을 산출하지 않았습니다.");
        continue;
      }
      // A wale no longer than one interval needs no joint, so a 10 m wale at the default interval
      // gives no record.
      if (!CompareValue(L, J, ">", kQuantityTolerance))
        continue;
      // The count divides by the interval the texts show.
      const double q = L / J;
      if (!(q > 0.0))
        continue;
      // Cut down to one decimal and then to a whole number, so a part interval adds no joint: 32.5
      // m at 10 m gives 3.25, then 3.2, then 3.
      const int nJoints = TruncToInt(RoundDown(q, 1));
      CBMDataTemp r = bm::NewRecord(20);
      r.m_strSize[0] = bm::GetSectionText(*wale.GetDBMatBeam());
      r.m_strSize[2] = bm::LevelText(step);
      r.m_strPartName = WallLabel(*m_pTempObj, wale);
      r.m_nLevelTotal = 2;
      r.m_nLevelMerge = 2;
      r.m_nUnitCode = 3;
      r.m_strUnit = "개소";
      r.m_strRemark.Format("L = %.3fm 마다 1개소", J);
      r.m_nResultType = 2;
      r.m_strMemberKey = wale.GetKey();
      CString f;
      f.Format("%.3f / %.3f", L, J);
      // Each layer has joints of its own, so the same count is added once per layer: 3 joints in a
      // double wale make 6.
      for (int i = 0; i < wale.GetBeamCount(); ++i)
        bm::AddMeasured(list, r, f, nJoints);
    }
  }
}

// Counts brackets by dividing the wale length by the spacing of the selected catalogue entry. The
// conditions are looser than in Qualifies: the wale must be in use and have a length, but needs no
// beam ends or section.
void CKsarOutBMObj::AddBracket()
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  const CKsarDBDefault* pDefault = GetDBDefaultOfTemp(m_pTempObj);
  // Without a bracket entry to select from, the method ends with no records and no note.
  if (!pDefault || pDefault->GetBogeoliSize() < 1)
    return;
  const CKsarDBBogeoli* pEntry = pDefault->GetBogeoli(pDefault->m_nSelBogeoli);
  if (!pEntry)
    return;
  // Used as the distance between two brackets: the length is divided by it, not multiplied.
  const double a = pEntry->m_dPerMetre;
  CString strSizeText;
  // A material other than 0 is named after its beam, or left empty if it has none. Material 0 is
  // shown by bar diameter without decimals, so 22.0 reads "D22".
  if (pEntry->m_nMaterial != 0)
    strSizeText = pEntry->m_pBeam ? pEntry->m_pBeam->m_strName : CString();
  else
    strSizeText.Format("D%0.f", pEntry->m_dRebarDia);
  CBMDataTempList& list = m_arrBMData[kGeneral];
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_pTempObj->m_mapSppStep))
  {
    for (const CKsarWale& wale : SmartItems<const CKsarWale>(step.m_mapWale))
    {
      if (!wale.IsbUse())
        continue;
      double L = wale.GetLength();
      if (!CompareValue(L, 0.0, ">", kQuantityTolerance))
        continue;
      // Tested for each wale so that every one left without brackets is named in the notes; the
      // division below relies on it.
      if (!CompareValue(a, 0.0, ">", kQuantityTolerance))
      {
        AddNote(bm::LevelText(step) + " " + wale.GetKey(),
                "브라켓 설치 간격이 0이어서 브라켓을 산출하지 않았습니다.");
        continue;
      }
      L = RoundHalfUp(L, 3);
      // Rounded to the nearest whole number, unlike the joints, which are cut down. At a spacing
      // of 1.5 m, 12.4 m gives 8.27 and so 8 brackets, and 12.8 m gives 8.53 and so 9. The number
      // of layers does not change the count.
      const int nCount = TruncToInt(RoundHalfUp(L / a, 0));
      CBMDataTemp r = bm::NewRecord(22);
      r.m_strSize[0] = strSizeText;
      r.m_strSize[2] = bm::LevelText(step);
      r.m_strPartName = WallLabel(*m_pTempObj, wale);
      r.m_nLevelTotal = 2;
      r.m_nLevelMerge = 2;
      r.m_nUnitCode = 3;
      r.m_strUnit = "개소";
      r.m_strMemberKey = wale.GetKey();
      CString f;
      f.Format("%.3f / %.3f", L, a);
      bm::AddMeasured(list, r, f, nCount);
    }
  }
}
