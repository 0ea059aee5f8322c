// The common frame of the detail sheets.
#include "Details/DetailSheetRun.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Details/DetailEntries.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/SkedraDetailType.h"

#include <cmath>

// The pointer is borrowed: the standard data keeps ownership of the catalogue, so callers must not
// delete it.
CKsarDBDefault* DetailCatalogue(const CKsarOutDrawStd& set)
{
  return set.m_pDBDataStd ? set.m_pDBDataStd->m_pDBDefault.get() : nullptr;
}

// The part must already have its set, since m_set is bound to it here before any check, and the
// catalogue is then taken from m_set.
CDetailSheetRun::CDetailSheetRun(CKsarPageDetail& part, CSkedra& page, LONG nKind)
    : m_part(part), m_set(*part.GetSet()), m_page(page), m_pDB(DetailCatalogue(m_set))
{
  const CKsarPageInfo* pInfo = part.GetDrawRecord();
  m_sk = part.GetScaleByKind(nKind);
  m_sb = part.GetScaleByKind(-1);
  // Both scales serve as divisors or factors later, so zero, negative, infinite and NaN values are
  // turned away here.
  m_bReady = pInfo && m_pDB && std::isfinite(m_sk) && m_sk > 0.0 && std::isfinite(m_sb) && m_sb > 0.0;
  if (!m_bReady)
    return;
  m_F = NewPieceCanvas(page, m_sk);
  m_slots = part.GetSlots(*pInfo);
}

const CSkedraDetailType* CDetailSheetRun::Begin(const CDetailSlot& slot, CString& strName)
{
  // The site has to be switched before the detail is fetched. The slot number kept below feeds Key
  // and Label until the next Begin.
  m_part.SetTemp(slot.nTemp);
  m_nSlot = slot.nSlot;
  const CSkedraDetailType* pDetail = m_part.GetDetail(slot.nPos);
  return pDetail && DetailEntryName(*m_pDB, *pDetail, strName) ? pDetail : nullptr;
}

void CDetailSheetRun::Progress(const char* szText, int nPercent)
{
  m_set.GetPageMng().SetProgressData(szText, nPercent);
}

LONG CDetailSheetRun::Key(LONG nBase) const
{
  return m_part.BlockKey(nBase, m_nSlot);
}

CString CDetailSheetRun::Label(const char* szLabel) const
{
  return DetailSlotLabel(szLabel, m_nSlot);
}

CDRect CDetailSheetRun::Figure(const CDRect& rc)
{
  // With s_k 20 and s_b 100 the factor is 5. The extent is handed back unchanged, still in units
  // of s_k, which is what Width and Height divide by.
  m_F.RedrawByScale(m_sb / m_sk, 1);
  m_page << m_F;
  return rc;
}

void CDetailSheetRun::Title(const CString& strText, double x, double y, LONG nBase, const char* szLabel,
                            LONG nNumber, BOOL bCanvasX)
{
  CSkedra title(&m_page);
  // A canvas x of 2000 at s_k 20 becomes 100 mm; y is taken as sheet mm either way.
  const double xSheet = bCanvasX ? x / m_sk : x;
  PlaceSheetTitle(m_set, m_page, title, strText, m_sk, nNumber, CDPoint(xSheet, y), m_sk, Key(nBase),
                  Label(szLabel));
}

CDRect CDetailSheetRun::Table(const CDRect& rc)
{
  m_page << m_F;
  return rc;
}

double CDetailSheetRun::Width(const CDRect& rc) const
{
  // An extent 3000 wide at s_k 20 gives 150 mm; the absolute value makes the order of the edges
  // irrelevant.
  return std::fabs(rc.right - rc.left) / m_sk;
}

double CDetailSheetRun::Height(const CDRect& rc) const
{
  return std::fabs(rc.bottom - rc.top) / m_sk;
}
