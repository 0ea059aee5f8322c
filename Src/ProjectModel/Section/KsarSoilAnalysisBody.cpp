// The shared part of the design sections: construction, copy, lists, models, tests, names and the
// common stream.
#include "Section/KsarSoilAnalysisBody.h"

#include "Earthwork/KsarUnderGround.h"
#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/OwnedList.h"
#include "Support/KsarStrut.h"

#include "Model/TDM_Manager.h"
#include "ObjectContainers.h"

#include <utility>

namespace
{
// Smallest stored records of the lists: an underground record (version, empty name, three ints,
// five doubles), a bearing-beam design (version, five texts, sixteen ints, five doubles) and an
// elastic-analysis input (version, texts, ints, doubles and the counts of its lists).
constexpr std::size_t kUnderBytes = 4 + 1 + 3 * 4 + 5 * 8;
constexpr std::size_t kBearingDesignBytes = 4 + 5 + 16 * 4 + 5 * 8;
constexpr std::size_t kElasticBytes = 4 + 3 + 4 * 4 + 8 + 2 * 4 + 8 + 10 * 4;
} // namespace

CKsarSoilAnalysisBody::CKsarSoilAnalysisBody()
    : m_pStrut(std::make_unique<CKsarStrut>()), m_pDanmyun(std::make_unique<CKsarDanmyun>()),
      m_pElasticA(std::make_unique<CKsarSoilElasticAnalySis>(1)),
      m_pElasticB(std::make_unique<CKsarSoilElasticAnalySis>(0))
{
}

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

CKsarSoilElasticAnalySis* CKsarSoilAnalysisBody::AddElasticAnalySis(LONG nPos)
{
  return AddOwnedAt<CKsarSoilElasticAnalySis>(m_arrElastic, nPos);
}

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
  if (m_pDanmyun->m_nSideIndex[0] < 0 && m_pDanmyun->m_nSideIndex[1] < 0)
    return 0;
  return m_bOutSkedra;
}

LONG CKsarSoilAnalysisBody::IsLeftOutAnalysis() const
{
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
  return m_pDanmyun->m_nSideIndex[1] == 0 ? 1 : 0;
}

void CKsarSoilAnalysisBody::SetChangeName()
{
  LONG n = 1;
  for (INT_PTR i = 0; i < m_pDanmyun->GetAnalysisSoilInfoSize(); ++i)
  {
    CKsarSoilElasticAnalySis* pElastic = GetElasticAnalySis(static_cast<LONG>(i));
    if (!m_pDanmyun->GetAnalysisSoilInfo(static_cast<LONG>(i)) || !pElastic)
      continue;
    pElastic->m_strName.Format("%s-%d", m_strSectionName.GetString(), n);
    ++n;
  }
}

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

void CKsarSoilAnalysisBody::SerializeBody(CArchive& ar, BOOL bRange, const std::function<void(CArchive&)>& ioTail)
{
  CKsarSoilAnalysisBody loaded;
  CKsarSoilAnalysisBody& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_strSectionName, t.m_nSetting5, t.m_nSetting6);
  IoAll(ar, t.m_nSetting1, t.m_bBokgongAnalysis, t.m_bLeftAnalysis, t.m_bRightAnalysis);
  IoAll(ar, t.m_dSetting4, t.m_dSetting2, t.m_dSetting3, t.m_bOutSkedra);
  t.m_pStrut->Serialize(ar);
  t.m_pElasticA->Serialize(ar);
  t.m_pElasticB->Serialize(ar);
  SerializeObArray<CKsarUnderGround>(ar, t.m_arrUnder, kUnderBytes);
  t.m_pDanmyun->Serialize(ar);
  SerializeObArray<CKsarBearingBeamDesign>(ar, t.m_arrBearingDesign, kBearingDesignBytes);
  Io(ar, t.m_strGUID);
  SerializeObArray<CKsarSoilElasticAnalySis>(ar, t.m_arrElastic, kElasticBytes);
  if (bRange)
    Io(ar, t.m_dMaxRange);
  if (ioTail)
    ioTail(ar);
  if (ar.IsLoading())
    TakeStored(loaded);
  m_pDanmyun->SetTempObj(m_pTempObj);
}

void CKsarSoilAnalysisBody::TakeStored(CKsarSoilAnalysisBody& loaded)
{
  m_strSectionName = std::move(loaded.m_strSectionName);
  m_nSetting1 = loaded.m_nSetting1;
  m_bOutSkedra = loaded.m_bOutSkedra;
  m_bLeftAnalysis = loaded.m_bLeftAnalysis;
  m_bRightAnalysis = loaded.m_bRightAnalysis;
  m_bBokgongAnalysis = loaded.m_bBokgongAnalysis;
  m_dSetting2 = loaded.m_dSetting2;
  m_dSetting3 = loaded.m_dSetting3;
  m_dSetting4 = loaded.m_dSetting4;
  m_nSetting5 = loaded.m_nSetting5;
  m_nSetting6 = loaded.m_nSetting6;
  m_dMaxRange = loaded.m_dMaxRange;
  m_strGUID = std::move(loaded.m_strGUID);
  // The loaded records move in; the old ones leave with the fresh body.
  m_pStrut.swap(loaded.m_pStrut);
  m_pDanmyun.swap(loaded.m_pDanmyun);
  m_pElasticA.swap(loaded.m_pElasticA);
  m_pElasticB.swap(loaded.m_pElasticB);
  SwapOwnedPointers(m_arrUnder, loaded.m_arrUnder);
  SwapOwnedPointers(m_arrBearingDesign, loaded.m_arrBearingDesign);
  SwapOwnedPointers(m_arrElastic, loaded.m_arrElastic);
}
