// CVxEntityObj: the base of every 3-D entity: kind, class name, copy, and the display properties
// (shade, visibility, colour, transparency, display-list state) the views read.
#pragma once

#include "VxEttKind.h"
#include "VxLtEntityItem.h"

#include "Values/Vector.h"

class CVxRenderData;
class CXTPPropertyGridItem;

// Command state of GetCmdState / SetCmdState: the entity's faces are drawn as their edges.
inline constexpr int VX_CMD_STATE_SKELETON = 2;

class CVxEntityObj : public CVxLtEntityItem
{
public:
  // A group entity (no geometry): visible, shaded, opaque, in its theme colour.
  CVxEntityObj();
  ~CVxEntityObj() override;

  CString GetRuntimeClassName() const override { return "CVxEntityObj"; }
  CVxEntityObj* GetEntity() override { return this; }
  const CVxEntityObj* GetEntity() const override { return this; }
  virtual VxEttKind GetEttKind() const { return VxEttKind::Group; }

  // A new GUID text, different on every call (Core's CreateGuidString and its test sequence).
  static CString CreateGUID();
  // TRUE when the points lie within tol of each other (Euclidean distance, 3-D or plan).
  static BOOL EQUAL_Vec(const CVector& a, const CVector& b, double tol);
  static BOOL EQUAL_CDPoint(const CDPoint& a, const CDPoint& b, double tol);

  // Copies the display properties and the geometry of an entity of the same class (CopyFrom of a
  // derived class copies its own data too). Key, name, tree place and selection are not copied.
  virtual void CopyFrom(const CVxEntityObj& other);
  // Whether the manager may make a new entity of this class from its class name and a copy (TRUE for
  // every geometric entity).
  virtual BOOL CanRecreate() const { return TRUE; }

  // Moves the geometry by v (groups have none).
  virtual void Move(const CVector& v);

  // The smart-entity queries of the members linked to entities (CSmartEntity answers them; every
  // other entity gives the neutral values below). The framework knows nothing of the members: the
  // linked member is a CObject that its owner casts back.
  virtual BOOL IsSmartBeam() const { return FALSE; }
  // The member linked to the entity, or null; not owned.
  virtual CObject* GetSyncData() const { return nullptr; }
  // Appends the entities connected to this one (CVxEntityObj*, not owned).
  virtual void GetListConnectedObj(CPtrList& list) const { (void)list; }
  // Keys of the entities this one refers to, empty when none.
  virtual CString GetEttKeyRefFirst() const { return CString(); }
  virtual CString GetEttKeyRefSecond() const { return CString(); }
  // Key of the support level the entity lies on, empty when none.
  virtual CString GetRfKeySppStep() const { return CString(); }
  // Beta angle (degrees), cut-back lengths (mm) and cut-back angle pairs (degrees) at both ends.
  virtual double GetBetaAngle() const { return 0.0; }
  virtual double GetCutbackLengthStt() const { return 0.0; }
  virtual double GetCutbackLengthEnd() const { return 0.0; }
  virtual CDPoint GetCutbackAngleHorzStt() const { return CDPoint(); }
  virtual CDPoint GetCutbackAngleHorzEnd() const { return CDPoint(); }
  virtual CDPoint GetCutbackAngleVertStt() const { return CDPoint(); }
  virtual CDPoint GetCutbackAngleVertEnd() const { return CDPoint(); }
  // Start and end of a beam (m); the origin for other entities.
  virtual CVector GetPositionStt() const { return CVector(); }
  virtual CVector GetPositionEnd() const { return CVector(); }
  // Cardinal point of a beam's section (1..9); -1 for other entities.
  virtual LONG GetCardinalPoint() const { return -1; }

  // bRedraw is accepted for the callers' signature; the display list is marked stale either way.
  void SetShade(BOOL bShade, int bRedraw = 1);
  BOOL IsShade() const { return m_bShade; }
  void SetVisible(BOOL bVisible, int bRedraw = 1);
  BOOL IsVisible() const { return m_bVisible; }
  // An entity the command generator made: a smart entity or one of the command kinds (100 and up).
  BOOL IsCommandEntity() const;
  // Command state n (VX_CMD_STATE_...); FALSE for any other n. A display state, not stored.
  BOOL GetCmdState(int n) const;
  // Sets state n to 0 or 1 and marks the display list stale; other n are ignored.
  void SetCmdState(int n, BOOL bOn);
  // Red, green, blue as fractions 0..1. Until a colour is set the entity shows its theme colour.
  void SetDrawColor(const CVector& color);
  void SetDrawColor(double r, double g, double b) { SetDrawColor(CVector(r, g, b)); }
  CVector GetDrawColor() const { return m_bColorSet ? m_vColor : GetThemeColor(); }
  // The default colour of the entity's kind.
  virtual CVector GetThemeColor() const { return CVector(0.75, 0.75, 0.75); }
  // Opacity factor of the display: 1.0 opaque, smaller values more transparent.
  void SetTrans(double dTrans);
  double GetTrans() const { return m_dTrans; }
  // The shift (m) the render windows draw and pick the entity moved by, the geometry untouched (a
  // spread-out view); zero by default. A display state: neither stored nor copied.
  void SetDisplayOffset(const CVector& v);
  const CVector& GetDisplayOffset() const { return m_vDisplayOffset; }

  // The display list: built, discarded or rebuilt by the render window; here a flag the window reads.
  // The argument (the window number, -1 for all) is accepted for the callers' signature.
  virtual void CreateCallList(int nWnd = -1);
  virtual void DeleteCallList(int nWnd = -1);
  void RecreateCallList(int nWnd = -1);
  BOOL IsCallListValid() const { return m_bCallList; }
  // A number that changes whenever the display list is marked stale, discarded or recreated, so a
  // window sees a RecreateCallList between two paints.
  unsigned GetCallListStamp() const { return m_nCallListStamp; }

  // Two numbers the caller attaches to the entity (a member's kind and index, say); 0, 0 until set.
  // The base stream does not keep them; entities that need them stored keep them in their own.
  void SetUserData(LONG nA, LONG nB)
  {
    m_nUserA = nA;
    m_nUserB = nB;
  }
  void GetUserData(LONG& nA, LONG& nB) const
  {
    nA = m_nUserA;
    nB = m_nUserB;
  }

  // Fills data with what the entity draws (model coordinates, m) and its looks; the base clears the
  // geometry and sets the looks (a group draws nothing). Non-finite points are left out and counted.
  virtual void GetRenderData(CVxRenderData& data) const;

  // The entity's own rows of the object-information grid, added under the category; the base adds
  // none.
  virtual void AddOwnProperties(CXTPPropertyGridItem& category);
  // An edited row of the grid: TRUE when it was one of the entity's own and changed it; the base
  // takes none.
  virtual BOOL ApplyOwnProperty(const CXTPPropertyGridItem& item);

  // 0  display properties (shade, visible, colour set or not, colour, transparency) after the item's part
  // 1  then the skeleton state
  void Serialize(CArchive& ar) override;

protected:
  // Marks the display list stale after a change of geometry or looks.
  void Invalidate()
  {
    m_bCallList = FALSE;
    ++m_nCallListStamp;
  }

private:
  BOOL m_bShade = TRUE;
  BOOL m_bVisible = TRUE;
  BOOL m_bColorSet = FALSE;
  CVector m_vColor;
  double m_dTrans = 1.0;
  BOOL m_bSkeleton = FALSE;
  CVector m_vDisplayOffset;
  BOOL m_bCallList = FALSE;
  unsigned m_nCallListStamp = 0;
  LONG m_nUserA = 0;
  LONG m_nUserB = 0;
};
