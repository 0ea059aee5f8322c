// Off-screen captures through framebuffer objects whose entry points are fetched from the context
// at run time, with the back buffer as the fallback; and the render window's drawing entry points.
#include "Draw/GLRenderer.h"

#include "Draw/GLHeaders.h"
#include "Draw/GLSurface.h"
#include "View/CmdRenderWnd.h"

#include "VxEttManage.h"

#include <GL/glx.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The framebuffer-object constants (the same in the core and the extension).
constexpr GLenum kFramebuffer = 0x8D40;
constexpr GLenum kRenderbuffer = 0x8D41;
constexpr GLenum kColorAttachment0 = 0x8CE0;
constexpr GLenum kDepthAttachment = 0x8D00;
constexpr GLenum kFramebufferComplete = 0x8CD5;
constexpr GLenum kDepthComponent24 = 0x81A6;
constexpr GLenum kRgba8 = 0x8058;
constexpr GLenum kMaxRenderbufferSize = 0x84E8;

// Tries the core name first and the extension name second, so a driver that exports either one
// will do. F must be the exact pointer type of the entry point, as the cast checks nothing. The
// result is null when neither name resolves.
template <class F>
F Fetch(const char* core, const char* ext)
{
  void (*p)() = glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(core));
  if (!p)
    p = glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(ext));
  return reinterpret_cast<F>(p);
}

// Accepts the name only as a whole word of the space-separated list. A plain substring search
// would find GL_EXT_texture inside GL_EXT_texture3D.
BOOL HasExtension(const char* name)
{
  const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  // glGetString gives null when no context is current.
  if (!all)
    return FALSE;
  const std::string list(all);
  const std::string word(name);
  for (size_t pos = list.find(word); pos != std::string::npos; pos = list.find(word, pos + 1))
  {
    const size_t end = pos + word.size();
    if ((pos == 0 || list[pos - 1] == ' ') && (end == list.size() || list[end] == ' '))
      return TRUE;
  }
  return FALSE;
}
} // namespace

// Defined here and only declared in the header, which therefore needs no OpenGL types. Once m_pFbo
// is set, every pointer in it is non-null, so Capture calls them without testing.
struct CVxGLRenderer::FboApi
{
  void (*genFramebuffers)(GLsizei, GLuint*) = nullptr;
  void (*deleteFramebuffers)(GLsizei, const GLuint*) = nullptr;
  void (*bindFramebuffer)(GLenum, GLuint) = nullptr;
  void (*genRenderbuffers)(GLsizei, GLuint*) = nullptr;
  void (*deleteRenderbuffers)(GLsizei, const GLuint*) = nullptr;
  void (*bindRenderbuffer)(GLenum, GLuint) = nullptr;
  void (*renderbufferStorage)(GLenum, GLenum, GLsizei, GLsizei) = nullptr;
  void (*framebufferRenderbuffer)(GLenum, GLenum, GLenum, GLuint) = nullptr;
  GLenum (*checkFramebufferStatus)(GLenum) = nullptr;
};

CVxGLRenderer::CVxGLRenderer(CCmdRenderWnd& wnd) : m_wnd(wnd) {}

// Defaulted here because unique_ptr can destroy an FboApi only where the type is complete.
CVxGLRenderer::~CVxGLRenderer() = default;

// The answer is kept in m_nFbo: -1 not asked yet, 0 not available, 1 loaded. The first call needs
// a current context.
BOOL CVxGLRenderer::LoadFboApi()
{
  if (m_nFbo >= 0)
    return m_nFbo == 1;
  // Set before the tests, so that each early return below leaves 0 behind and later captures go
  // straight to the back buffer.
  m_nFbo = 0;
  // The extension list is asked first because GLX may return a non-null address even for a
  // function the context does not support.
  if (!HasExtension("GL_ARB_framebuffer_object") && !HasExtension("GL_EXT_framebuffer_object"))
    return FALSE;
  auto api = std::make_unique<FboApi>();
  api->genFramebuffers = Fetch<decltype(api->genFramebuffers)>("glGenFramebuffers", "glGenFramebuffersEXT");
  api->deleteFramebuffers = Fetch<decltype(api->deleteFramebuffers)>("glDeleteFramebuffers", "glDeleteFramebuffersEXT");
  api->bindFramebuffer = Fetch<decltype(api->bindFramebuffer)>("glBindFramebuffer", "glBindFramebufferEXT");
  api->genRenderbuffers = Fetch<decltype(api->genRenderbuffers)>("glGenRenderbuffers", "glGenRenderbuffersEXT");
  api->deleteRenderbuffers =
      Fetch<decltype(api->deleteRenderbuffers)>("glDeleteRenderbuffers", "glDeleteRenderbuffersEXT");
  api->bindRenderbuffer = Fetch<decltype(api->bindRenderbuffer)>("glBindRenderbuffer", "glBindRenderbufferEXT");
  api->renderbufferStorage =
      Fetch<decltype(api->renderbufferStorage)>("glRenderbufferStorage", "glRenderbufferStorageEXT");
  api->framebufferRenderbuffer =
      Fetch<decltype(api->framebufferRenderbuffer)>("glFramebufferRenderbuffer", "glFramebufferRenderbufferEXT");
  api->checkFramebufferStatus =
      Fetch<decltype(api->checkFramebufferStatus)>("glCheckFramebufferStatus", "glCheckFramebufferStatusEXT");
  // All or nothing: the table stays local until every pointer is known, so an incomplete one is
  // freed and m_pFbo stays null.
  if (!api->genFramebuffers || !api->deleteFramebuffers || !api->bindFramebuffer || !api->genRenderbuffers ||
      !api->deleteRenderbuffers || !api->bindRenderbuffer || !api->renderbufferStorage ||
      !api->framebufferRenderbuffer || !api->checkFramebufferStatus)
    return FALSE;
  m_pFbo = std::move(api);
  m_nFbo = 1;
  return TRUE;
}

namespace
{
// Reads the bound buffer into the image, rows from the top.
void ReadPixels(int cx, int cy, CRgbaImage& image)
{
  image.m_nWidth = cx;
  image.m_nHeight = cy;
  image.m_pixels.assign(static_cast<size_t>(cx) * cy * 4, 0);
  std::vector<std::uint8_t> rows(image.m_pixels.size());
  // No padding between rows, so the stride below is exact whatever alignment was set before.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, cx, cy, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // OpenGL delivers the bottom row first, so the rows are copied in reverse. With cy = 3, image
  // row 0 comes from read row 2 and image row 2 from read row 0.
  const size_t stride = static_cast<size_t>(cx) * 4;
  for (int y = 0; y < cy; ++y)
    std::copy_n(rows.data() + (cy - 1 - y) * stride, stride, image.m_pixels.data() + y * stride);
}
} // namespace

// On the back buffer route the requested size is not used, so the caller must take the size from
// the image and not from its own arguments.
BOOL CVxGLRenderer::Capture(int nWidth, int nHeight, CRgbaImage& image)
{
  image.Reset();
  if (!LoadFboApi())
  {
    // The back buffer at the window's own size.
    Draw(m_wnd.GetWidth(), m_wnd.GetHeight());
    glReadBuffer(GL_BACK);
    ReadPixels(m_wnd.GetWidth(), m_wnd.GetHeight(), image);
    return TRUE;
  }
  GLint maxSize = 0;
  glGetIntegerv(kMaxRenderbufferSize, &maxSize);
  // Checked before anything is created, so this return has nothing to release.
  if (nWidth <= 0 || nHeight <= 0 || nWidth > maxSize || nHeight > maxSize)
    return FALSE;
  const FboApi& f = *m_pFbo;
  GLuint fbo = 0, color = 0, depth = 0;
  f.genFramebuffers(1, &fbo);
  f.bindFramebuffer(kFramebuffer, fbo);
  f.genRenderbuffers(1, &color);
  f.bindRenderbuffer(kRenderbuffer, color);
  f.renderbufferStorage(kRenderbuffer, kRgba8, nWidth, nHeight);
  f.framebufferRenderbuffer(kFramebuffer, kColorAttachment0, kRenderbuffer, color);
  // Draw relies on the depth test, and a framebuffer object has no depth buffer unless one is
  // attached.
  f.genRenderbuffers(1, &depth);
  f.bindRenderbuffer(kRenderbuffer, depth);
  f.renderbufferStorage(kRenderbuffer, kDepthComponent24, nWidth, nHeight);
  f.framebufferRenderbuffer(kFramebuffer, kDepthAttachment, kRenderbuffer, depth);
  const BOOL bOk = f.checkFramebufferStatus(kFramebuffer) == kFramebufferComplete;
  if (bOk)
  {
    // The same camera on the capture's size.
    CVxCamera& camera = m_wnd.m_camera;
    // The camera belongs to the window, so its size is put back after the capture. It has to
    // change for Draw because the projection and the 2-D overlays take their size from it.
    const int cx = camera.GetWidth();
    const int cy = camera.GetHeight();
    camera.SetViewport(nWidth, nHeight);
    Draw(nWidth, nHeight);
    ReadPixels(nWidth, nHeight, image);
    camera.SetViewport(cx, cy);
  }
  // Runs for an incomplete framebuffer too. Binding 0 directs drawing back to the window before
  // the objects are deleted.
  f.bindFramebuffer(kFramebuffer, 0);
  f.bindRenderbuffer(kRenderbuffer, 0);
  f.deleteRenderbuffers(1, &depth);
  f.deleteRenderbuffers(1, &color);
  f.deleteFramebuffers(1, &fbo);
  return bOk;
}

// The text says in Korean that OpenGL 2.1 is not available on this screen, so the 3-D view cannot
// be drawn. The version in it must agree with the test in HasGL21.
const char* CCmdRenderWnd::GetNoGLMessage()
{
  return "이 화면에서는 OpenGL 2.1을 사용할 수 없어 3차원 보기를 그릴 수 없습니다.";
}

// Also makes the context current, which the OpenGL calls in Render and CaptureImage depend on. The
// renderer is created only after that has succeeded and is then kept.
BOOL CCmdRenderWnd::HasOpenGL()
{
  if (!m_pSurface || !m_pSurface->MakeCurrent())
    return FALSE;
  if (!m_pRenderer)
    m_pRenderer = std::make_unique<CVxGLRenderer>(*this);
  return m_pRenderer->HasGL21();
}

// FALSE means that nothing was drawn: there is no surface, a render depth or lock holds painting
// back, or OpenGL 2.1 is not available.
BOOL CCmdRenderWnd::Render()
{
  if (!m_pSurface || m_nRenderDepth > 0 || (m_pManage && m_pManage->IsRenderLocked()))
    return FALSE;
  if (!HasOpenGL())
    return FALSE;
  m_pRenderer->Draw(GetWidth(), GetHeight());
  m_pSurface->SwapScene();
  return TRUE;
}

// Does not look at the render depth or the manager's lock, unlike Render. After a failure the
// image is always empty.
BOOL CCmdRenderWnd::CaptureImage(int nWidth, int nHeight, CRgbaImage& image)
{
  image.Reset();
  if (!HasOpenGL())
    return FALSE;
  const BOOL bOk = m_pRenderer->Capture(nWidth, nHeight, image);
  if (!bOk)
    image.Reset();
  return bOk;
}
