// The command generator.
#include "Command/OrbentStd.h"

#include "Command/CmdEttLine.h"
#include "Command/CmdEttPolyline.h"
#include "Command/CmdEttSurface.h"
#include "Command/CmdEttText.h"
#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"

#include "VxEntityFactory.h"
#include "VxEttFace.h"
#include "VxLtEntityItem.h"

#include "Archive.h"

#include <algorithm>
#include <mutex>

namespace
{

// Builds and stores the model tree: a fixed set of read-only groups, the polylines and ground
// surfaces placed in it, and the keys that find the groups again. Each new item is released to a
// parent item, and callers get a plain pointer back. Groups are remembered by key instead of by
// pointer, so lookups keep working after loading has exchanged the whole tree. Key presses go
// through the journal to the input router, which works on the same manager. The number itself is
// written at the head of the stream and decides how many group keys are read back.
constexpr LONG kOrbentVersion = 1;

// A row's position must equal the value of its kind: CreateFixedLt stores keys by row index and
// GetFixedLt reads them by enum value. Parents must stand before their children. Row 8, for
// example, hangs under row 3, which hangs under row 0. Keys are also streamed in this order, so
// inserting a row in the middle would shift the keys of stored models.
struct FixedLtRow
{
  OrbentFixedLt kind;
  const char* pszName;
  int nParent; // index of the parent row, -1 for the manager's root
};

// clang-format off
constexpr FixedLtRow kFixedLt[kOrbentFixedLtCount] = {
  {OrbentFixedLt::Existing,    "현황",       -1},
  {OrbentFixedLt::Alignment,   "선형",        0},
  {OrbentFixedLt::Obstacle,    "지장물",      0},
  {OrbentFixedLt::Topographic, "원지반면",    0},
  {OrbentFixedLt::Designed,    "굴착지반면",  0},
  {OrbentFixedLt::Geology,     "지반정보",    0},
  {OrbentFixedLt::Line,        "Line",       -1},
  {OrbentFixedLt::Face,        "Face",       -1},
  {OrbentFixedLt::TopographicExterior,  "Exterior", 3},
  {OrbentFixedLt::TopographicInterior,  "Interior", 3},
  {OrbentFixedLt::DesignedExterior,     "Exterior", 4},
  {OrbentFixedLt::DesignedInterior,     "Interior", 4},
  {OrbentFixedLt::StratumSoil,          "토사",     5},
  {OrbentFixedLt::StratumWeatheredRock, "풍화암",   5},
  {OrbentFixedLt::StratumSoftRock,      "연암",     5},
  {OrbentFixedLt::StratumHardRock,      "경암",     5},
  {OrbentFixedLt::GroundWater,          "지하수",   5},
};
// clang-format on

void RegisterCmdEntityClasses()
{
  // The flag is shared by all instances, so the factories are registered once per process, however
  // many generators are constructed.
  static std::once_flag once;
  std::call_once(once,
                 []
                 {
                   RegisterVxItemClass("CCmdEttPolyline", [] { return std::make_unique<CCmdEttPolyline>(); });
                   RegisterVxItemClass("CCmdEttSurface", [] { return std::make_unique<CCmdEttSurface>(); });
                   RegisterVxItemClass("CCmdEttLine", [] { return std::make_unique<CCmdEttLine>(); });
                   RegisterVxItemClass("CCmdEttText", [] { return std::make_unique<CCmdEttText>(); });
                 });
}

} // namespace

// The router is built from a reference to the manager, so the manager member has to be declared,
// and thus initialized, before it. Destruction then runs in reverse and the router goes first.
COrbentStd::COrbentStd()
    : m_pCmdManage(std::make_unique<CCmdManage>()),
      m_pCmdInput(std::make_unique<CCmdInputRouter>(*m_pCmdManage))
{
  RegisterCmdEntityClasses();
}

// Defined here because deleting through the unique pointers needs the complete manager and router
// types.
COrbentStd::~COrbentStd() = default;

void COrbentStd::OnKeyDown(UINT nVk)
{
  constexpr UINT kVkEscape = 0x1B;
  CString strLine;
  strLine.Format("OnKeyDown %u", nVk);
  // Written before the key is handled, so the line precedes any that the handling adds. Escape
  // gives "OnKeyDown 27" and then cancels.
  m_pCmdManage->JournalLine(strLine);
  if (nVk == kVkEscape)
    m_pCmdInput->OnCancel();
  else
    m_pCmdInput->OnKey(nVk);
}

void COrbentStd::SetUserData(void* pData)
{
  m_pCmdManage->SetUserData(pData);
  m_pCmdManage->SetRootUserData(pData);
}

// An empty key means "not made yet" and gives null without a lookup.
CVxLtEntityItem* COrbentStd::FindItem(const CString& strKey) const
{
  return strKey.IsEmpty() ? nullptr : m_pCmdManage->GetItem(strKey);
}

CVxLtEntityItem* COrbentStd::GetFixedLt(OrbentFixedLt kind) const
{
  const int n = static_cast<int>(kind);
  return n >= 0 && n < kOrbentFixedLtCount ? FindItem(m_strFixedKey[n]) : nullptr;
}

// Can be called repeatedly: groups whose key still finds an item are left alone, and only the
// others are made.
void COrbentStd::CreateFixedLt()
{
  for (int i = 0; i < kOrbentFixedLtCount; ++i)
  {
    if (FindItem(m_strFixedKey[i]))
      continue;
    const FixedLtRow& row = kFixedLt[i];
    // The parent's row was checked or created earlier in this same loop, so its key already
    // resolves.
    CVxLtEntityItem* pParent =
        row.nParent < 0 ? m_pCmdManage->GetRootItem() : FindItem(m_strFixedKey[row.nParent]);
    auto pItem = std::make_unique<CVxLtEntityItem>(row.pszName);
    pItem->SetReadOnly(TRUE);
    CVxLtEntityItem* p = pParent->TakeLtEtt(pItem.release());
    m_strFixedKey[i] = p->GetKey();
  }
}

CVxRenderWnd* COrbentStd::GetRenderWnd(int nSlot) const
{
  return nSlot >= 0 && nSlot < kRenderWndSlots ? m_pRenderWnd[nSlot] : nullptr;
}

void COrbentStd::SetRenderWnd(int nSlot, CVxRenderWnd* pWnd)
{
  if (nSlot >= 0 && nSlot < kRenderWndSlots)
    m_pRenderWnd[nSlot] = pWnd;
}

// Returns null and adds nothing for fewer than two points. The layer falls back to the current
// line group, then to the root. A flag of 1 makes the line count in GetRectBoundary.
CCmdEttPolyline* COrbentStd::MakePolyLine(const CVectorArray& points, CVxLtEntityItem* pLayer,
                                          const CString& strName, int nFlag)
{
  if (points.GetSize() < 2)
    return nullptr;
  if (!pLayer)
    pLayer = m_pCmdManage->GetLtCurrentLine();
  if (!pLayer)
    pLayer = m_pCmdManage->GetRootItem();
  auto pLine = std::make_unique<CCmdEttPolyline>();
  pLine->SetVectorArray(points);
  pLine->SetMakeFlag(nFlag);
  return static_cast<CCmdEttPolyline*>(pLayer->TakeLtEtt(pLine.release(), strName));
}

CCmdEttSurface* COrbentStd::MakeSurface(const CVectorArray& points,
                                        const std::vector<CVxThreeNode>& triangles, int nType)
{
  // Makes sure the parent group looked up below exists, since it is used without a null check.
  CreateFixedLt();
  const bool bNatural = nType == kOrbentSurfaceNatural;
  auto pFace =
      std::make_unique<CCmdEttSurface>(bNatural ? kCmdEttKindNaturalGround : kCmdEttKindExcavationGround);
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    pFace->AddVertex(points[i]);
  const LONG nPoints = static_cast<LONG>(points.GetSize());
  // Indices are zero-based into the points. With four points, triangle 1, 2, 3 is kept and 1, 2, 4
  // is dropped.
  const auto valid = [nPoints](LONG n) { return n >= 0 && n < nPoints; };
  for (const CVxThreeNode& t : triangles)
    if (valid(t.n1) && valid(t.n2) && valid(t.n3))
      pFace->AddTriangle(t.n1, t.n2, t.n3);
  CVxLtEntityItem* pParent = GetFixedLt(bNatural ? OrbentFixedLt::Topographic : OrbentFixedLt::Designed);
  return static_cast<CCmdEttSurface*>(pParent->TakeLtEtt(pFace.release()));
}

BOOL COrbentStd::GetRectBoundary(CDRect& rect) const
{
  bool bAny = false;
  CDRect r;
  POSITION pos = m_pCmdManage->GetMapItem().GetStartPosition();
  while (pos)
  {
    CString strKey;
    void* pValue = nullptr;
    m_pCmdManage->GetMapItem().GetNextAssoc(pos, strKey, pValue);
    const auto* pLine = dynamic_cast<const CCmdEttPolyline*>(static_cast<CVxLtEntityItem*>(pValue));
    if (!pLine || pLine->GetMakeFlag() != 1)
      continue;
    const CVectorArray& pts = pLine->GetVectorArray();
    for (INT_PTR i = 0; i < pts.GetSize(); ++i)
    {
      const CVector& v = pts[i];
      // The first point seeds the rectangle, so its initial value never widens the result. Points
      // (2, 5) and (-1, 8) give left -1, right 2, top 5, bottom 8: top is the smaller y.
      if (!bAny)
      {
        r = CDRect(v.x, v.y, v.x, v.y);
        bAny = true;
        continue;
      }
      r.left = std::min(r.left, v.x);
      r.right = std::max(r.right, v.x);
      r.top = std::min(r.top, v.y);
      r.bottom = std::max(r.bottom, v.y);
    }
  }
  if (!bAny)
    return FALSE;
  rect = r;
  return TRUE;
}

void COrbentStd::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kOrbentVersion;
    m_pCmdManage->Serialize(ar, 0);
    for (const CString& strKey : m_strFixedKey)
      ar << strKey;
    const CVxLtEntityItem* pLine = m_pCmdManage->GetLtCurrentLine();
    const CVxLtEntityItem* pFace = m_pCmdManage->GetLtCurrentFace();
    // A group that is not set is stored as an empty key, which loading turns into the fixed Line
    // or Face group.
    ar << (pLine ? pLine->GetKey() : CString()) << (pFace ? pFace->GetKey() : CString());
    return;
  }
  LONG nVersion = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kOrbentVersion, "COrbentStd");
  // Loading fills this separate manager and local keys first, so a read that throws leaves the
  // present tree as it was.
  CCmdManage fresh;
  fresh.Serialize(ar, 0);
  // Items a version-0 stream lacks keep empty keys and are made below.
  std::array<CString, kOrbentFixedLtCount> strFixedKey;
  const int nStoredKeys = nVersion >= 1 ? kOrbentFixedLtCount : kOrbentFixedLtCountV0;
  for (int i = 0; i < nStoredKeys; ++i)
    ar >> strFixedKey[i];
  CString strLineKey;
  CString strFaceKey;
  ar >> strLineKey >> strFaceKey;
  // Everything was read: take the tree over. The history and a running action belong to the old
  // tree and end with it.
  m_pCmdManage->CancelAction();
  // Must follow the cancel, which can still put a step into the history when the action had
  // changed the model.
  m_pCmdManage->GetHistory().Clear();
  m_pCmdManage->m_mapSelected.RemoveAll();
  m_pCmdManage->SetCurItem(nullptr);
  m_pCmdManage->SwapContent(fresh);
  m_strFixedKey = strFixedKey;
  CreateFixedLt();
  // CreateFixedLt marks only the groups it makes, so the loaded ones are marked here.
  for (int i = 0; i < kOrbentFixedLtCount; ++i)
    if (CVxLtEntityItem* p = FindItem(m_strFixedKey[i]))
      p->SetReadOnly(TRUE);
  // Looked up after the swap, so that the keys resolve in the loaded tree.
  CVxLtEntityItem* pLine = FindItem(strLineKey);
  CVxLtEntityItem* pFace = FindItem(strFaceKey);
  m_pCmdManage->SetLtCurrentLine(pLine ? pLine : GetLtLineItem());
  m_pCmdManage->SetLtCurrentFace(pFace ? pFace : GetLtFaceItem());
}
