// The 3-D entities of a site's retaining walls: the wall itself along its upper basic points (169),
// its segments as slabs of the wall thickness (137) and its side piles as section solids (139).
// Each finds its member through its site and key and rebuilds its geometry from it.
#pragma once

#include "Commands/RetWallLayout.h"
#include "Commands/SectionOutline.h"
#include "Commands/SmartMemberEntity.h"

#include "Arrays/VectorArray.h"

class CKsarObj;
class CKsarRetainingWall;
class CKsarRetainingWallBit;
class CKsarSidePile;

// The retaining wall (kind 169): its line through the wall's upper basic points, named after it.
class CSmartBeamRetWall : public CSmartMemberEntity
{
public:
  CSmartBeamRetWall();
  CString GetRuntimeClassName() const override { return "CSmartBeamRetWall"; }

  // Links the entity to the wall of the key (of the entity's site) and builds it; FALSE for a key
  // that names no wall.
  BOOL Create(const CString& strWallKey);
  BOOL Create() override { return Make(); }
  // The name and the line again from the wall; FALSE without the wall.
  BOOL Make() override;
  CKsarRetainingWall* GetRetainingWall() const;
  void GetRenderData(CVxRenderData& data) const override;

private:
  CVectorArray m_arrLine;
};

// A wall segment (kind 137): the band between its upper and lower boundary, drawn as a slab of the
// segment record's thickness centred on the band.
class CSmartBeamRetWallBit : public CSmartMemberEntity
{
public:
  CSmartBeamRetWallBit();
  CString GetRuntimeClassName() const override { return "CSmartBeamRetWallBit"; }

  // Links the entity to the segment of the key (in any wall of the site) and builds it; FALSE
  // without the segment.
  BOOL Create(const CString& strBitKey);
  // The boundary again from the segment; FALSE without the segment.
  BOOL Make() override;
  // The segment takes the catalogue index and the rows of the excavation-wall face of the key (over
  // the face's plan extent, with the site's margins), and the entity names that face; then Make.
  // FALSE without the segment or the face.
  BOOL Make(LONG nIndex, const CString& strKeyFace);
  // Make(index, face) with the segment's own catalogue index when the entity names a face, else
  // Make(); then the display lists again.
  BOOL Rebuild();
  CKsarRetainingWallBit* GetBit() const;
  void GetRenderData(CVxRenderData& data) const override;
  // The entity key of the excavation-wall face the segment stands on; empty when none.
  const CString& GetKeyFace() const { return m_strKeyFace; }
  void SetKeyFace(const CString& strKey) { m_strKeyFace = strKey; }
  // 0  face key (after the member entity's stream)
  void Serialize(CArchive& ar) override;

  // What the next drop of this entity as a prototype lays out.
  CRetWallLayoutRequest& GetLayoutRequest() { return m_request; }

private:
  CString m_strKeyFace;
  CRetWallLayoutRequest m_request;
  CVectorArray m_arrUpper;
  CVectorArray m_arrLower;
  double m_dThick = 0.0; // m
};

// A side pile (kind 139): the pile's section swept from its top to its bottom.
class CSmartBeamSidePile : public CSmartMemberEntity
{
public:
  CSmartBeamSidePile();
  CString GetRuntimeClassName() const override { return "CSmartBeamSidePile"; }

  // Links the entity to the side pile of the key (in any wall of the site) and builds it.
  BOOL Create(const CString& strPileKey);
  // Top and bottom from CKsarRetainingWall::GetVPosSidePile, the section from the wall's record;
  // FALSE without the pile.
  BOOL Make() override;
  CKsarSidePile* GetSidePile() const;
  // The wall holding the pile; null without.
  CKsarRetainingWall* GetRetainingWall() const;
  void GetRenderData(CVxRenderData& data) const override;

private:
  CSectionOutline m_outline;
  CVector m_vTop;
  CVector m_vBottom;
  CVector m_vUp;
};

// The site of a member entity (its temporary object), or null.
CKsarObj* GetEntitySite(const CSmartMemberEntity& ett);
