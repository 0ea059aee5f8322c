// The welded and bolted splice sheets: two joint types a page side by side, each with its views,
// titles and quantity table.
#include "Details/PageDetail.h"

#include "Catalogue/KsarDBDefault.h"
#include "Details/DetailFigure.h"
#include "Details/DetailSheetRun.h"
#include "Members/KsarDrawDBData.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Site/SkedraDetailType.h"

namespace
{
// The joint forms of the splice views.
constexpr LONG kFormWelded = 0, kFormBolted = 1;
// The member kind of a welded joint of a wale, whose side view stands under the plan.
constexpr LONG kWeldedWale = 1;

// The splice view of the type for the form: 0 side, 1 front, then the welded section and 3-D view
// (2, 3) or the bolted 3-D view (2). FALSE for a view the form does not have.
bool DrawSpliceView(CKsarDrawDBData& fig, CSkedra& c, LONG nForm, LONG nType, LONG nIndex)
{
  switch (nType)
  {
  case 0:
    fig.DrawSangseJointBeamSide(&c, nForm, nIndex, 3.0, 1);
    return true;
  case 1:
    fig.DrawSangseJointBeamFront(&c, nForm, nIndex, 3.0, 1);
    return true;
  case 2:
    if (nForm == kFormWelded)
      fig.DrawSangseJointSection(&c, nForm, nIndex, 3.0, 1);
    else
      fig.DrawSangseJoint3D(&c, nForm, nIndex, 3.0, 1);
    return true;
  case 3:
    if (nForm != kFormWelded)
      return false;
    fig.DrawSangseJoint3D(&c, nForm, nIndex, 3.0, 1);
    return true;
  default:
    return false;
  }
}
} // namespace

CDRect CKsarPageDetail::DrawFigureWeldJoint(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                                            const CString& strLabel)
{
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                           [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                           { return DrawSpliceView(*entry.m_pDrawDBData, c, kFormWelded, nType, d.m_nIndex); });
}

CDRect CKsarPageDetail::DrawFigureBoltJoint(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                                            const CString& strLabel)
{
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                           [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                           { return DrawSpliceView(*entry.m_pDrawDBData, c, kFormBolted, nType, d.m_nIndex); });
}

void CKsarPageDetail::DrawSheetWeldJoint(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailWeldJoint);
  const CKsarDBDefault* pDB = GetSet() ? DetailCatalogue(*GetSet()) : nullptr;
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    const CSkedraDetailType* pDetail = run.Begin(slot, strName);
    const CKsarDBWeldingJoint* pEntry = pDetail && pDB ? pDB->GetWelding(pDetail->m_nIndex) : nullptr;
    if (!pEntry)
      continue;
    const double x0 = slot.nSlot == 0 ? 50.0 : 440.0;
    const LONG p = slot.nPos;
    CString strText;
    run.Progress("평면도 출력중....", 20);
    run.Figure(DrawFigureWeldJoint(run.F(), 0, p, run.Key(1000), x0, 500.0, run.Label("용접이음 상세1_%d")));
    strText.Format("용접이음-(%s : %s)", pEntry->GetJointType().GetString(), pEntry->m_sMemberSection.GetString());
    run.Title(strText, x0 + 120.0, 520.0, 1001, "용접이음 상세1 제목_%d", 1);
    run.Progress("측면도 출력중....", 40);
    const bool bWale = pEntry->m_nMemberKind == kWeldedWale;
    run.Figure(DrawFigureWeldJoint(run.F(), 1, p, run.Key(1010), bWale ? x0 : x0 + 150.0, bWale ? 400.0 : 500.0,
                                   run.Label("용접이음 상세2_%d")));
    run.Progress("단면도 출력중....", 60);
    run.Figure(DrawFigureWeldJoint(run.F(), 2, p, run.Key(1020), x0 + 280.0, 500.0, run.Label("단면 A-A_%d")));
    run.Title("단면 A-A", x0 + 310.0, 520.0, 1021, "단면 A-A 제목_%d", 1);
    run.Progress("3D 단면 출력중....", 80);
    // A wale's splice runs along the wale: its 3-D view starts further left to end inside the frame
    // in the right-hand slot (about 200 mm wide at 1/20, from 570 mm to 771 mm).
    run.Figure(DrawFigureWeldJoint(run.F(), 3, p, run.Key(1030), x0 + (bWale ? 130.0 : 250.0), 350.0,
                                   run.Label("용접이음 3D_%d")));
    run.Progress("수량 테이블 출력중....", 90);
    run.Table(DrawTableWeldJoint(run.F(), p, slot.nSlot, x0, 200.0));
  }
}

void CKsarPageDetail::DrawSheetBoltJoint(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailBoltJoint);
  const CKsarDBDefault* pDB = GetSet() ? DetailCatalogue(*GetSet()) : nullptr;
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    const CSkedraDetailType* pDetail = run.Begin(slot, strName);
    const CKsarDBBoltingJoint* pEntry = pDetail && pDB ? pDB->GetBolting(pDetail->m_nIndex) : nullptr;
    if (!pEntry)
      continue;
    const double x0 = slot.nSlot == 0 ? 50.0 : 440.0;
    const LONG p = slot.nPos;
    CString strText;
    run.Progress("평면도 출력중....", 20);
    run.Figure(DrawFigureBoltJoint(run.F(), 0, p, run.Key(1100), x0, 500.0, run.Label("볼트이음 상세1_%d")));
    strText.Format("볼트이음-(%s : %s)", pEntry->GetJointType().GetString(), pEntry->m_sMemberSection.GetString());
    run.Title(strText, x0 + 110.0, 520.0, 1101, "볼트이음 상세1 제목_%d", 1);
    run.Progress("측면도 출력중....", 40);
    run.Figure(DrawFigureBoltJoint(run.F(), 1, p, run.Key(1110), x0, 420.0, run.Label("볼트이음 상세2_%d")));
    run.Progress("3D 단면 출력중....", 60);
    run.Figure(DrawFigureBoltJoint(run.F(), 2, p, run.Key(1120), x0, 320.0, run.Label("볼트이음 3D_%d")));
    run.Progress("수량 테이블 출력중....", 80);
    run.Table(DrawTableBoltJoint(run.F(), p, slot.nSlot, x0, 170.0));
  }
}
