// CKsarRakerPileHor and CKsarRakerPileVer: the horizontal and vertical pile pieces of a raker base,
// each a raker-pile catalogue index and two points; their shared part reads the raker-pile type.
#pragma once

#include "Support/KsarPointPairMember.h"

class CDBMatBeam;
class CKsarDBRakerPile;

class CKsarRakerPilePiece : public CKsarPointPairMember
{
public:
  CString GetKeyDataRaker() const { return GetKeyRefFirst(); }
  // The raker-pile type at the index and its beam; null without.
  CKsarDBRakerPile* GetDBRakerPile() const;
  CDBMatBeam* GetDBMatBeam() const;
  // Assigns the record into the shared entry; nothing without one.
  void SetDBRakerPile(const CKsarDBRakerPile* pRecord);

protected:
  CKsarRakerPilePiece() : CKsarPointPairMember(0) {}
};

class CKsarRakerPileHor : public CKsarRakerPilePiece
{
public:
  CKsarRakerPileHor& operator=(const CKsarRakerPileHor& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;
};

class CKsarRakerPileVer : public CKsarRakerPilePiece
{
public:
  CKsarRakerPileVer& operator=(const CKsarRakerPileVer& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;
};
