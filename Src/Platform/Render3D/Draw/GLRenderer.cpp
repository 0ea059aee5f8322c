// The scene drawing: background, lights, entities with their lists and looks.
#include "Draw/GLRenderer.h"

#include "Draw/GLHeaders.h"
#include "Draw/GLSurface.h"
#include "View/CmdRenderWnd.h"
#include "View/SceneCache.h"
#include "Units/LengthUnits.h"

#include "VxEntityObj.h"

#include <algorithm>
#include <cmath>

namespace
{
// Look of selected entities.
constexpr float kSelectionColor[3] = {1.0f, 0.5f, 0.0f};
// Used as the line width, and through DrawData it also sets the point size of selected entities: 2
// + 2 = 4 pixels.
constexpr float kSelectionLineWidth = 2.0f;

// Sets the look twice: the material applies while lighting is on, the current colour while it is
// off. The highlight takes only the specular factor, so it is white whatever the entity's colour.
// When lit, the opacity of the result comes from the diffuse alpha.
void SetColorMaterial(const CVxRenderSettings& s, const CVector& c, float alpha)
{
  const float r = static_cast<float>(c.x), g = static_cast<float>(c.y), b = static_cast<float>(c.z);
  const float amb = static_cast<float>(s.m_dMatAmbient);
  const float dif = static_cast<float>(s.m_dMatDiffuse);
  const float spe = static_cast<float>(s.m_dMatSpecular);
  const GLfloat ambient[4] = {r * amb, g * amb, b * amb, alpha};
  const GLfloat diffuse[4] = {r * dif, g * dif, b * dif, alpha};
  const GLfloat specular[4] = {spe, spe, spe, alpha};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, static_cast<GLfloat>(s.m_dShininess));
  glColor4f(r, g, b, alpha);
}

// Draws the primitives of the data in the colour and opacity given; faces lit when shaded.
void DrawData(const CVxRenderData& d, const CVxRenderSettings& s, const CVector& color, float alpha, float lineWidth,
              BOOL bLit)
{
  if (!d.m_triangles.empty())
  {
    SetColorMaterial(s, color, alpha);
    if (bLit && d.m_bShade)
      glEnable(GL_LIGHTING);
    else
      glDisable(GL_LIGHTING);
    // Skeleton data shows its triangles as outlines. The mode is global state, so it goes back to
    // fill after the triangles; otherwise later faces and the next background would be outlines
    // too.
    if (d.m_bSkeleton)
      glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glBegin(GL_TRIANGLES);
    for (const CVxRenderTriangle& t : d.m_triangles)
    {
      glNormal3d(t.normal.x, t.normal.y, t.normal.z);
      glVertex3d(t.a.x, t.a.y, t.a.z);
      glVertex3d(t.b.x, t.b.y, t.b.z);
      glVertex3d(t.c.x, t.c.y, t.c.z);
    }
    glEnd();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  }
  // Lines, strips and points carry no normals, so they are drawn unlit in the plain colour.
  glDisable(GL_LIGHTING);
  glColor4f(static_cast<float>(color.x), static_cast<float>(color.y), static_cast<float>(color.z), alpha);
  glLineWidth(lineWidth);
  if (!d.m_lines.empty())
  {
    glBegin(GL_LINES);
    for (const CVxRenderLine& l : d.m_lines)
    {
      glVertex3d(l.a.x, l.a.y, l.a.z);
      glVertex3d(l.b.x, l.b.y, l.b.z);
    }
    glEnd();
  }
  for (const std::vector<CVector>& strip : d.m_strips)
  {
    glBegin(GL_LINE_STRIP);
    for (const CVector& p : strip)
      glVertex3d(p.x, p.y, p.z);
    glEnd();
  }
  if (!d.m_points.empty())
  {
    // Points stay visible beside thin lines: a line width of 1 gives 3 pixels, a width of 4 gives
    // 6.
    glPointSize(std::max(3.0f, lineWidth + 2.0f));
    glBegin(GL_POINTS);
    for (const CVector& p : d.m_points)
      glVertex3d(p.x, p.y, p.z);
    glEnd();
  }
}

// The projected size of a box in pixels (its diagonal), for fast rendering.
double ProjectedSize(const CVxCamera& camera, const CVector& lo, const CVector& hi)
{
  // Takes the screen rectangle around all eight projected corners. Corners spanning 30 pixels
  // across and 40 down give a size of 50.
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  BOOL bAny = FALSE;
  for (int i = 0; i < 8; ++i)
  {
    double sx, sy, depth;
    if (!camera.Project(BoxCorner(CCube(lo, hi), i), sx, sy, depth))
      return 1e9; // reaches behind the eye: large on the screen
    x0 = bAny ? std::min(x0, sx) : sx;
    x1 = bAny ? std::max(x1, sx) : sx;
    y0 = bAny ? std::min(y0, sy) : sy;
    y1 = bAny ? std::max(y1, sy) : sy;
    bAny = TRUE;
  }
  return std::hypot(x1 - x0, y1 - y0);
}

} // namespace

// Parses the leading digits by hand, so text after the version does not matter: "2.1.0" gives 2
// and 1, and "1.5" is refused. A null string counts as version 0.0. The answer is kept, so the
// context must be current at the first call.
BOOL CVxGLRenderer::HasGL21()
{
  if (m_nGL21 < 0)
  {
    // The version text starts "major.minor".
    const char* p = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    for (; p && *p >= '0' && *p <= '9'; ++p)
      major = major * 10 + (*p - '0');
    if (p && *p == '.')
      for (++p; *p >= '0' && *p <= '9'; ++p)
        minor = minor * 10 + (*p - '0');
    m_nGL21 = major > 2 || (major == 2 && minor >= 1);
  }
  return m_nGL21 == 1;
}

// Needs the context current, so the names wait in the cache until a draw. The queue is emptied
// afterwards because OpenGL may hand out a deleted name again, and a second deletion would then
// destroy a new list.
void CVxGLRenderer::DeleteQueuedLists()
{
  if (CVxSceneCache* pCache = m_wnd.GetSceneCache())
  {
    for (unsigned n : pCache->GetListsToDelete())
      glDeleteLists(n, 1);
    pCache->GetListsToDelete().clear();
  }
}

// The order matters: the background overwrites both matrices, so the camera's are loaded after it,
// and lights and clip plane come after those. Scene aids follow the entities with lighting and
// clipping off. The buffers are not swapped here, which lets Capture use the same path.
void CVxGLRenderer::Draw(int nWidth, int nHeight)
{
  glViewport(0, 0, nWidth, nHeight);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawBackground();

  const CVxCamera& camera = m_wnd.PrepareCamera();
  double m[16];
  glMatrixMode(GL_PROJECTION);
  camera.GetProjectionMatrix(m);
  glLoadMatrixd(m);
  glMatrixMode(GL_MODELVIEW);
  camera.GetViewMatrix(m);
  glLoadMatrixd(m);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Normals are brought back to unit length after the transformation. The preview is drawn under a
  // scale, which would otherwise distort its lighting.
  glEnable(GL_NORMALIZE);
  glShadeModel(GL_SMOOTH);
  glDisable(GL_CULL_FACE);
  // A light position is transformed by the modelview matrix in force when it is set, so this must
  // follow the loading of the view matrix.
  SetupLights();
  const CVxCullingPlane& cull = m_wnd.GetCullingPlane();
  if (cull.bOn)
  {
    // OpenGL keeps the side where the equation is not negative.
    const GLdouble eq[4] = {-cull.normal.x, -cull.normal.y, -cull.normal.z, cull.normal.Dot(cull.pt)};
    glClipPlane(GL_CLIP_PLANE0, eq);
    glEnable(GL_CLIP_PLANE0);
  }
  DrawEntities();
  glDisable(GL_CLIP_PLANE0);
  glDisable(GL_LIGHTING);
  DrawReferenceLine();
  DrawAssistanceLine();
  DrawSphere();
  DrawIndexNumbers();
  DrawRubberBand();
  DrawOsnapMarker();
  DrawSelectionWindow();
  glFlush();
}

// With both matrices at identity the corners from -1 to 1 fill the viewport at any size. Nothing
// is written to the depth buffer, so the quad cannot hide the scene. The colours at the lower and
// upper corners blend into the gradient.
void CVxGLRenderer::DrawBackground()
{
  const CVxRenderSettings& s = m_wnd.m_settings;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDepthMask(GL_FALSE);
  glBegin(GL_QUADS);
  glColor3ub(GetRValue(s.m_clrBottom), GetGValue(s.m_clrBottom), GetBValue(s.m_clrBottom));
  glVertex2d(-1, -1);
  glVertex2d(1, -1);
  glColor3ub(GetRValue(s.m_clrTop), GetGValue(s.m_clrTop), GetBValue(s.m_clrTop));
  glVertex2d(1, 1);
  glVertex2d(-1, 1);
  glEnd();
  glDepthMask(GL_TRUE);
}

void CVxGLRenderer::SetupLights()
{
  const CVxRenderSettings& s = m_wnd.m_settings;
  const CVector centre = m_wnd.GetcbCenterVector();
  // Back faces are lit with the reversed normal, which matters because face culling is off.
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  // Replaces OpenGL's default global ambient light, so ambient light comes only from the two
  // lights set below.
  const GLfloat noAmbient[4] = {0, 0, 0, 1};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, noAmbient);
  const GLenum lights[2] = {GL_LIGHT0, GL_LIGHT1};
  for (int n = 0; n < 2; ++n)
  {
    if (!s.m_bUseLight[n])
    {
      glDisable(lights[n]);
      continue;
    }
    const GLenum kinds[3] = {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR};
    for (int k = 0; k < 3; ++k)
    {
      float rgba[4];
      m_wnd.GetLight(n, static_cast<VxLightKind>(k), rgba);
      glLightfv(lights[n], kinds[k], rgba);
    }
    // Light positions are offsets from the window's centre vector, so the lights move with it. The
    // fourth component of 1 makes each a point light at that place, not a direction.
    const CVector p = centre + s.m_vLightPos[n];
    const GLfloat pos[4] = {static_cast<GLfloat>(p.x), static_cast<GLfloat>(p.y), static_cast<GLfloat>(p.z), 1.0f};
    glLightfv(lights[n], GL_POSITION, pos);
    glEnable(lights[n]);
  }
}

// Opaque unselected entities are drawn from display lists, selected ones directly, and transparent
// or hovered ones in a second, blended pass.
void CVxGLRenderer::DrawEntities()
{
  CVxSceneCache* pCache = m_wnd.GetSceneCache();
  if (!pCache)
    return;
  // Comes before the refresh and before any list is deleted or called, because a list name means
  // something only in the context that made it.
  if (IVxGLSurface* pSurface = m_wnd.GetSurface())
    pCache->UseContextGeneration(pSurface->GetContextGeneration());
  pCache->Refresh();
  DeleteQueuedLists();
  const CVxRenderSettings& s = m_wnd.m_settings;
  const CVxCamera& camera = m_wnd.GetCamera();
  const BOOL bFast = s.m_bFastRendering && m_wnd.IsNavigating();
  const CVxEntityObj* pHover = m_wnd.GetHoverEntity();
  std::vector<const CVxSceneEntry*> later;
  for (CVxSceneEntry* e : pCache->GetEntries())
  {
    if (!m_wnd.IsEntityDisplayed(e->pEtt))
      continue;
    // Small entities are left out only while navigating, so a paint after navigation has ended
    // shows them again. Entries without an extent cannot be measured and are drawn.
    if (bFast && e->bExtent && ProjectedSize(camera, e->vMin, e->vMax) < s.m_nFastFactor)
      continue;
    const BOOL bSelected = e->pEtt->IsSelected();
    if (e->data.m_dTrans < 1.0 || e->pEtt == pHover)
    {
      later.push_back(e);
      continue;
    }
    if (bSelected)
    {
      // Bypasses the list, which holds the entity's own colour. The list stays as it is and can be
      // used again once the entity is deselected.
      DrawData(e->data, s, CVector(kSelectionColor[0], kSelectionColor[1], kSelectionColor[2]), 1.0f,
               kSelectionLineWidth, TRUE);
      continue;
    }
    if (e->bListStale || e->nList == 0)
    {
      if (e->nList == 0)
        e->nList = glGenLists(1);
      // Colour, material factors and line width are compiled into the list as values. A later
      // change to any of them shows only after bListStale has been set. GL_COMPILE records without
      // drawing, hence the call below.
      glNewList(e->nList, GL_COMPILE);
      DrawData(e->data, s, e->data.m_vColor, 1.0f, static_cast<float>(e->data.m_dLineWidth), TRUE);
      glEndList();
      e->bListStale = FALSE;
    }
    glCallList(e->nList);
  }
  // Transparent and hovered entities after the opaque ones, blended, without depth writes.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // These entities are drawn in cache order, not sorted by distance. Without depth writes one of
  // them cannot block another, but the depth test still hides them behind opaque ones.
  for (const CVxSceneEntry* e : later)
  {
    const BOOL bSelected = e->pEtt->IsSelected();
    // m_dTrans is an opacity: 1.0 is solid. Hovering can only lower it: with a hover value of 0.5,
    // 1.0 becomes 0.5 while 0.3 stays 0.3.
    const double trans = e->pEtt == pHover ? std::min(e->data.m_dTrans, s.m_dHoverTrans) : e->data.m_dTrans;
    const CVector color =
        bSelected ? CVector(kSelectionColor[0], kSelectionColor[1], kSelectionColor[2]) : e->data.m_vColor;
    DrawData(e->data, s, color, static_cast<float>(trans),
             bSelected ? kSelectionLineWidth : static_cast<float>(e->data.m_dLineWidth), TRUE);
  }
  // Must be restored, as glClear obeys the depth mask too and the next frame would otherwise keep
  // this frame's depths.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glLineWidth(1.0f);
  DrawPreview();
}

void CVxGLRenderer::DrawPreview()
{
  CVxSceneCache* pCache = m_wnd.GetPreviewCache();
  pCache->Refresh();
  // The preview is redrawn directly each paint: its entities change with every rebuild.
  pCache->GetListsToDelete().clear();
  const CVxRenderSettings& s = m_wnd.m_settings;
  // Keeps the view matrix for the scene aids, which are drawn afterwards in the model's units.
  glPushMatrix();
  // The preview is in millimetres, the model in metres.
  glScaled(kMPerMm, kMPerMm, kMPerMm);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (const CVxSceneEntry* e : pCache->GetEntries())
    if (m_wnd.IsEntityDisplayed(e->pEtt))
      DrawData(e->data, s, e->data.m_vColor, static_cast<float>(e->data.m_dTrans),
               static_cast<float>(e->data.m_dLineWidth), TRUE);
  glDisable(GL_BLEND);
  glPopMatrix();
}
