// Canvas query helpers for tests (header-only, in KsarCanvasTestSupport):
// entities by kind, environment or text, a chain by side and row and its texts (also with their
// rows), a leader by text, exploded parts, the equality of segment sets ignoring direction and
// order, and lines between two points.
#pragma once

#include "Geometry/Explode.h"
#include "Skedra/SkedraBase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ksar::test
{

// The default tolerance of the point and line checks, in canvas units (mm): figures place their
// points by exact arithmetic, so a looser tolerance is stated where a test needs one.
inline constexpr double kCanvasTolerance = 1e-6;

// Whether the points agree in each coordinate within tol.
inline bool Near(const CDPoint& a, const CDPoint& b, double tol = kCanvasTolerance)
{
  return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}

// The entities of the kind, in canvas order.
inline std::vector<const CSkedraEntity*> EntitiesOfKind(const CSkedraBase& canvas, ESkedraKind kind)
{
  std::vector<const CSkedraEntity*> out;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (e.GetKind() == kind)
      out.push_back(&e);
  return out;
}

inline std::vector<const CSkedraEntity*> EntitiesOfEnv(const CSkedraBase& canvas, int envCode)
{
  std::vector<const CSkedraEntity*> out;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (e.attr.nEnvCode == envCode)
      out.push_back(&e);
  return out;
}

// The primitives of one entity (semantic entities exploded).
inline std::vector<CSkedraEntity> Parts(const CSkedraEntity& e)
{
  std::vector<CSkedraEntity> out;
  ExplodeEntity(e, out);
  return out;
}

// Every primitive of the canvas (semantic entities exploded, inserts kept).
inline std::vector<CSkedraEntity> AllParts(const CSkedraBase& canvas)
{
  std::vector<CSkedraEntity> out;
  for (const CSkedraEntity& e : canvas.GetEntities())
    ExplodeEntity(e, out);
  return out;
}

// Texts among the primitives of the canvas equal to the text.
inline std::vector<CSkText> TextsEqual(const CSkedraBase& canvas, const CString& text)
{
  std::vector<CSkText> out;
  for (const CSkedraEntity& e : AllParts(canvas))
    if (const CSkText* t = e.As<CSkText>(); t && t->strText == text)
      out.push_back(*t);
  return out;
}

inline const CSkChain* FindChain(const CSkedraBase& canvas, ESkedraSide side, int row)
{
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkChain* c = e.As<CSkChain>(); c && c->eSide == side && c->nRow == row)
      return c;
  return nullptr;
}

// The upper texts of the steps of every chain on the side, in canvas order; row -1 takes every row.
inline std::vector<CString> ChainTexts(const CSkedraBase& canvas, ESkedraSide side, int row = -1)
{
  std::vector<CString> out;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkChain* c = e.As<CSkChain>(); c && c->eSide == side && (row < 0 || c->nRow == row))
      for (const CSkChainStep& s : c->steps)
        out.push_back(s.strUpper);
  return out;
}

// The texts of a chain's steps: the upper one, or the lower where the upper is empty.
inline std::vector<CString> ChainStepTexts(const CSkChain& chain)
{
  std::vector<CString> out;
  for (const CSkChainStep& s : chain.steps)
    out.push_back(s.strUpper.IsEmpty() ? s.strLower : s.strUpper);
  return out;
}

// A chain's steps as "row:upper text" joined by spaces, as one text that shows the steps' rows too.
inline std::string ChainStepRowTexts(const CSkChain& chain)
{
  CString out;
  for (const CSkChainStep& s : chain.steps)
    out.AppendFormat("%s%d:%s", out.IsEmpty() ? "" : " ", s.nRow, s.strUpper.GetString());
  return out.GetString();
}

inline const CSkedraEntity* FindLeader(const CSkedraBase& canvas, const CString& upper)
{
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkLeader* l = e.As<CSkLeader>(); l && l->strUpper == upper)
      return &e;
  return nullptr;
}

struct Segment
{
  CDPoint a, b;
};

// The line segments of primitives (lines and polyline edges).
inline std::vector<Segment> SegmentsOf(const std::vector<CSkedraEntity>& parts)
{
  std::vector<Segment> out;
  for (const CSkedraEntity& e : parts)
  {
    if (const CSkLine* l = e.As<CSkLine>())
      out.push_back({l->p1, l->p2});
    else if (const CSkPolyline* p = e.As<CSkPolyline>())
    {
      for (std::size_t i = 0; i + 1 < p->vertices.size(); ++i)
        out.push_back({p->vertices[i].p, p->vertices[i + 1].p});
      if (p->bClosed && p->vertices.size() > 2)
        out.push_back({p->vertices.back().p, p->vertices.front().p});
    }
  }
  return out;
}

// Whether two segment sets are equal within the tolerance, ignoring direction and order.
inline bool SameSegments(std::vector<Segment> a, std::vector<Segment> b, double tol)
{
  if (a.size() != b.size())
    return false;
  for (const Segment& s : a)
  {
    const auto it = std::find_if(b.begin(), b.end(),
                                 [&](const Segment& t) {
                                   return (Near(s.a, t.a, tol) && Near(s.b, t.b, tol)) ||
                                          (Near(s.a, t.b, tol) && Near(s.b, t.a, tol));
                                 });
    if (it == b.end())
      return false;
    b.erase(it);
  }
  return true;
}

// Whether a line or polyline edge of the canvas (semantic entities exploded, inserts kept) joins the
// two points, either way round; envCode other than -2 takes only primitives of that environment.
inline bool HasLineOnEnv(const CSkedraBase& canvas, int envCode, const CDPoint& p, const CDPoint& q,
                         double tol = kCanvasTolerance)
{
  std::vector<CSkedraEntity> parts = AllParts(canvas);
  if (envCode != -2)
    std::erase_if(parts, [envCode](const CSkedraEntity& e) { return e.attr.nEnvCode != envCode; });
  for (const Segment& s : SegmentsOf(parts))
    if ((Near(s.a, p, tol) && Near(s.b, q, tol)) || (Near(s.a, q, tol) && Near(s.b, p, tol)))
      return true;
  return false;
}

inline bool HasLine(const CSkedraBase& canvas, const CDPoint& p, const CDPoint& q,
                    double tol = kCanvasTolerance)
{
  return HasLineOnEnv(canvas, -2, p, q, tol);
}

// A line as a pen draws it: the attributes it is drawn with and its two ends to 1e-3 mm, the lower end
// first, so the same line drawn either way round gives the same key.
using PenLine = std::tuple<int, CString, int, int, double, double, std::int64_t, std::int64_t, std::int64_t,
                           std::int64_t>;

inline PenLine PenLineOf(const CSkedraEntity& e, const CSkLine& l)
{
  const auto q = [](double v) { return static_cast<std::int64_t>(std::llround(v * 1000.0)); };
  std::pair<std::int64_t, std::int64_t> a(q(l.p1.x), q(l.p1.y)), b(q(l.p2.x), q(l.p2.y));
  if (b < a)
    std::swap(a, b);
  const CSkedraAttr& t = e.attr;
  return {t.nEnvCode, t.strLayer, t.nColour, t.nLineType, t.dLineWeight,
          t.dLTScale, a.first,    a.second,  b.first,     b.second};
}

// The lines of the canvas (not exploded), each with how often it is drawn.
inline std::map<PenLine, int> PenLines(const CSkedraBase& canvas)
{
  std::map<PenLine, int> lines;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkLine* l = e.As<CSkLine>())
      ++lines[PenLineOf(e, *l)];
  return lines;
}

// How many lines of the canvas repeat one drawn before them with the same pen.
inline int RepeatedLines(const CSkedraBase& canvas)
{
  int n = 0;
  for (const auto& [line, count] : PenLines(canvas))
    n += count - 1;
  return n;
}

} // namespace ksar::test
