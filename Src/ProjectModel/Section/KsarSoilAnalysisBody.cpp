// The shared part of the design sections: construction, copy, lists, models, tests, names and the
// common stream.
#include "Section/KsarSoilAnalysisBody.h"

#include "Earthwork/KsarUnderGround.h"
#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Member/StoredItems.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/OwnedList.h"
#include "Support/KsarStrut.h"

#include "Model/TDM_Manager.h"
#include "ObjectContainers.h"

namespace
{
// Smallest stored records of the lists: an underground record (version, empty name, three ints,
// five doubles), a bearing-beam design (version, five texts, sixteen ints, five doubles) and an
// elastic-analysis input (version, texts, ints, doubles and the counts of its lists).
constexpr std::size_t kUnderBytes = 4 + 1 + 3 * 4 + 5 * 8;
// 113 bytes: an empty text counts as one byte, an int as four, a double as eight.
constexpr std::size_t kBearingDesignBytes = 4 + 5 + 16 * 4 + 5 * 8;
constexpr std::size_t kElasticBytes = 4 + 3 + 4 * 4 + 8 + 2 * 4 + 8 + 10 * 4;
} // namespace

// The four records made here exist before any other method runs, which is why SetTempObj, CopyBody
// and the tests use them without a null check. The lists start empty.
CKsarSoilAnalysisBody::CKsarSoilAnalysisBody()
    : m_pStrut(std::make_unique<CKsarStrut>()), m_pDanmyun(std::make_unique<CKsarDanmyun>()),
      m_pElasticA(std::make_unique<CKsarSoilElasticAnalySis>(1)),
      m_pElasticB(std::make_unique<CKsarSoilElasticAnalySis>(0))
{
}

// The lists hold plain pointers and CObArray does not delete its elements, so each list is emptied
// by hand. The explicit resets fix the order; left to the members' own destructors, the smart
// pointers would go after every list.
CKsarSoilAnalysisBody::~CKsarSoilAnalysisBody()
{
  m_pStrut.reset();
  m_pElasticA.reset();
  m_pElasticB.reset();
  DeleteObArrayEntries<CKsarUnderGround>(m_arrUnder);
  m_pDanmyun.reset();
  DeleteObArrayEntries<CKsarBearingBeamDesign>(m_arrBearingDesign);
  DeleteObArrayEntries<CKsarSoilElasticAnalySis>(m_arrElastic);
  DeleteObArrayEntries<CTDM_Manager>(m_arrTDM);
  DeleteObArrayEntries<CTDM_Manager>(m_arrConTDM);
}

// The site is only borrowed. It is passed on to the cross-section, so the two change together as
// long as the site is set through this method.
void CKsarSoilAnalysisBody::SetTempObj(CKsarObj* pTempObj)
{
  m_pTempObj = pTempObj;
  m_pDanmyun->SetTempObj(pTempObj);
}

void CKsarSoilAnalysisBody::SetDanmyun(CKsarObj* /*pTempObj*/, LONG /*nValue*/) {}

CKsarUnderGround* CKsarSoilAnalysisBody::GetUnder(LONG i) const
{
  return GetOwnedAt<CKsarUnderGround>(m_arrUnder, i);
}

CKsarBearingBeamDesign* CKsarSoilAnalysisBody::GetBearingDesign(LONG i) const
{
  return GetOwnedAt<CKsarBearingBeamDesign>(m_arrBearingDesign, i);
}

CKsarSoilElasticAnalySis* CKsarSoilAnalysisBody::GetElasticAnalySis(LONG i) const
{
  return GetOwnedAt<CKsarSoilElasticAnalySis>(m_arrElastic, i);
}

CTDM_Manager* CKsarSoilAnalysisBody::GetTDM(LONG i) const
{
  return GetOwnedAt<CTDM_Manager>(m_arrTDM, i);
}

CTDM_Manager* CKsarSoilAnalysisBody::GetConTDM(LONG i) const
{
  return GetOwnedAt<CTDM_Manager>(m_arrConTDM, i);
}

// Adds an input only. The model lists do not follow: they match the inputs by count again after
// MakeTDM and MakeConTDM.
CKsarSoilElasticAnalySis* CKsarSoilAnalysisBody::AddElasticAnalySis(LONG nPos)
{
  return AddOwnedAt<CKsarSoilElasticAnalySis>(m_arrElastic, nPos);
}

// Later inputs move down one index, while side records and models stay where they are; a caller
// that relies on input i belonging to side i must keep them in step.
void CKsarSoilAnalysisBody::RemoveElasticAnalySis(LONG i)
{
  RemoveOwnedAt(m_arrElastic, i);
}

CTDM_Manager* CKsarSoilAnalysisBody::AddTDM(LONG nPos)
{
  return AddOwnedAt<CTDM_Manager>(m_arrTDM, nPos);
}

void CKsarSoilAnalysisBody::RemoveTDM(LONG i)
{
  RemoveOwnedAt(m_arrTDM, i);
}

CTDM_Manager* CKsarSoilAnalysisBody::AddConTDM(LONG nPos)
{
  return AddOwnedAt<CTDM_Manager>(m_arrConTDM, nPos);
}

void CKsarSoilAnalysisBody::RemoveConTDM(LONG i)
{
  RemoveOwnedAt(m_arrConTDM, i);
}

CKsarUnderGround* CKsarSoilAnalysisBody::AddUnder(LONG nPos)
{
  return AddOwnedAt<CKsarUnderGround>(m_arrUnder, nPos);
}

void CKsarSoilAnalysisBody::RemoveUnder(LONG i)
{
  RemoveOwnedAt(m_arrUnder, i);
}

CKsarBearingBeamDesign* CKsarSoilAnalysisBody::AddBearingDesign(LONG nPos)
{
  return AddOwnedAt<CKsarBearingBeamDesign>(m_arrBearingDesign, nPos);
}

void CKsarSoilAnalysisBody::RemoveBearingDesign(LONG i)
{
  RemoveOwnedAt(m_arrBearingDesign, i);
}

// Pointers got earlier from GetTDM dangle after this call, even when the count is unchanged. With
// 3 inputs the list ends up with 3 models, whatever it held before.
void CKsarSoilAnalysisBody::MakeTDM()
{
  DeleteObArrayEntries<CTDM_Manager>(m_arrTDM);
  ResizeObArray<CTDM_Manager>(m_arrTDM, m_arrElastic.GetSize());
}

void CKsarSoilAnalysisBody::MakeConTDM()
{
  DeleteObArrayEntries<CTDM_Manager>(m_arrConTDM);
  ResizeObArray<CTDM_Manager>(m_arrConTDM, m_arrElastic.GetSize());
}

LONG CKsarSoilAnalysisBody::IsOutSkedra() const
{
  // A section without sides is not drawn. The section page records its sides, the walls it meets,
  // and sets no side index; a section given side indices only counts as sided as well.
  if (m_pDanmyun->GetAnalysisSoilInfoSize() == 0 && m_pDanmyun->m_nSideIndex[0] < 0 &&
      m_pDanmyun->m_nSideIndex[1] < 0)
    return 0;
  // The flag is returned as stored, not reduced to 0 or 1 as in the tests below.
  return m_bOutSkedra;
}

LONG CKsarSoilAnalysisBody::IsLeftOutAnalysis() const
{
  // The condition covers the whole conjunction: flag set and index not -1 gives 1, anything else
  // 0.
  return m_bLeftAnalysis && m_pDanmyun->m_nSideIndex[0] != -1 ? 1 : 0;
}

LONG CKsarSoilAnalysisBody::IsRightOutAnalysis() const
{
  return m_bRightAnalysis && m_pDanmyun->m_nSideIndex[1] != -1 ? 1 : 0;
}

LONG CKsarSoilAnalysisBody::IsBokgongOutAnalysis() const
{
  if (!m_bBokgongAnalysis)
    return 0;
  if (m_pDanmyun->m_nSideIndex[0] != -1)
    return 1;
  // Reached only when side index 0 is -1. Indices (-1, 0) then give 1, while (-1, 1) and (-1, -1)
  // give 0.
  return m_pDanmyun->m_nSideIndex[1] == 0 ? 1 : 0;
}

void CKsarSoilAnalysisBody::SetChangeName()
{
  // The running number is separate from the index, so skipped sides leave no gap: with section
  // name "S", three sides and no input for the second one because its record is null, the first
  // and third inputs become "S-1" and "S-2".
  LONG n = 1;
  for (INT_PTR i = 0; i < m_pDanmyun->GetAnalysisSoilInfoSize(); ++i)
  {
    // Answers null when there are fewer inputs than side records; such sides are skipped below.
    CKsarSoilElasticAnalySis* pElastic = GetElasticAnalySis(static_cast<LONG>(i));
    if (!m_pDanmyun->GetAnalysisSoilInfo(static_cast<LONG>(i)) || !pElastic)
      continue;
    pElastic->m_strName.Format("%s-%d", m_strSectionName.GetString(), n);
    ++n;
  }
}

// Owned single records are assigned through their pointers, not replaced, so pointers got from
// GetStrut or GetDanmyun stay valid. The default inputs are copied by their own assignment, which
// leaves out the loss rates: this section's default inputs keep theirs.
void CKsarSoilAnalysisBody::CopyBody(const CKsarSoilAnalysisBody& src)
{
  if (&src == this)
    return;
  m_strSectionName = src.m_strSectionName;
  *m_pStrut = *src.m_pStrut;
  m_nSetting1 = src.m_nSetting1;
  m_bOutSkedra = src.m_bOutSkedra;
  m_bLeftAnalysis = src.m_bLeftAnalysis;
  m_bRightAnalysis = src.m_bRightAnalysis;
  m_bBokgongAnalysis = src.m_bBokgongAnalysis;
  m_dSetting2 = src.m_dSetting2;
  m_dSetting3 = src.m_dSetting3;
  m_dSetting4 = src.m_dSetting4;
  m_nSetting5 = src.m_nSetting5;
  m_nSetting6 = src.m_nSetting6;
  *m_pDanmyun = *src.m_pDanmyun;
  CopyObArray<CKsarUnderGround>(m_arrUnder, src.m_arrUnder);
  *m_pElasticA = *src.m_pElasticA;
  *m_pElasticB = *src.m_pElasticB;
  CopyObArray<CKsarBearingBeamDesign>(m_arrBearingDesign, src.m_arrBearingDesign);
}

// With one body the visitor streams it; with two, each visit call gets the matching item of both,
// target first. The order of the calls is the record layout, so moving or inserting an item makes
// existing records unreadable. The model lists and the site are absent, so loading leaves them as
// they are.
template <class Visit, class... Body>
void CKsarSoilAnalysisBody::ForEachStoredItem(BOOL bRange, Visit&& visit, Body&... b)
{
  const auto fields = StoredFields(visit, b...);
  using C = CKsarSoilAnalysisBody;
  fields(&C::m_strSectionName, &C::m_nSetting5, &C::m_nSetting6);
  fields(&C::m_nSetting1, &C::m_bBokgongAnalysis, &C::m_bLeftAnalysis, &C::m_bRightAnalysis);
  fields(&C::m_dSetting4, &C::m_dSetting2, &C::m_dSetting3, &C::m_bOutSkedra);
  fields(&C::m_pStrut, &C::m_pElasticA, &C::m_pElasticB);
  visit(OwnedArrayItem<CKsarUnderGround>{b.m_arrUnder, kUnderBytes}...);
  fields(&C::m_pDanmyun);
  visit(OwnedArrayItem<CKsarBearingBeamDesign>{b.m_arrBearingDesign, kBearingDesignBytes}...);
  fields(&C::m_strGUID);
  visit(OwnedArrayItem<CKsarSoilElasticAnalySis>{b.m_arrElastic, kElasticBytes}...);
  // The range comes last so that records without it share the rest of the list unchanged.
  if (bRange)
    fields(&C::m_dMaxRange);
}

void CKsarSoilAnalysisBody::SerializeBody(CArchive& ar, BOOL bRange,
                                          const std::function<void(CArchive&)>& ioTail)
{
  if (ar.IsStoring())
  {
    ForEachStoredItem(bRange, StreamStoredItems{ar}, *this);
    if (ioTail)
      ioTail(ar);
  }
  else
  {
    // If reading throws, this temporary is destroyed and the section keeps its old content. The
    // tail is read before the takeover, so ioTail must read into locals, as CKsarMapSoilAnalysis
    // does with its keys, and not into the section. The takeover passes TRUE even when the record
    // had no range; the range is then the default of the fresh body.
    CKsarSoilAnalysisBody loaded;
    ForEachStoredItem(bRange, StreamStoredItems{ar}, loaded);
    if (ioTail)
      ioTail(ar);
    // The loaded records move in; the old ones leave with the fresh body.
    ForEachStoredItem(TRUE, TakeOverStoredItems{}, *this, loaded);
  }
  // The cross-section just taken over was made in a body without a site, so it must be given the
  // section's own here.
  m_pDanmyun->SetTempObj(m_pTempObj);
}
