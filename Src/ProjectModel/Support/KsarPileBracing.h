// CKsarMidPileBracing, CKsarMidPileStiffner and CKsarSidePileBracing: the bracing and stiffeners
// between middle piles and the bracing between side piles of a support level; each a catalogue
// index (entry 1 by default) and two points.
#pragma once

#include "Support/KsarPointPairMember.h"

#include "String.h"

class CDBMatBeam;
class CKsarDBBracing;
class CKsarDBStiffener;

class CKsarMidPileBracing : public CKsarPointPairMember
{
public:
  CKsarMidPileBracing() : CKsarPointPairMember(1) {}
  CKsarMidPileBracing& operator=(const CKsarMidPileBracing& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;
  // The middle-pile bracing type and its second section; null without.
  CKsarDBBracing* GetDBBracing() const;
  void SetDBBracing(const CKsarDBBracing* pRecord);
  CDBMatBeam* GetDBMatBeam() const;
};

class CKsarMidPileStiffner : public CKsarPointPairMember
{
public:
  CKsarMidPileStiffner() : CKsarPointPairMember(1) {}
  CKsarMidPileStiffner& operator=(const CKsarMidPileStiffner& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;
  // The middle-pile stiffener type; its first group decides section and size text.
  CKsarDBStiffener* GetDBStiffner() const;
  void SetDBStiffner(const CKsarDBStiffener* pRecord);
  CDBMatBeam* GetDBMatBeam() const;
  CString GetStrType() const;
};

class CKsarSidePileBracing : public CKsarPointPairMember
{
public:
  CKsarSidePileBracing() : CKsarPointPairMember(1) {}
  CKsarSidePileBracing& operator=(const CKsarSidePileBracing& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;
  // The side-pile bracing type and its fourth section; null without.
  CKsarDBBracing* GetDBBracing() const;
  void SetDBBracing(const CKsarDBBracing* pRecord);
  CDBMatBeam* GetDBMatBeam() const;
};
