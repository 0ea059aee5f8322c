// The recording render window of the tests.
#include "VxRenderWnd.h"

#include <iterator>
#include <utility>

// Logs the calls made on a render window. The overrides turn their numbers into doubles and pass
// them to Record, which appends them to one list under the call's name, and messages to the bus
// target land in the same list. Some setters also keep their argument in a field, from which the
// matching Get method answers. The start and end calls move a depth counter that IsRendering
// reads.
CVxRecordingRenderWnd::CVxRecordingRenderWnd()
    : m_busTarget(
          [this](const CBusMessage& msg) -> LRESULT
          {
            // The handler holds this, so the window must keep its address; the header deletes
            // copying for that class. A double holds integers exactly only up to 2 to the power of
            // 53, so larger parameters are rounded.
            Record("Message", {static_cast<double>(msg.message), static_cast<double>(msg.wParam),
                               static_cast<double>(msg.lParam)});
            return 0;
          })
{
}

void CVxRecordingRenderWnd::Record(const char* name, std::vector<double> values)
{
  m_calls.push_back({CString(name), std::move(values)});
}

std::vector<CString> CVxRecordingRenderWnd::Names() const
{
  std::vector<CString> out;
  for (const CRenderWndCall& c : m_calls)
    out.push_back(c.name);
  return out;
}

void CVxRecordingRenderWnd::OpenGLRenderStart()
{
  // A counter rather than a flag: after two starts and one end the depth is 1 and IsRendering
  // still answers TRUE.
  ++m_nDepth;
  Record("OpenGLRenderStart");
}

void CVxRecordingRenderWnd::OpenGLRenderEnd()
{
  // A surplus end must not take the depth to -1, or the next start would only reach 0 and
  // IsRendering would answer FALSE. The call is recorded all the same.
  if (m_nDepth > 0)
    --m_nDepth;
  Record("OpenGLRenderEnd");
}

void CVxRecordingRenderWnd::InvalidateAllWnd()
{
  Record("InvalidateAllWnd");
}

void CVxRecordingRenderWnd::InvalidateWnd()
{
  Record("InvalidateWnd");
}

void CVxRecordingRenderWnd::FitArea(LONG nCode)
{
  Record("FitArea", {static_cast<double>(nCode)});
}

void CVxRecordingRenderWnd::SetLight(int nLight, VxLightKind kind, float r, float g, float b, float a)
{
  // The floats are widened, so a recorded 0.1f differs from the double 0.1.
  Record("SetLight", {static_cast<double>(nLight), static_cast<double>(static_cast<int>(kind)), r, g, b, a});
}

void CVxRecordingRenderWnd::SetEyes(const CVector& vEye, const CVector& vTarget, const CVector& vUp)
{
  Record("SetEyes", {vEye.x, vEye.y, vEye.z, vTarget.x, vTarget.y, vTarget.z, vUp.x, vUp.y, vUp.z});
}

void CVxRecordingRenderWnd::SetEyesDirect(const CVector& vEye, const CVector& vDir)
{
  Record("SetEyesDirect", {vEye.x, vEye.y, vEye.z, vDir.x, vDir.y, vDir.z});
}

void CVxRecordingRenderWnd::SetClippingVolume(int nOn)
{
  Record("SetClippingVolume", {static_cast<double>(nOn)});
}

void CVxRecordingRenderWnd::SetViewType(int nType)
{
  m_nViewType = nType;
  Record("SetViewType", {static_cast<double>(nType)});
}

void CVxRecordingRenderWnd::ZoomAll(int nOption)
{
  Record("ZoomAll", {static_cast<double>(nOption)});
}

namespace
{

// The numbers of the values, appended in order.
void Append(std::vector<double>& out, const CVector& v)
{
  out.insert(out.end(), {v.x, v.y, v.z});
}

void Append(std::vector<double>& out, const CCube& c)
{
  Append(out, c.m_v1);
  Append(out, c.m_v2);
}

} // namespace

void CVxRecordingRenderWnd::SetOrthoViewSet(const CVxOrthoViewSet& view)
{
  m_ortho = view;
  // The order is cube (6 numbers), rect (4), d (5), vector (3), nValue, vLast (3): 22 values, with
  // nValue at index 18. Readers of the record depend on these positions.
  std::vector<double> values;
  Append(values, view.cube);
  values.insert(values.end(), {view.rect.left, view.rect.top, view.rect.right, view.rect.bottom});
  values.insert(values.end(), std::begin(view.d), std::end(view.d));
  Append(values, view.vector);
  values.push_back(view.nValue);
  Append(values, view.vLast);
  Record("SetOrthoViewSet", std::move(values));
}

void CVxRecordingRenderWnd::SetPerspectViewSet(const CVxPerspectViewSet& view)
{
  m_persp = view;
  // Here the order is cube (6), v1 and v2 (3 each), dValue, vector (3), nValue, vLast (3): 20
  // values, with dValue at index 12.
  std::vector<double> values;
  Append(values, view.cube);
  Append(values, view.v1);
  Append(values, view.v2);
  values.push_back(view.dValue);
  Append(values, view.vector);
  values.push_back(view.nValue);
  Append(values, view.vLast);
  Record("SetPerspectViewSet", std::move(values));
}

void CVxRecordingRenderWnd::SetEyesCenter(const CVector& vCentre)
{
  m_vEyesCenter = vCentre;
  Record("SetEyesCenter", {vCentre.x, vCentre.y, vCentre.z});
}

void CVxRecordingRenderWnd::RemoveAllDataCallList(int nWnd)
{
  Record("RemoveAllDataCallList", {static_cast<double>(nWnd)});
}

void CVxRecordingRenderWnd::FitAreaOnlySelected()
{
  Record("FitAreaOnlySelected");
}

void CVxRecordingRenderWnd::ResetSelection(int nFlag1, int nFlag2)
{
  Record("ResetSelection", {static_cast<double>(nFlag1), static_cast<double>(nFlag2)});
}

void CVxRecordingRenderWnd::SetEyeByNormal(const CVector& vNormal)
{
  Record("SetEyeByNormal", {vNormal.x, vNormal.y, vNormal.z});
}

void CVxRecordingRenderWnd::SetCullingPlane(const CVector& pt, const CVector& normal)
{
  Record("SetCullingPlane", {pt.x, pt.y, pt.z, normal.x, normal.y, normal.z});
}

void CVxRecordingRenderWnd::ClearCullingPlane()
{
  Record("ClearCullingPlane");
}

void CVxRecordingRenderWnd::CompileItemList(CVxLtEntityItem* pItem)
{
  // Only the pointer is kept and the record carries no numbers, so the item is told apart by this
  // field alone.
  m_pLastCompiledItem = pItem;
  Record("CompileItemList");
}

void CVxRecordingRenderWnd::SetValueProprety(CVxEntityObj* pEtt, LONG nId, const void* pValue)
{
  // The base call keeps the display flag that IsEntityDisplayed reads; recording alone would leave
  // it unchanged.
  CVxRenderWnd::SetValueProprety(pEtt, nId, pValue);
  // The value is read as a BOOL whatever the id, so a non-null pValue must point to a BOOL even
  // for ids that the base ignores.
  Record("SetValueProprety", {static_cast<double>(nId), pValue ? static_cast<double>(*static_cast<const BOOL*>(pValue)) : -1.0});
}
