// The recording render window of the tests.
#include "VxRenderWnd.h"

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
  ++m_nDepth;
  Record("OpenGLRenderStart");
}

void CVxRecordingRenderWnd::OpenGLRenderEnd()
{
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
