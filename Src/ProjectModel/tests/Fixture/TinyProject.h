// The "tiny project" of the model tests: a root wired to the default member catalogue, a
// terrain-mesh manager and its entity manager, two sites, deterministic GUIDs, and a helper that places beam entities linked to members.
#pragma once

#include "Root/KsarDataStd.h"

#include "Manager/MeshDataStd.h"
#include "SmartEntity.h"
#include "VxManage.h"

#include <memory>

class CKsarDBDataStd;
class CKsarSmartData;

namespace ksar::test {

class CTinyProject
{
public:
  // GUIDs run from firstGuid on; the root gets nSites sites "가시설1", ...
  explicit CTinyProject(int nSites = 2, ULONGLONG firstGuid = 1);
  ~CTinyProject();
  CTinyProject(const CTinyProject&) = delete;
  CTinyProject& operator=(const CTinyProject&) = delete;

  // Fills the sites with members of every part of the model that has fixture pieces (each part
  // keeps its pieces in its own Fixture/<Area>Fixture file and is called from here). The
  // constructor leaves the sites as a new project has them, which the golden files rely on.
  void Populate();

  CKsarDataStd& Root() { return *m_pRoot; }
  CKsarObj* Site(int i) { return m_pRoot->GetTempObj(i); }
  CVxManage& Entities() { return m_vxManage; }
  CKsarDBDataStd& Catalogue() { return *m_pDBDataStd; }

  // A smart beam from vStt to vEnd under the entity root, linked both ways to pData (which may be
  // null); returns the entity (owned by the entity manager).
  CSmartEntity* AddBeam(CKsarSmartData* pData, const CVector& vStt, const CVector& vEnd);
  // A smart entity that is not a beam (a piece), linked both ways to pData.
  CSmartEntity* AddPiece(CKsarSmartData* pData);

private:
  CVxManage m_vxManage;
  CMeshDataStd m_meshDataStd{&m_vxManage};
  std::unique_ptr<CKsarDBDataStd> m_pDBDataStd;
  std::unique_ptr<CKsarDataStd> m_pRoot;

  CSmartEntity* Attach(std::unique_ptr<CSmartEntity> pEtt, CKsarSmartData* pData);
};

} // namespace ksar::test
