// The deck zone drawn by its corners.
#include "Commands/Actions/DeckActions.h"

#include "StructureLayout/Deck/DeckPageParts.h"

#include "Commands/DeckEntities.h"

#include "Command/CmdManage.h"
#include "Deck/KsarLinning.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
constexpr const char* kCornerPrompt = "복공 구역의 꼭짓점을 선택하십시오 (끝: Enter):";

// Twice the plan area of the polygon.
double PlanArea2(const CVectorArray& pts)
{
  double d = 0.0;
  for (INT_PTR i = 0, n = pts.GetSize(); i < n; ++i)
  {
    const CVector& a = pts[i];
    const CVector& b = pts[(i + 1) % n];
    d += a.x * b.y - b.x * a.y;
  }
  return d;
}
} // namespace

void CCmdActDeckZone::Begin()
{
  Prompt(kCornerPrompt);
}

void CCmdActDeckZone::TakePoint(const CVector& pt)
{
  if (m_arrCorner.GetSize() > 0)
  {
    const CVector d = pt - m_arrCorner[m_arrCorner.GetUpperBound()];
    if (std::hypot(d.x, d.y) < kMinMemberLength)
    {
      ShowStatusText(kZeroLengthRefused);
      return;
    }
  }
  m_arrCorner.Add(pt);
  m_arrPick.Add(pt);
  Prompt(kCornerPrompt);
}

BOOL CCmdActDeckZone::OnReturn()
{
  if (IsFinished())
    return FALSE;
  // A zone needs an area: three corners or more, not on one line.
  const double dLongest = [this]
  {
    double d = 0.0;
    for (INT_PTR i = 0; i < m_arrCorner.GetSize(); ++i)
      for (INT_PTR j = i + 1; j < m_arrCorner.GetSize(); ++j)
        d = std::max(d, std::hypot(m_arrCorner[i].x - m_arrCorner[j].x, m_arrCorner[i].y - m_arrCorner[j].y));
    return d;
  }();
  if (m_arrCorner.GetSize() < 3 || std::fabs(PlanArea2(m_arrCorner)) < 2.0 * kMinMemberLength * dLongest)
  {
    ShowStatusText(kDeckZoneFlat);
    return TRUE;
  }
  CKsarObj& site = Site();
  // The deck lies on the highest wall top of the site (the picks' own height without walls).
  CVectorArray tops;
  site.GetAllRetaingWallOnTop(tops);
  CVectorArray outline = m_arrCorner;
  if (tops.GetSize() > 0)
  {
    double z = tops[0].z;
    for (INT_PTR i = 1; i < tops.GetSize(); ++i)
      z = std::max(z, tops[i].z);
    for (INT_PTR i = 0; i < outline.GetSize(); ++i)
      outline[i].z = z;
  }
  std::set<CString> before;
  for (POSITION pos = site.m_mapLinning.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    site.m_mapLinning.GetNextAssoc(pos, strKey, pValue);
    before.insert(strKey);
  }
  site.SetLinningCreate(outline);
  CKsarLinning* pDeck = nullptr;
  for (POSITION pos = site.m_mapLinning.GetStartPosition(); pos && !pDeck;)
  {
    CString strKey;
    void* pValue = nullptr;
    site.m_mapLinning.GetNextAssoc(pos, strKey, pValue);
    if (!before.count(strKey))
      pDeck = site.GetLining(strKey);
  }
  if (!pDeck)
    return FALSE;
  // The deck's own group items leave with it on undo.
  if (CVxLtEntityItem* pOwn = GetDeckTreeItem(site, *pDeck))
    GetStep().AddAddedKey(pOwn->GetKey());
  FileInStep(*AddDeckZoneEntity(Manage(), site, *pDeck));
  m_bMade = TRUE;
  Finish();
  return TRUE;
}

void RegisterDeckActions()
{
  RegisterCmdAction(kCmdActionDeckZone, [] { return std::make_unique<CCmdActDeckZone>(); });
}
