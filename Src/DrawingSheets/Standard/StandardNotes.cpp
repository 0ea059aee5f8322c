// The note tables of the first standard sheet: the general notes with the first wall's side-pile and
// the first level's wale sections, the plan's note and the notes of the first two design sections.
#include "Standard/KsarPagePyojun.h"

#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "PelmoOptionStd.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Table/GridSkedraEx.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <iterator>

namespace
{
// clang-format off
constexpr LONG kEnvNotes   = 39;
constexpr LONG kEnvHeading = 3;
constexpr LONG kNoteGeneral = 0;
constexpr LONG kSectionRolled = 0; // the side-pile kind with a rolled section
constexpr int  kAlignLeft     = 2;
constexpr int  kAlignMiddle   = 8;
// clang-format on

const char* const kGeneralNotes[] = {
    " 1. 본 검토는 갈수기에 시공하도록 계획하였으므로 지하수의 영향이 발생할경우 대책을 강구하여야한다.",
    " 2. 터파기시 과굴착을 피하고 단계별 터파기는 STRUT설치위치에서 (-)0.5m를 굴착한 후,",
    "    STRUT를 즉시 설치하여야한다.",
    " 3. 사용강재는 설계된 강재를 사용하여야 하며,설계된 강재의 사용이 어려울 경우 상위강재를 사용하여야 한다.",
    " 4. PILE 천공시 지하매설물 여부를 충분한 사전 조사를 한 후 실시하여야 함.",
    " 5. 말뚝은 천공 후 즉시 근입시켜야 하며 확인항타를 실시하여야 함.",
    " 6. 말뚝 타입은 주변 상황을 고려하여 적절한 방법으로 실시하며, 바이브로 함마 사용을 원칙으로 함.",
    " 7. 말뚝의 이음, 버팀보 연결 및 JACK 설치는 동일위치에 편중되지 않고 교차되도록 설치 하여야 함.",
    " 8. 일반자재, 폐자재등이 버팀보위에 적치되지 않도록 할것.",
    " 9. 보걸이는 띠장의 추락을 방지하기 위하여 보걸이 5개중 2개는 앵글 보걸이로 설치함.",
    "10. JACK은 도면과 같이 선행하중잭과 스크류잭을 혼용하여 설치하되 현장 상황에 따라 감독원(감리자)의 지시를 받아",
    "    재조정 할 수 있다.",
    "11. 단계별 굴착시 굴착깊이는 버팀보나 그라운드 앵커 설치점에서 0.5m이상 굴착해서는 안된다.",
    "12. 사용강재규격",
};

// The two fixed rows of note types 1 to 3.
const char* const kFigureNotes[3][2] = {
    {"* WALE은 가능한 이음이 없도록 하며 부득이 이음을 할 경우에는 지점부 중간에 위치하는 것은 피해야 한다.",
     "* 보강자재는 항시 사용 가능하도록 준비하여야 한다."},
    {"* 수직보강재와 수평보강재의 접합을 확실히 하여야 한다.",
     "* 강재의 이음 및 접합을 위한 강판의 천공작업은 천공기(DRILL)에 의하여야 하며 어떠한 경우에도 "
     "산소용접기를 사용해서는 안된다."},
    {"* 폭우 후에는 반드시 안전점검을 실시한다", "* 어스앵커 긴장부는 수시로 점검하고 필요시 재긴장 하여야 한다."},
};

CString SectionText(const char* szHead, double h, double b, double t1, double t2)
{
  CString text;
  text.Format("%s%g X %g X %g X %g", szHead, h, b, t1, t2);
  return text;
}
} // namespace

void CKsarPagePyojun::GetNoteText(LONG nType, CStringArray& lines) const
{
  lines.RemoveAll();
  if (nType >= 1 && nType <= 3)
  {
    for (const char* szLine : kFigureNotes[nType - 1])
      lines.Add(szLine);
    return;
  }
  if (nType != kNoteGeneral)
    return;
  for (const char* szLine : kGeneralNotes)
    lines.Add(szLine);
  const CKsarObj* pSite = GetSite();
  if (!pSite)
    return;
  // The section rows only where the model has the section.
  const CKsarRetainingWall* pWall = pSite->GetRetainingWall(pSite->GetRetainingWallFirstKey());
  const CKsarDBRetainingWall* pRecord = pWall ? pWall->GetDBDataLast() : nullptr;
  if (pRecord && pRecord->m_nSectionKind == kSectionRolled)
  {
    double h = 0, b = 0, t1 = 0, t2 = 0;
    pRecord->GetSidePileJewon(h, b, t1, t2);
    lines.Add(SectionText("     측면말뚝(H-BEAM)   : ", h, b, t1, t2));
  }
  const CKsarSppStep* pStep = pSite->GetDataSppStepKey(pSite->GetFirstKeyDataSppStep());
  if (const CKsarWale* pWale = pStep ? pStep->GetWale(0.0) : nullptr)
  {
    const CDBMatBeam& beam = *pWale->GetDBMatBeam();
    lines.Add(SectionText("     띠장(H-BEAM)       : ", beam.m_dH, beam.m_dB, beam.m_dT1, beam.m_dT2));
  }
}

CDRect CKsarPagePyojun::DrawNotes(CSkedra* pDom, CDPoint, LONG nType)
{
  CKsarOutDrawStd& set = *GetSet();
  CStringArray lines;
  GetNoteText(nType, lines);
  const int n = static_cast<int>(lines.GetSize());
  CGridSkedraEx grid(pDom);
  if (n == 0)
    return grid.GetExtRect();
  const double s = pDom->GetScaleDim();
  grid.SetScaleDim(s);
  set.m_pPelmoOptionStd->SetEnvType(&grid, kEnvNotes, 0, -1);
  grid.SetColumnCount(2);
  grid.SetRowCount(n + 2);
  grid.SetColumnWidth(0, 20.0 * s);
  // As wide as the longest row, which need not be the first.
  double dWidest = 0.0;
  for (int j = 0; j < n; ++j)
    dWidest = std::max(dWidest, grid.GetTextWidth(lines[j]));
  grid.SetColumnWidth(1, 10.0 * s + dWidest);
  const double row = 2.5 * grid.GetTextHeight(1);
  for (int r = 0; r < n + 2; ++r)
    grid.SetRowHeight(r, row);
  grid.SetRowHeight(0, 5.0 * s);
  grid.SetRowHeight(n + 1, 5.0 * s);
  // Each row's text runs across both columns, left-aligned and centred in its row, so that no line
  // of the table crosses it.
  for (int j = 1; j <= n; ++j)
  {
    grid.SetMergeCol(j, 0, 1);
    grid.SetTextMatrix(j, 0, lines[j - 1], kAlignLeft | kAlignMiddle);
  }
  grid.Draw(0, 1);
  if (nType == kNoteGeneral)
    grid.DrawOutLine();
  set.m_pPelmoOptionStd->SetEnvType(&grid, kEnvHeading, 0, -1);
  grid.TextOut(5.0 * s, -200.0, "NOTES");
  set.ChangeSeperateLayer(&grid);
  return MergeAtOrigin(grid, *pDom);
}
