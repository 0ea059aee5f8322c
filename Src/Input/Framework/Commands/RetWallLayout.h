// The layout of retaining-wall segments and side piles on excavation-wall faces: a segment of a
// catalogue wall type over each face (or over the part of it between two alignment points), and the
// wall's side piles at a spacing. The drag-drop of a wall type and the layout actions (10085 "흙막이벽
// 재료 배치", 10107 "측면파일 다시 배치") share it.
#pragma once

#include "Arrays/VectorArray.h"
#include "Command/CmdActBase.h"

#include "String.h"
#include "Types.h"

#include <memory>
#include <vector>

class CCmdManage;
class CKsarObj;
class CKsarRetainingWall;
class CPtrArray;
class CSmartBeamRetWallBit;
class CSmartMemberEntity;
class CSmartPieceExcavationWall;
class CVxEntityObj;

// What a wall-type drop lays out, prepared on the prototype segment entity before the drop.
struct CRetWallLayoutRequest
{
  CKsarObj* pSite = nullptr;     // not owned
  BOOL bRange = FALSE;           // only between the two points (alignment placement)
  CVector vStt;                  // m
  CVector vEnd;                  // m
  double dSidePileSpacing = 0.0; // mm; 0: the wall type's own spacing
};

// The upper and lower rows of a vertical face, each from the face's start to its end along vDir (a
// plan unit vector): the boundary's top and bottom chains between its two plan ends. FALSE for a
// face that is not vertical or has no such chains.
BOOL GetFaceRows(const CVectorArray& boundary, const CVector& vDir, CVectorArray& upper, CVectorArray& lower);
// The part of a row whose plan coordinate along vDir lies between those of the two points, cut at
// them; empty when less than a piece of the row lies between them.
CVectorArray ClipRowBetween(const CVectorArray& row, const CVector& vDir, const CVector& vStt,
                            const CVector& vEnd);

// The wall of the face (through the face's linked wall-entity key and its site); null without.
CKsarRetainingWall* GetFaceWall(const CSmartPieceExcavationWall& face);
// The excavation-wall face of the entity key under the site's tree item; null without.
CSmartPieceExcavationWall* FindExcavationFace(const CKsarObj& site, const CString& strKey);
// The excavation-wall faces under the site's tree item, in tree order.
std::vector<CSmartPieceExcavationWall*> GetSiteExcavationFaces(const CKsarObj& site);

// Prepares the prototype for face placement on the group of entities: TRUE when one of them is an
// excavation-wall face of the site with a wall.
BOOL SetRetWallDataNormalMode(CSmartBeamRetWallBit& prototype, const CPtrArray& group, CKsarObj* pSite);
// The same for alignment placement between the two points (m).
BOOL SetRetWallDataLineMode(CSmartBeamRetWallBit& prototype, const CPtrArray& group, CKsarObj* pSite,
                            const CVector& vStt, const CVector& vEnd);
// The side-pile spacing (mm) of the walls the prototype lays out next.
void SetRetWallDataBeforeCreate(CSmartBeamRetWallBit& prototype, double dSpacingMM);

// Adds a segment of the catalogue index to the face's wall over the face (within the request's
// range) and makes its entity (not yet in the tree); null when the face gives no rows.
std::unique_ptr<CSmartBeamRetWallBit> LayOutSegment(const CRetWallLayoutRequest& request, LONG nIndex,
                                                    CSmartPieceExcavationWall& face);
// The entities of the wall's side piles that have none (not yet in the tree), each pile taking
// its entity's key.
std::vector<std::unique_ptr<CSmartMemberEntity>> MakeSidePileEntities(CKsarObj& site,
                                                                      CKsarRetainingWall& wall);
// Commits new entities under the site's tree item as one 10068 step of the name; nothing for none.
// bNewMembers: the entities' members are new too and leave their owners with the step's undo.
void CommitNewEntities(CCmdManage& manage, CKsarObj& site,
                       std::vector<std::unique_ptr<CSmartMemberEntity>>& etts, const char* pszName,
                       BOOL bNewMembers);
// Places the wall's default side piles at the spacing (mm; the wall type's when 0) and makes the
// entities of its piles that have none (not yet in the tree).
std::vector<std::unique_ptr<CSmartMemberEntity>> PlaceSidePiles(CKsarObj& site, CKsarRetainingWall& wall,
                                                                double dSpacingMM);
// Takes the wall's side piles (bSegments: also its segments) out into the action's step, with their
// entities where they have one, so that undo brings every one back.
void EraseWallMembers(CCmdActBase& action, CKsarRetainingWall& wall, BOOL bSegments);

// Registers the drag-drop of a wall type (the prototype CSmartBeamRetWallBit, the catalogue index
// as the first value) on excavation-wall faces: a segment on each face and the side piles of walls
// that have none, committed with one 10068 "Create RetWall". An unknown index makes nothing.
void RegisterRetWallDragDropHandler();

inline constexpr LONG kCmdActionLayoutWalls = 10085;
inline constexpr LONG kCmdActionReplaceSidePiles = 10107;

// 10085: every wall of the manager's site that has a chosen wall type is laid out again over its
// faces (between the two points when they are not both zero): its old segments and side piles go
// and the new ones come in the action's one step.
class CCmdActLayoutWalls : public CCmdActBase
{
public:
  void SetStationPoints(const CVector& vStt, const CVector& vEnd)
  {
    m_vStt = vStt;
    m_vEnd = vEnd;
  }
  const CVector& GetPointStt() const { return m_vStt; }
  const CVector& GetPointEnd() const { return m_vEnd; }
  void OnStart() override;

private:
  CVector m_vStt; // m
  CVector m_vEnd; // m
};

// 10107: the side piles of the manager's site are removed and placed again at the spacing (m); a
// spacing that is not positive changes nothing.
class CCmdActReplaceSidePiles : public CCmdActBase
{
public:
  void SetSpacing(double dSpacing) { m_dSpacing = dSpacing; }
  double GetSpacing() const { return m_dSpacing; }
  void OnStart() override;

private:
  double m_dSpacing = 0.0; // m
};
