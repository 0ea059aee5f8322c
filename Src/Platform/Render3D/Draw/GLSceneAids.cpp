// The scene aids: reference axes, the bound range's dashed box, the rotation sphere, vertex index
// numbers, the rubber band of the running action, the object-snap marker and the selection window.
#include "Draw/GLRenderer.h"

#include "Draw/GLHeaders.h"
#include "View/CmdRenderWnd.h"
#include "View/SceneCache.h"

#include "Arrays/VectorArray.h"
#include "VxCmdInput.h"
#include "VxEntityObj.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// A 5 x 7 bitmap font of the digits, bottom row first as glBitmap takes it (one byte a row, the
// five pixels in the high bits).
// clang-format off
const GLubyte kDigits[10][7] = {
  {0x70, 0x88, 0xC8, 0xA8, 0x98, 0x88, 0x70}, // 0
  {0x70, 0x20, 0x20, 0x20, 0x20, 0x60, 0x20}, // 1
  {0xF8, 0x40, 0x20, 0x10, 0x08, 0x88, 0x70}, // 2
  {0x70, 0x88, 0x08, 0x30, 0x08, 0x88, 0x70}, // 3
  {0x10, 0x10, 0xF8, 0x90, 0x50, 0x30, 0x10}, // 4
  {0x70, 0x88, 0x08, 0x08, 0xF0, 0x80, 0xF8}, // 5
  {0x70, 0x88, 0x88, 0xF0, 0x80, 0x40, 0x30}, // 6
  {0x40, 0x40, 0x40, 0x20, 0x10, 0x08, 0xF8}, // 7
  {0x70, 0x88, 0x88, 0x70, 0x88, 0x88, 0x70}, // 8
  {0x60, 0x10, 0x08, 0x78, 0x88, 0x88, 0x70}, // 9
};
// clang-format on

void Vertex(const CVector& p)
{
  // Takes model coordinates, so it belongs between glBegin and glEnd with the camera's matrices
  // loaded.
  glVertex3d(p.x, p.y, p.z);
}

// Pixel coordinates for 2-D overlays (origin top left).
void BeginOverlay(int cx, int cy)
{
  // Saves the camera's matrices, so each call needs a matching EndOverlay. Top and bottom are
  // swapped in glOrtho to make y grow downwards: with cy = 600, y = 0 is the top edge and y = 600
  // the bottom one.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, cx, cy, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
}

void EndOverlay()
{
  // Turns the depth test on without asking for its earlier state, because Draw has it on for all
  // scene aids. Ends in modelview mode, which the aids drawn next expect.
  glEnable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

void ColorOf(COLORREF c)
{
  glColor3ub(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace

// The axes start at the model's origin, not at the box. Their length is a tenth of the box
// diagonal: a box of 30 by 40 by 0 has a diagonal of 50 and gets axes of length 5. Red, green and
// blue stand for x, y and z.
void CVxGLRenderer::DrawReferenceLine()
{
  if (!m_wnd.m_settings.m_bReferenceLine)
    return;
  const CCube box = m_wnd.GetBoundRange();
  const double len = 0.1 * (box.m_v2 - box.m_v1).GetLength();
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  glColor3f(1, 0, 0);
  glVertex3d(0, 0, 0);
  glVertex3d(len, 0, 0);
  glColor3f(0, 1, 0);
  glVertex3d(0, 0, 0);
  glVertex3d(0, len, 0);
  glColor3f(0, 0, 1);
  glVertex3d(0, 0, 0);
  glVertex3d(0, 0, len);
  glEnd();
  glLineWidth(1.0f);
}

void CVxGLRenderer::DrawAssistanceLine()
{
  if (!m_wnd.m_settings.m_bAssistanceLine)
    return;
  const CCube box = m_wnd.GetBoundRange();
  glEnable(GL_LINE_STIPPLE);
  // The pattern has four bits on and four off, and the factor 2 doubles them to dashes and gaps of
  // 8 pixels.
  glLineStipple(2, 0x0F0F);
  glColor3f(0.6f, 0.6f, 0.6f);
  glBegin(GL_LINES);
  for (int i = 0; i < 8; ++i)
    for (int axis = 0; axis < 3; ++axis)
    {
      // Draws each edge once, from the corner whose bit for that axis is clear. Corner 0 starts
      // three edges, to 1, 2 and 4; corner 5 starts only the one to 7; corner 7 starts none. That
      // gives 12 edges, provided each bit of the corner number selects the side along its axis.
      if (i & (1 << axis))
        continue;
      Vertex(BoxCorner(box, i));
      Vertex(BoxCorner(box, i | (1 << axis)));
    }
  glEnd();
  glDisable(GL_LINE_STIPPLE);
}

void CVxGLRenderer::DrawSphere()
{
  const CVxRenderSettings& s = m_wnd.m_settings;
  // The sphere is shown only during navigation, and not for the move action.
  if (!s.m_bSphere || !m_wnd.IsNavigating() || m_wnd.GetActionTypeCur() == kVxActionMove)
    return;
  const CVector c = m_wnd.GetRotationCentre();
  // The radius is tied to the camera's half height and not to the model, so the sphere does not
  // depend on the size of the scene.
  const double r = 0.6 * m_wnd.GetCamera().GetHalfHeight();
  const int slices = s.m_nSphereSlices;
  const int stacks = s.m_nSphereStacks;
  const double pi = std::numbers::pi;
  glColor3f(0.85f, 0.85f, 0.3f);
  // Circles of latitude, without the two poles, where a circle would shrink to a point. With 4
  // stacks they lie at -45, 0 and 45 degrees.
  for (int i = 1; i < stacks; ++i)
  {
    const double phi = pi * i / stacks - 0.5 * pi;
    glBegin(GL_LINE_LOOP);
    for (int j = 0; j < slices; ++j)
    {
      const double th = 2.0 * pi * j / slices;
      Vertex(c + CVector(std::cos(phi) * std::cos(th), std::cos(phi) * std::sin(th), std::sin(phi)) * r);
    }
    glEnd();
  }
  // Half circles from pole to pole. Here both ends are included, so i runs up to and including
  // stacks.
  for (int j = 0; j < slices; ++j)
  {
    const double th = 2.0 * pi * j / slices;
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i <= stacks; ++i)
    {
      const double phi = pi * i / stacks - 0.5 * pi;
      Vertex(c + CVector(std::cos(phi) * std::cos(th), std::cos(phi) * std::sin(th), std::sin(phi)) * r);
    }
    glEnd();
  }
}

// Numbers the vertices of selected entities only. The vertices come from the triangles and strips;
// separate lines and points get no numbers.
void CVxGLRenderer::DrawIndexNumbers()
{
  const CVxRenderSettings& s = m_wnd.m_settings;
  CVxSceneCache* pCache = m_wnd.GetSceneCache();
  if (!s.m_bIndexNumber || !pCache)
    return;
  // The font is 7 pixels high; larger sizes repeat each pixel.
  const float zoom = std::max(1.0f, static_cast<float>(s.m_nIndexSize) / 7.0f);
  // Each glyph row is a single byte. With OpenGL's default alignment of 4 the rows would be read
  // four bytes apart.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelZoom(zoom, zoom);
  // glRasterPos stores the current colour for the bitmaps that follow, so the colour has to be set
  // before it.
  glColor3f(1.0f, 1.0f, 1.0f);
  // Depth-tested at the vertex, so the numbers of hidden vertices stay hidden.
  for (const CVxSceneEntry* e : pCache->GetEntries())
  {
    if (!e->pEtt->IsSelected())
      continue;
    std::vector<CVector> vertices;
    for (const CVxRenderTriangle& t : e->data.m_triangles)
      vertices.insert(vertices.end(), {t.a, t.b, t.c});
    for (const std::vector<CVector>& strip : e->data.m_strips)
      vertices.insert(vertices.end(), strip.begin(), strip.end());
    // Each point once, numbered in the order first met.
    std::vector<CVector> unique;
    // Neighbouring triangles repeat their shared corners: two triangles forming a square give six
    // points but only the numbers 0 to 3. Each point is compared with all those kept so far, so
    // the time grows with the square of their count.
    for (const CVector& v : vertices)
      if (std::none_of(unique.begin(), unique.end(), [&](const CVector& u) { return (u - v).GetLength() < 1e-9; }))
        unique.push_back(v);
    for (size_t i = 0; i < unique.size(); ++i)
    {
      CString text;
      text.Format("%d", static_cast<int>(i));
      // If the vertex is clipped, the raster position becomes invalid and glBitmap draws nothing,
      // so numbers outside the view drop out by themselves.
      glRasterPos3d(unique[i].x, unique[i].y, unique[i].z);
      for (const char* p = text; *p; ++p)
        glBitmap(5, 7, 0, 0, 6.0f * zoom, 0, kDigits[*p - '0']);
    }
  }
  glPixelZoom(1.0f, 1.0f);
}

void CVxGLRenderer::DrawOsnapMarker()
{
  const CCmdOsnapObject& osnap = m_wnd.m_osnap;
  if (!osnap.IsVisible())
    return;
  double sx, sy, depth;
  // A point that cannot be projected has no place on the screen, so no marker is drawn.
  if (!m_wnd.GetCamera().Project(osnap.GetPoint(), sx, sy, depth))
    return;
  const CVxRenderSettings& s = m_wnd.m_settings;
  // Half the marker size, measured from the snap point. A size of 10 at (100, 50) gives a square
  // from (95, 45) to (105, 55).
  const double h = 0.5 * s.m_nOsnapSize;
  // The overlay uses the camera's size because Project returns its pixels in that frame. During a
  // capture this is the size of the capture, not of the window.
  BeginOverlay(m_wnd.GetCamera().GetWidth(), m_wnd.GetCamera().GetHeight());
  glLineWidth(static_cast<float>(s.m_nOsnapLineWidth));
  ColorOf(s.m_clrOsnap);
  // The kind is compared as a whole value, so one with several bits set gets the cross. As y grows
  // downwards, sy - h is the upper edge and the triangle points up.
  switch (osnap.GetKind())
  {
  case 0x1: // end point: a square
    glBegin(GL_LINE_LOOP);
    glVertex2d(sx - h, sy - h);
    glVertex2d(sx + h, sy - h);
    glVertex2d(sx + h, sy + h);
    glVertex2d(sx - h, sy + h);
    glEnd();
    break;
  case 0x2: // middle: a triangle
    glBegin(GL_LINE_LOOP);
    glVertex2d(sx, sy - h);
    glVertex2d(sx + h, sy + h);
    glVertex2d(sx - h, sy + h);
    glEnd();
    break;
  case 0x4: // centre: a circle
    glBegin(GL_LINE_LOOP);
    // 24 points in steps of pi / 12, or 15 degrees, make a full turn; the loop closes the last
    // gap.
    for (int i = 0; i < 24; ++i)
      glVertex2d(sx + h * std::cos(i * std::numbers::pi / 12), sy + h * std::sin(i * std::numbers::pi / 12));
    glEnd();
    break;
  default: // any other snap: a cross
    glBegin(GL_LINES);
    glVertex2d(sx - h, sy - h);
    glVertex2d(sx + h, sy + h);
    glVertex2d(sx + h, sy - h);
    glVertex2d(sx - h, sy + h);
    glEnd();
  }
  glLineWidth(1.0f);
  EndOverlay();
}

// Draws in model coordinates with the camera's matrices, unlike the snap marker and the selection
// window, which use pixels.
void CVxGLRenderer::DrawRubberBand()
{
  if (!m_wnd.m_pCmdInput || !m_wnd.m_pCmdInput->IsTakingInput())
    return;
  CVectorArray pts;
  m_wnd.m_pCmdInput->GetRubberBand(pts);
  if (pts.GetSize() == 0)
    return;
  // Drawn through everything in the snap marker's colour, so the band is seen behind the model too.
  glDisable(GL_DEPTH_TEST);
  ColorOf(m_wnd.m_settings.m_clrOsnap);
  glLineWidth(1.0f);
  glBegin(GL_LINE_STRIP);
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
    glVertex3d(pts[i].x, pts[i].y, pts[i].z);
  glEnd();
  glPointSize(5.0f);
  // The points are drawn as well as the strip, because a strip of a single point draws nothing and
  // the first point would not show.
  glBegin(GL_POINTS);
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
    glVertex3d(pts[i].x, pts[i].y, pts[i].z);
  glEnd();
  // The aids that follow, and those of the preceding steps, count on the depth test being on.
  glEnable(GL_DEPTH_TEST);
}

void CVxGLRenderer::DrawSelectionWindow()
{
  const CRect rc = m_wnd.GetDragRect();
  // A rectangle without a positive width and height is not drawn, which covers the case where
  // nothing is being dragged.
  if (rc.Width() <= 0 || rc.Height() <= 0)
    return;
  BeginOverlay(m_wnd.GetCamera().GetWidth(), m_wnd.GetCamera().GetHeight());
  glColor3f(1, 1, 1);
  glBegin(GL_LINE_LOOP);
  // The half pixel puts the lines on pixel centres. On whole coordinates they would run along
  // pixel borders, and rounding would decide which row or column is lit.
  glVertex2d(rc.left + 0.5, rc.top + 0.5);
  glVertex2d(rc.right + 0.5, rc.top + 0.5);
  glVertex2d(rc.right + 0.5, rc.bottom + 0.5);
  glVertex2d(rc.left + 0.5, rc.bottom + 0.5);
  glEnd();
  EndOverlay();
}
