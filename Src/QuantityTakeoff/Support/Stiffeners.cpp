// CKsarOutBMObj::MakeBMHStiffner and MakeBMVStiffner: strut stiffeners in metres and, for
// horizontal H sections, in H-beam pieces.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"
#include "Site/HBeamPieces.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"

#include "Records/Strut/KsarDBStiffener.h"
#include "Sections/DBMatBeam.h"

#include "Solvers/Tolerance.h"
#include "Text/Rounding.h"

#include <optional>

namespace
{

// Margin passed to CompareValue for both stiffener kinds, so a stiffener whose rounded length does
// not clear zero by it leaves no record.
constexpr double kLengthTolerance = 0.1; // m
const char* const kLargeSize = "대형";
const char* const kSmallSize = "소형";

// Section types 2 and 3 are the ones the small-size rule in MakeBMHStiffner treats as angles.
bool IsAngle(const CDBMatBeam& beam)
{
  return beam.m_nType == 2 || beam.m_nType == 3;
}

// GetStep counts from zero and the text from one: step 0 with size "소형" reads "1단, 소형".
CString LevelSizeText(const CKsarSppStep& step, const CString& strSize)
{
  CString s;
  s.Format("%d단, %s", step.GetStep() + 1, strSize.GetString());
  return s;
}

} // namespace

// Each horizontal stiffener gives one record in metres. If its section type is 0, it also gives
// records in pieces under the same code 44.
void CKsarOutBMObj::MakeBMHStiffner()
{
  if (!m_pTempObj)
    return;
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  CBMDataTempList& list = m_arrBMData[kGeneral];
  // Declared outside both loops, so a section found on one level can still serve a stiffener on
  // the next.
  std::optional<CDBMatBeam> lastSection;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_pTempObj->m_mapSppStep))
  {
    for (const CKsarHStiffner& stiffener : SmartItems<const CKsarHStiffner>(step.m_mapHStiffner))
    {
      const CDBMatBeam* pOwn = stiffener.GetDBMatBeam();
      if (!pOwn)
        continue;
      // A working copy, because the section may be replaced below and the stiffener's own one must
      // stay as it is.
      CDBMatBeam section = *pOwn;
      // The product is zero as soon as either dimension is zero, so one test covers both.
      if (section.m_dH * section.m_dB == 0.0)
      {
        // A section without size is taken with the last stiffener's section.
        if (!lastSection)
        {
          AddNote(LevelSizeText(step, stiffener.GetKey()),
                  "수평보강재의 단면 치수가 0이고 앞선 보강재가 없어 수량을 산출하지 않았습니다.");
          continue;
        }
        section = *lastSection;
      }
      const CKsarDBStiffener* pType = stiffener.GetDBStiffner();
      if (!pType)
        continue;
      // Rounding comes before the test and the record, so the length text and the measured value
      // start from the same number.
      const double L = RoundHalfUp(step.GetLenHStiffner(stiffener.GetKey()), 3);
      if (!CompareValue(L, 0.0, ">", kLengthTolerance))
        continue;
      // An angle section is a small stiffener; the shared catalogue type keeps its own name.
      CString strSize = pType->m_strName;
      // With section type 2, a type named "대형" is shown as "소형", and so is one whose m_nHorSize is
      // 1 whatever its name. With section type 0 the name stays unchanged.
      if (IsAngle(section) && (strSize == kLargeSize || pType->m_nHorSize == 1))
        strSize = kSmallSize;
      CBMDataTemp r = bm::NewRecord(44);
      r.m_strSize[0] = section.m_strName;
      r.m_strSize[2] = LevelSizeText(step, strSize);
      r.m_nLevelMerge = 2;
      r.m_nLevelTotal = static_cast<int>(GetLevelTotal(44));
      r.m_strUnit = "m";
      r.m_nUnitCode = 5;
      r.m_strMemberKey = stiffener.GetKey();
      bm::AddMeasured(list, r, bm::LengthText(L), L);
      // Set only once a record has been added, so a stiffener skipped for its type or length never
      // lends its section. A borrowed section is stored again, which lets several sizeless
      // stiffeners in a row use the same one.
      lastSection = section;

      if (section.m_nType != 0)
        continue;
      const CHBeamPieces pieces = SplitHBeamPieces(L, options);
      CBMDataTemp p = bm::NewRecord(44);
      p.m_nIdxSmallClass = static_cast<int>(pieces.nClass);
      p.m_strSize[0] = options.GetTypeMaxLenHBeam(pieces.nClass);
      p.m_strSection = section.m_strName;
      p.m_nLevelTotal = static_cast<int>(GetLevelTotal(44));
      p.m_strUnit = "본";
      p.m_nUnitCode = 3;
      p.m_strMemberKey = stiffener.GetKey();
      bm::AddCounted(list, p, pieces.nCount);
      if (HasRemainder(pieces))
      {
        // The remainder is classed by its own length, which can differ from the class of the full
        // pieces, so class and size text are both set again before it is added as one piece.
        const LONG nClass = options.GetTypeMaxLenHBeam(pieces.dRemainder);
        p.m_nIdxSmallClass = static_cast<int>(nClass);
        p.m_strSize[0] = options.GetTypeMaxLenHBeam(nClass);
        bm::AddCounted(list, p, 1);
      }
    }
  }
}

// Vertical stiffeners are recorded in metres only, whatever their section type. There is no
// fallback section here: one without a section or type is passed over without a note.
void CKsarOutBMObj::MakeBMVStiffner()
{
  if (!m_pTempObj)
    return;
  CBMDataTempList& list = m_arrBMData[kGeneral];
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_pTempObj->m_mapSppStep))
  {
    for (const CKsarVStiffner& stiffener : SmartItems<const CKsarVStiffner>(step.m_mapVStiffner))
    {
      const double L = RoundHalfUp(step.GetLenVStiffner(stiffener.GetKey()), 3);
      const CDBMatBeam* pSection = stiffener.GetDBMatBeam();
      const CKsarDBStiffener* pType = stiffener.GetDBStiffner();
      if (!CompareValue(L, 0.0, ">", kLengthTolerance) || !pSection || !pType)
        continue;
      CBMDataTemp r = bm::NewRecord(45);
      r.m_strSize[0] = pSection->m_strName;
      r.m_strSize[2] = LevelSizeText(step, pType->m_strName);
      r.m_nLevelMerge = 2;
      r.m_nLevelTotal = 2;
      r.m_strUnit = "m";
      r.m_nUnitCode = 5;
      r.m_strMemberKey = stiffener.GetKey();
      bm::AddMeasured(list, r, bm::LengthText(L), L);
    }
  }
}
