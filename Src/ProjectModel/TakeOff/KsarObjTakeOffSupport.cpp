// Take-off builders of the support levels and middle piles: struts and their corner braces, wales,
// horizontal and vertical stiffeners, horizontal bracing and middle piles.
#include "Site/KsarObj.h"

#include "TakeOff/TakeOffRecord.h"

#include "Support/Geometry/MemberEnds.h"

#include "Site/TempJewon.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"

#include "Values/Vector.h"

#include <utility>

namespace
{

// Pieces shorter than this (m, not greater) are not listed by the builders that test it.
constexpr double kMinPieceLength = 0.1;

} // namespace

// Adds one record for each strut in use that has both ends, a catalogue type and a beam section.
// Like the other builders here it only appends: RunTakeOffSteps empties the list first and sorts
// it last, so running a builder twice without that clearing lists its members twice.
void CKsarObj::MakeJewonList_Strut(int bReset)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  ForEachTakeOffMember<CKsarSppStep>(m_mapSppStep, [&](const CString& strStep, CKsarSppStep& step) {
    ForEachTakeOffMember<CKsarStrut>(step.m_mapStrut, [&](const CString& strKey, CKsarStrut& strut) {
      CVector vStt, vEnd;
      if (!strut.GetUse() || !ksar::support::GetBeamEnds(&strut, vStt, vEnd))
        return;
      const double dLength = (vEnd - vStt).GetLength();
      // Without a catalogue the type stays null and the test below skips every strut.
      const CKsarDBStrut* pType = pDB ? pDB->GetStrut(strut.GetIdxDB()) : nullptr;
      const CDBMatBeam* pBeam = strut.GetDBMatBeam();
      // Written as a negated "greater than" so that a length that is not a number is dropped too.
      // The raw length is tested, before TakeOffLength.
      if (!(dLength > kMinPieceLength) || !pType || !pBeam)
        return;
      auto pRec = NewTakeOffRecord(TakeOffKind::Strut, step.GetStep(), strStep, strKey);
      double dRate = m_dExtraRate1;
      // Beam type 1 is a pipe. Its sizes come from the catalogue type and not from the strut's
      // beam, so the fields that SetTakeOffSection fills for a rolled section are set by hand. The
      // count is 1 whatever IsSingleStrut says, and extra rate 6 replaces rate 1.
      if (strut.GetBeamType() == 1)
      {
        const CDBMatOBeam& pipe = *pType->m_pPipe;
        pRec->m_nSectionType = kTakeOffSectionHighPipe;
        pRec->m_dDiameter = pipe.m_dDia;
        pRec->m_dJewonT1 = pipe.m_dThick;
        pRec->m_strJewon = pipe.m_strName;
        pRec->m_dCount = 1;
        pRec->m_dUnitWeight = TakeOffUnitWeight(pipe.m_dWeight, true);
        dRate = m_dExtraRate6;
      }
      else
      {
        SetTakeOffSection(*pRec, *pBeam);
        // A strut that is not single is one record with count 2, not two records.
        pRec->m_dCount = strut.IsSingleStrut() ? 1 : 2;
        pRec->m_dUnitWeight = TakeOffUnitWeight(pBeam->m_dWeight, true);
      }
      pRec->m_dLength = TakeOffLength(dLength);
      // The call gets only the record and the rate, so length, count and unit weight must be in
      // the record before it.
      SetTakeOffWeights(*pRec, dRate);
      pRec->m_dLengthBurying = TakeOffBurying(strut, bReset);
      // The move hands the record over, so pRec must not be used after this call. ClearTakeOff
      // later deletes the records of the main list.
      AppendTakeOff(m_arrJewon, std::move(pRec));
    });
  });
}

// Adds up to four records per strut, all with the same two keys; only m_nPieceIndex tells them
// apart.
void CKsarObj::MakeJewonList_Strut_Bracket(int /*bReset*/)
{
  // Piece k runs from knee-brace point k at the strut's start to point k + 4 at its end side.
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  ForEachTakeOffMember<CKsarSppStep>(m_mapSppStep, [&](const CString& strStep, CKsarSppStep& step) {
    ForEachTakeOffMember<CKsarStrut>(step.m_mapStrut, [&](const CString& strKey, CKsarStrut& strut) {
      CVector vStt, vEnd;
      // The ends serve only as a test that the strut has them; the piece lengths come from the
      // bracket points.
      if (!strut.GetUse() || !ksar::support::GetBeamEnds(&strut, vStt, vEnd))
        return;
      const CKsarDBStrut* pType = pDB ? pDB->GetStrut(strut.GetIdxDB()) : nullptr;
      // A pipe strut's braces are still cut from the type's rolled section.
      const CDBMatBeam* pBeam = pType ? pType->GetBeam(0) : nullptr;
      // Only types with m_bHwata set have braces listed. The strut's own length and beam are not
      // tested, so braces can be listed for a strut that MakeJewonList_Strut leaves out.
      if (!pType || !pBeam || !pType->m_bHwata)
        return;
      for (int k = 0; k < 4; ++k)
      {
        const double dLength = (strut.GetPositionBracket(k + 4) - strut.GetPositionBracket(k)).GetLength();
        // A short piece drops only itself and the others keep their index: if piece 1 is too
        // short, the names end in 1, 3 and 4.
        if (!(dLength > kMinPieceLength))
          continue;
        auto pRec = NewTakeOffRecord(TakeOffKind::StrutBracket, step.GetStep(), strStep, strKey);
        SetTakeOffSection(*pRec, *pBeam);
        pRec->m_nPieceIndex = k;
        pRec->m_dLength = TakeOffLength(dLength);
        pRec->m_dCount = 1;
        pRec->m_dUnitWeight = TakeOffUnitWeight(pBeam->m_dWeight, true);
        SetTakeOffWeights(*pRec, m_dExtraRate1);
        // The braces carry the strut's stored value and ignore the reset flag. MakeJewonListAll
        // runs MakeJewonList_Strut, which passes that flag on for the same struts, before this
        // builder.
        pRec->m_dLengthBurying = strut.GetTakeOffValue();
        AppendTakeOff(m_arrJewon, std::move(pRec));
      }
    });
  });
}

void CKsarObj::MakeJewonList_Wale(int bReset)
{
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  ForEachTakeOffMember<CKsarSppStep>(m_mapSppStep, [&](const CString& strStep, CKsarSppStep& step) {
    ForEachTakeOffMember<CKsarWale>(step.m_mapWale, [&](const CString& strKey, CKsarWale& wale) {
      if (!wale.IsbUse() || wale.GetBeamCount() <= 0)
        return;
      // A reference, not a copy: the assignment below changes the section the wale itself points
      // to, so the new values outlast this run. It happens before the end and length tests, so
      // wales that are then left out are refreshed as well.
      CDBMatBeam& section = *wale.GetDBMatBeam();
      // The record uses the current database values of the wale's section; a name the database
      // does not know (or no database) keeps the section the wale has.
      if (pDB && !section.m_strName.IsEmpty())
      {
        const CDBMatBeam* pFound = pDB->SetCalcData(0, section.m_strName);
        // One positive size is enough to accept the row; a row with neither height nor width must
        // not overwrite the wale's section.
        if (pFound && (pFound->m_dH > 0 || pFound->m_dB > 0))
          section = *pFound;
      }
      CVector vStt, vEnd;
      if (!ksar::support::GetBeamEnds(&wale, vStt, vEnd))
        return;
      // The length is the wale's own GetLength(), not the distance between the ends, which only
      // have to exist.
      const double dLength = wale.GetLength();
      if (!(dLength > kMinPieceLength))
        return;
      auto pRec = NewTakeOffRecord(TakeOffKind::Wale, step.GetStep(), strStep, strKey);
      SetTakeOffSection(*pRec, section);
      pRec->m_dLength = TakeOffLength(dLength);
      // All beams of the wale share one record; the test at the top keeps this count above zero.
      pRec->m_dCount = wale.GetBeamCount();
      pRec->m_dUnitWeight = TakeOffUnitWeight(section.m_dWeight, true);
      SetTakeOffWeights(*pRec, m_dExtraRate1);
      pRec->m_dLengthBurying = TakeOffBurying(wale, bReset);
      AppendTakeOff(m_arrJewon, std::move(pRec));
    });
  });
}

// Neither the use flag nor the 0.1 m limit is tested here, unlike in MakeJewonList_VStiffner, so
// short and unused stiffeners are listed too.
void CKsarObj::MakeJewonList_HStiffner(int bReset)
{
  ForEachTakeOffMember<CKsarSppStep>(
      m_mapSppStep,
      [&](const CString& strStep, CKsarSppStep& step)
      {
        ForEachTakeOffMember<CKsarHStiffner>(
            step.m_mapHStiffner,
            [&](const CString& strKey, CKsarHStiffner& stiff)
            {
              // The stiffener's own type and section, as its quantity records read them (the middle-pile
              // stiffener list would give another member's section).
              CVector vStt, vEnd;
              if (!stiff.GetDBStiffner() || !ksar::support::GetBeamEnds(&stiff, vStt, vEnd))
                return;
              const CDBMatBeam* pBeam = stiff.GetDBMatBeam();
              if (!pBeam)
                return;
              auto pRec = NewTakeOffRecord(TakeOffKind::HStiffner, step.GetStep(), strStep, strKey);
              SetTakeOffSection(*pRec, *pBeam);
              // For section types 2 and 3 the second thickness repeats the first. This has to
              // follow SetTakeOffSection, which fills the record's section.
              if (pBeam->m_nType == 2 || pBeam->m_nType == 3)
                pRec->m_dJewonT2 = pRec->m_dJewonT1;
              pRec->m_dLength = TakeOffLength((vEnd - vStt).GetLength());
              pRec->m_dCount = 1;
              pRec->m_dUnitWeight = TakeOffUnitWeight(pBeam->m_dWeight, true);
              // Section type 0 takes extra rate 1, all other types rate 3.
              SetTakeOffWeights(*pRec, pBeam->m_nType == 0 ? m_dExtraRate1 : m_dExtraRate3);
              pRec->m_dLengthBurying = TakeOffBurying(stiff, bReset);
              AppendTakeOff(m_arrJewon, std::move(pRec));
            });
      });
}

void CKsarObj::MakeJewonList_VStiffner(int bReset)
{
  ForEachTakeOffMember<CKsarSppStep>(m_mapSppStep, [&](const CString& strStep, CKsarSppStep& step) {
    ForEachTakeOffMember<CKsarVStiffner>(step.m_mapVStiffner, [&](const CString& strKey, CKsarVStiffner& stiff) {
      CVector vStt, vEnd;
      // A stiffener needs both ends, a catalogue type and its use flag; its section and length are
      // tested next.
      if (!ksar::support::GetBeamEnds(&stiff, vStt, vEnd) || !stiff.GetDBStiffner() || !stiff.GetUse())
        return;
      const CDBMatBeam* pBeam = stiff.GetDBMatBeam();
      const double dLength = (vEnd - vStt).GetLength();
      if (!pBeam || !(dLength > kMinPieceLength))
        return;
      auto pRec = NewTakeOffRecord(TakeOffKind::VStiffner, step.GetStep(), strStep, strKey);
      SetTakeOffSection(*pRec, *pBeam);
      if (pBeam->m_nType == 2 || pBeam->m_nType == 3)
        pRec->m_dJewonT2 = pRec->m_dJewonT1;
      pRec->m_dLength = TakeOffLength(dLength);
      pRec->m_dCount = 1;
      // The flag is false here, where the horizontal stiffeners pass true to round the unit weight
      // down. The two builders can therefore give different unit weights for one section.
      pRec->m_dUnitWeight = TakeOffUnitWeight(pBeam->m_dWeight, false);
      SetTakeOffWeights(*pRec, pBeam->m_nType == 0 ? m_dExtraRate1 : m_dExtraRate3);
      pRec->m_dLengthBurying = TakeOffBurying(stiff, bReset);
      AppendTakeOff(m_arrJewon, std::move(pRec));
    });
  });
}

void CKsarObj::MakeJewonList_HBracing(int bReset)
{
  // The bracing's type is its side selector: it picks which of its two buried lengths the record
  // carries, and the write-back reads it from the record's one extra value.
  ForEachTakeOffMember<CKsarSppStep>(
      m_mapSppStep,
      [&](const CString& strStep, CKsarSppStep& step)
      {
        ForEachTakeOffMember<CKsarStrutBracing>(
            step.m_mapHBracing,
            [&](const CString& strKey, CKsarStrutBracing& bracing)
            {
              const CDBMatBeam* pBeam = bracing.GetDBMatBeam();
              if (!bracing.GetUse() || !pBeam)
                return;
              // The level works out the length from the bracing's key. Here the 0.1 m test sees
              // the value after TakeOffLength, while the strut builder tests the raw length.
              const double dLength = TakeOffLength(step.GetLenHBracing(strKey, CString(), CString(), 0));
              if (!(dLength > kMinPieceLength))
                return;
              auto pRec = NewTakeOffRecord(TakeOffKind::HBracing, step.GetStep(), strStep, strKey);
              SetTakeOffSection(*pRec, *pBeam);
              pRec->m_dLength = dLength;
              pRec->m_dCount = 1;
              pRec->m_dUnitWeight = TakeOffUnitWeight(pBeam->m_dWeight, true);
              SetTakeOffWeights(*pRec, m_dExtraRate3);
              // A reset clears the lengths of both sides, not just the selected one, and must come
              // before the read below so that the record carries 0.
              if (bReset)
              {
                bracing.SetTakeOffValue1(0.0);
                bracing.SetTakeOffValue2(0.0);
              }
              pRec->m_dLengthBurying =
                  bracing.GetType() != 0 ? bracing.GetTakeOffValue2() : bracing.GetTakeOffValue1();
              // Type 0 selects the first length and any other type the second. The type is stored
              // as a double because it goes into the record's value list.
              pRec->m_arrValue.Add(static_cast<double>(bracing.GetType()));
              AppendTakeOff(m_arrJewon, std::move(pRec));
            });
      });
}

void CKsarObj::MakeJewonList_MiddlePile(int bReset)
{
  // No 0.1 m test here.
  ForEachTakeOffMember<CKsarTMidPile>(m_mapTMidPile, [&](const CString& strKey, CKsarTMidPile& pile) {
    CVector vStt, vEnd;
    // Piles have no use test here: both ends and a section are enough to be listed.
    if (!ksar::support::GetBeamEnds(&pile, vStt, vEnd))
      return;
    const CDBMatBeam* pBeam = pile.GetDBMatBeam();
    if (!pBeam)
      return;
    // These piles belong to no level, so the group index is -1 and the pile's key is the only one.
    // The name functions accept one key for this kind.
    auto pRec = NewTakeOffRecord(TakeOffKind::MiddlePile, -1, strKey);
    SetTakeOffSection(*pRec, *pBeam);
    pRec->m_dLength = TakeOffLength((vEnd - vStt).GetLength());
    pRec->m_dCount = 1;
    pRec->m_dUnitWeight = TakeOffUnitWeight(pBeam->m_dWeight, false);
    SetTakeOffWeights(*pRec, m_dExtraRate1);
    pRec->m_dLengthBurying = TakeOffBurying(pile, bReset);
    AppendTakeOff(m_arrJewon, std::move(pRec));
  });
}
