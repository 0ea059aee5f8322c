// The entity managers' builders of beams, round solids and plates, the pending section and the filing
// of a new entity under the layer path of its name.
#include "VxEttBeam.h"
#include "VxManage.h"

#include "Arrays/VectorArray.h"
#include "VxRenderData.h"

#include <cmath>

namespace
{
// Builds new entities and hangs them in the manager's item tree. Each builder checks its input and
// returns null before it creates anything, then fills the entity under a unique_ptr and hands it
// to FileEntity, which finds or adds the layer items and passes ownership to the tree. AddSection
// leaves a profile in the manager that the next AddBeam uses up, so it has to be called before the
// beam it belongs to.
BOOL IsFiniteNumbers(std::initializer_list<double> values)
{
  for (double d : values)
    if (!std::isfinite(d))
      return FALSE;
  return TRUE;
}

BOOL IsAxis(const CVector& vStt, const CVector& vEnd)
{
  return IsFiniteVector(vStt) && IsFiniteVector(vEnd) && (vEnd - vStt).GetLength() > 0.0;
}

std::vector<CVector> ToPoints(const CVectorArray& arr)
{
  std::vector<CVector> pts;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    pts.push_back(arr.GetAt(i));
  return pts;
}
} // namespace

void CVxEttManage::AddSection(const CString& strName, LONG nKind, double s1, double s0, double s4, double s5)
{
  // A non-finite size also drops a section set earlier, so the next beam gets no profile rather
  // than an old one.
  if (!IsFiniteNumbers({s1, s0, s4, s5}))
  {
    m_pPendingSection.reset();
    return;
  }
  m_pPendingSection = std::make_unique<CVxBeamProfile>(CVxBeamProfile{strName, nKind, s1, s0, s4, s5});
}

std::unique_ptr<CVxBeamProfile> CVxEttManage::TakePendingSection() { return std::move(m_pPendingSection); }

CVxEntityObj* CVxEttManage::FileEntity(std::unique_ptr<CVxEntityObj> pEtt, const CString& strName)
{
  CVxLtEntityItem* pParent = GetRootItem();
  std::string name = strName.str();
  std::size_t from = 0;
  // The name "a/b/c" leads to the layers a and b and an entity named c; empty parts are skipped,
  // so "a//c" files c directly under a.
  for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', from))
  {
    const CString strPart(name.substr(from, slash - from).c_str());
    from = slash + 1;
    if (strPart.IsEmpty())
      continue;
    CVxLtEntityItem* pChild = pParent->GetChildItem(strPart);
    // An item that carries an entity cannot serve as a layer, so a new layer item is made even
    // though the name is found.
    if (!pChild || pChild->GetEntity())
      pChild = pParent->TakeLtEtt(new CVxLtEntityItem(strPart));
    pParent = pChild;
  }
  return static_cast<CVxEntityObj*>(pParent->TakeLtEtt(pEtt.release(), CString(name.substr(from).c_str())));
}

CVxEttPlate* CVxEttManage::AddPlate(LONG, LONG, const CVectorArray& outline1, const CVectorArray& outline2,
                                    const CVector& colour, double dTrans, const CString& strName, int,
                                    const CString&, int, int)
{
  std::vector<CVector> a = ToPoints(outline1), b = ToPoints(outline2);
  if (a.size() < 3 || a.size() != b.size())
    return nullptr;
  // The size test above lets one index run over both outlines.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!IsFiniteVector(a[i]) || !IsFiniteVector(b[i]))
      return nullptr;
  auto pPlate = std::make_unique<CVxEttPlate>();
  pPlate->SetOutlines(a, b);
  pPlate->SetDrawColor(colour);
  pPlate->SetTrans(dTrans);
  return static_cast<CVxEttPlate*>(FileEntity(std::move(pPlate), strName));
}

CVxEttBeam* CVxManage::AddBeam(LONG n1, LONG n2, const CVector& vStt, const CVector& vEnd,
                               const CDPoint& xyOrient, LONG n3, const CString& strName)
{
  // Taken before the axis test: after the early return the section would wait for some later beam.
  std::unique_ptr<CVxBeamProfile> pProfile = TakePendingSection();
  if (!IsAxis(vStt, vEnd))
    return nullptr;
  auto pBeam = std::make_unique<CVxEttBeam>();
  pBeam->SetPosition(vStt, vEnd);
  pBeam->SetOrientation(xyOrient);
  pBeam->SetNumbers(n1, n2, n3);
  if (pProfile)
    pBeam->SetProfile(*pProfile);
  return static_cast<CVxEttBeam*>(FileEntity(std::move(pBeam), strName));
}

CVxEttRound* CVxManage::AddCircleBeamBySolid(LONG, LONG, const CVector& vStt, const CVector& vEnd,
                                             double dDiameter, const CString& strName)
{
  // NaN compares false with everything and would slip past "<= 0.0", hence the separate finite
  // test.
  if (!IsAxis(vStt, vEnd) || !std::isfinite(dDiameter) || dDiameter <= 0.0)
    return nullptr;
  auto pRound = std::make_unique<CVxEttRound>();
  pRound->SetPosition(vStt, vEnd);
  pRound->SetDiameter(dDiameter);
  return static_cast<CVxEttRound*>(FileEntity(std::move(pRound), strName));
}
