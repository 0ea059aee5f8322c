// COrbentStd: the command generator of a document: it owns the command manager (the 3-D entity
// manager), makes the fixed layer items, the program's polylines and ground surfaces, keeps the
// render windows' slots and stores its part of the project file.
#pragma once

#include "Arrays/VectorArray.h"
#include "String.h"
#include "Types.h"
#include "Values/DRect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class CCmdInputRouter;
class CCmdEttPolyline;
class CCmdEttSurface;
class CCmdManage;
class CVxLtEntityItem;
class CVxRenderWnd;
struct CVxThreeNode;

// The fixed layer items, in the order CreateFixedLt makes them.
enum class OrbentFixedLt : std::int32_t
{
  Existing = 0,            // "현황": the existing condition (command 50192 toggles it)
  Alignment = 1,           // "선형" under it
  Obstacle = 2,            // "지장물"
  Topographic = 3,         // "원지반면": the natural ground surfaces
  Designed = 4,            // "굴착지반면": the excavation ground surfaces
  Geology = 5,             // "지반정보"
  Line = 6,                // "Line": the group of new lines
  Face = 7,                // "Face": the group of new faces
  TopographicExterior = 8, // "Exterior" and "Interior" under the natural ground item
  TopographicInterior = 9,
  DesignedExterior = 10, // "Exterior" and "Interior" under the excavation ground item
  DesignedInterior = 11,
  StratumSoil = 12, // the stratum items under "지반정보": "토사", "풍화암", "연암", "경암"
  StratumWeatheredRock = 13,
  StratumSoftRock = 14,
  StratumHardRock = 15,
  GroundWater = 16, // "지하수" under "지반정보"
};
inline constexpr int kOrbentFixedLtCount = 17;
// The items a version-0 stream stores.
inline constexpr int kOrbentFixedLtCountV0 = 8;

// Surface types of MakeSurface.
inline constexpr int kOrbentSurfaceNatural = 0;
inline constexpr int kOrbentSurfaceExcavation = 1;

class COrbentStd
{
public:
  static constexpr int kRenderWndSlots = 4;

  COrbentStd();
  ~COrbentStd();
  COrbentStd(const COrbentStd&) = delete;
  COrbentStd& operator=(const COrbentStd&) = delete;

  // The command manager, owned; never null.
  CCmdManage* GetCmdManage() const { return m_pCmdManage.get(); }
  // The interactive path of the document's render windows to the running action; never null.
  CCmdInputRouter& GetCmdInput() const { return *m_pCmdInput; }
  // A key of a render window (written to the manager's journal): Esc cancels the running action,
  // Return ends it, other keys go to it.
  void OnKeyDown(UINT nVk);
  // Stores the owner's data as the user data of the command manager and of the entity-root object.
  void SetUserData(void* pData);

  // Makes the fixed layer items that do not exist yet (the first call makes all of them). They are
  // read-only in the layer tree.
  void CreateFixedLt();
  // A fixed layer item, or null before CreateFixedLt.
  CVxLtEntityItem* GetFixedLt(OrbentFixedLt kind) const;
  CVxLtEntityItem* GetLtLineItem() const { return GetFixedLt(OrbentFixedLt::Line); }
  CVxLtEntityItem* GetLtFaceItem() const { return GetFixedLt(OrbentFixedLt::Face); }

  // The 3-D view's own render window (not owned; the view sets and clears it).
  CVxRenderWnd* GetViewRenderWnd() const { return m_pViewRenderWnd; }
  void SetViewRenderWnd(CVxRenderWnd* pWnd) { m_pViewRenderWnd = pWnd; }
  // The render windows of the view's four extra windows (not owned; the view sets and clears them).
  // Slots outside 0..3 are ignored (null).
  CVxRenderWnd* GetRenderWnd(int nSlot) const;
  void SetRenderWnd(int nSlot, CVxRenderWnd* pWnd);

  // A polyline through the points under pLayer (the current line layer when null, the manager's root
  // when there is none), named strName; nFlag 1 marks a boundary line of GetRectBoundary. Owned by
  // the manager; null for fewer than two points.
  CCmdEttPolyline* MakePolyLine(const CVectorArray& points, CVxLtEntityItem* pLayer, const CString& strName,
                                int nFlag);
  // A surface of the triangles over the points: kind 129 under the natural ground item for type
  // kOrbentSurfaceNatural, kind 130 under the excavation ground item otherwise (the fixed items are
  // made when missing). Triangles with an index outside the points are skipped. Owned by the manager.
  CCmdEttSurface* MakeSurface(const CVectorArray& points, const std::vector<CVxThreeNode>& triangles,
                              int nType);
  // The plan extent (x, y) of every polyline made with flag 1: FALSE and rect unchanged when none.
  BOOL GetRectBoundary(CDRect& rect) const;

  // The command generator's part of the project file. Loading reads into a fresh manager and takes it
  // over only when everything was read; a fixed item whose key no longer resolves is made again.
  // 0  entity manager's stream, keys of the fixed items, keys of the current line and face layers
  // 1  the keys of the nine surface, stratum and ground-water items after the first eight keys
  void Serialize(CArchive& ar);

private:
  CVxLtEntityItem* FindItem(const CString& strKey) const;

  std::unique_ptr<CCmdManage> m_pCmdManage;
  std::unique_ptr<CCmdInputRouter> m_pCmdInput;
  std::array<CString, kOrbentFixedLtCount> m_strFixedKey;
  CVxRenderWnd* m_pViewRenderWnd = nullptr;
  std::array<CVxRenderWnd*, kRenderWndSlots> m_pRenderWnd{};
};
