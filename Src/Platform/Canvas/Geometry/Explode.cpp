// The explode path of the canvas: leaders, text circles, break marks, terminator shapes and block
// inserts into primitives (dimension chains are laid out in ChainExplode.cpp).
#include "Geometry/Explode.h"

#include "Geometry/Affine.h"
#include "Geometry/ExplodeEmitter.h"
#include "Geometry/Xform.h"
#include "Units/AngleUnits.h"

#include <cmath>

// Breaks compound entities into primitives and appends them to the caller's vector, so several
// entities can share one result. ExplodeToPrimitives sends inserts to ExplodeInsert, which walks
// nested block definitions with a combined map, and everything else to ExplodeEntity. Chains and
// leaders draw in their own local frame through CSkEmitter, which applies their placement.
// Terminators stay records until ExplodeToPrimitives is asked for shapes and calls
// GetTerminatorShape.
CSkEmitter::CSkEmitter(const CSkedraEntity& source, const CSkPlacement& place, int textColour,
                       std::vector<CSkedraEntity>& out)
    : m_source(source), m_place(place), m_nTextColour(textColour), m_out(out)
{
}

// Every emitted entity inherits the source's attributes and its bRescaled flag. Only texts then
// change colour, to the one given to the constructor.
void CSkEmitter::Add(CSkGeometry geometry, bool text)
{
  CSkedraEntity e(m_source.attr, std::move(geometry));
  e.bRescaled = m_source.bRescaled;
  if (text)
    e.attr.nColour = m_nTextColour;
  m_out.push_back(std::move(e));
}

void CSkEmitter::Line(const CDPoint& a, const CDPoint& b)
{
  Add(CSkLine{m_place.Apply(a), m_place.Apply(b)}, false);
}

void CSkEmitter::Polyline(const std::vector<CDPoint>& points)
{
  CSkPolyline poly;
  for (const CDPoint& p : points)
    poly.vertices.push_back(CSkPolyVertex{m_place.Apply(p), 0.0, 0.0});
  Add(std::move(poly), false);
}

void CSkEmitter::Circle(const CDPoint& c, double r, bool filled)
{
  Add(CSkCircle{m_place.Apply(c), r, filled}, false);
}

void CSkEmitter::Text(const CDPoint& p, const CString& text, const CSkDimSnap& style, double localAngle,
                      int alignH, int alignV)
{
  CSkText t;
  t.p = m_place.Apply(p);
  t.strText = text;
  t.dHeight = style.dTextHeight * style.dScale;
  t.dWidthFactor = style.dWidthFactor;
  // The angle is worked out from the placement's sign and offset rather than by mapping a
  // direction: local 90 with sign -1 and offset 180 gives 90.
  t.dAngle = m_place.nTextSign * localAngle + m_place.dTextOffset;
  // Swaps left (0) and right (2), while centre (1) stays.
  t.nAlignH = m_place.bAlignSwap && alignH != 1 ? (alignH == 0 ? 2 : 0) : alignH;
  t.nAlignV = alignV;
  t.strFont = style.strFont;
  Add(std::move(t), true);
}

void CSkEmitter::Terminator(const CDPoint& p, const CDPoint& direction, const CSkDimSnap& style, LONG chainId,
                            LONG step)
{
  // A direction must not pick up the translation, hence ApplyVector. Taking the angle from the
  // mapped vector also covers mirrored placements.
  const CDPoint dir = m_place.ApplyVector(direction);
  CSkTerminator t;
  t.p = m_place.Apply(p);
  t.dAngle = std::atan2(dir.y, dir.x) * kDegreesPerRadian;
  t.dSize = style.dTerminatorSize * style.dScale;
  t.eKind = style.eTerminator;
  t.nChainId = chainId;
  t.nStep = step;
  Add(t, false);
}

namespace
{

void ExplodeLeader(const CSkedraEntity& entity, const CSkLeader& g, std::vector<CSkedraEntity>& out)
{
  CSkEmitter emit(entity, g.place, g.style.nTextColour, out);
  const CSkDimSnap& st = g.style;
  // The % operator keeps the sign of a negative operand, so 8 is added before the second one: code
  // -1 becomes 7, which is 315 degrees.
  const int code = ((g.nCode % 8) + 8) % 8;
  const double angle = ToRadian(45.0 * code);
  const CDPoint dir(std::cos(angle), std::sin(angle));
  const CDPoint rise = g.p + dir * g.dRise;
  const CDPoint shelfEnd = rise + CDPoint(g.dShelf, 0.0);
  if (g.dRise != 0.0)
    emit.Line(g.p, rise);
  if (g.dShelf != 0.0)
    emit.Line(rise, shelfEnd);
  // The arrowhead points back along the rise; without a rise, back along the shelf.
  CDPoint back = -dir;
  // A negative rise draws the line on the other side of g.p, so the outward direction is then dir
  // itself. With neither rise nor shelf the first value stands.
  if (g.dRise == 0.0 && g.dShelf != 0.0)
    back = CDPoint(g.dShelf > 0.0 ? -1.0 : 1.0, 0.0);
  else if (g.dRise < 0.0)
    back = dir;
  // Chain terminators carry the chain's id and step index in these two places. A leader has
  // neither and passes -1 for both.
  emit.Terminator(g.p, back, st, -1, -1);

  const CDPoint middle = (rise + shelfEnd) * 0.5;
  const double gap = st.dTextGap * st.dScale;
  const double height = st.dTextHeight * st.dScale;
  if (!g.strUpper.IsEmpty())
    emit.Text(middle + CDPoint(0.0, gap), g.strUpper, st, 0.0, 1, 0);
  // Both texts use the same vertical alignment, so the lower one must also drop by its own height:
  // with gap 1 and height 2.5 it sits 3.5 below the shelf and the upper one 1 above.
  if (!g.strLower.IsEmpty())
    emit.Text(middle - CDPoint(0.0, gap + height), g.strLower, st, 0.0, 1, 0);
}

void ExplodeTextCircle(const CSkedraEntity& entity, const CSkTextCircle& g, std::vector<CSkedraEntity>& out)
{
  CSkedraEntity circle(entity.attr, CSkCircle{g.c, g.dRadius, false});
  circle.bRescaled = entity.bRescaled;
  out.push_back(std::move(circle));
  CSkText t;
  t.p = g.c;
  t.strText = g.strText;
  t.dHeight = g.dTextHeight;
  t.dWidthFactor = g.dWidthFactor;
  t.dAngle = g.dAngle;
  t.nAlignH = 1;
  t.nAlignV = 2;
  t.strFont = g.strFont;
  CSkedraEntity text(entity.attr, std::move(t));
  text.attr.nColour = g.nTextColour;
  text.bRescaled = entity.bRescaled;
  out.push_back(std::move(text));
}

void ExplodeBreakMark(const CSkedraEntity& entity, const CSkBreakMark& g, std::vector<CSkedraEntity>& out)
{
  const CDPoint along = g.p2 - g.p1;
  const double length = along.GetLength();
  CSkPolyline poly;
  poly.vertices.push_back(CSkPolyVertex{g.p1, 0.0, 0.0});
  // Coinciding end points have no direction to divide out, so the mark is then just its two end
  // vertices.
  if (length > 0.0)
  {
    const CDPoint u = along / length;
    // nSense scales the normal, so a change of sign flips the zigzag to the other side.
    const CDPoint n = u.GetRotateCCW90() * static_cast<double>(g.nSense);
    const double h = g.dHalfHeight;
    std::vector<double> stations;
    if (g.nKind == 1)
      stations = {length / 3.0, 2.0 * length / 3.0};
    else
      stations = {length / 2.0};
    for (double m : stations)
    {
      const CDPoint mid = g.p1 + u * m;
      // Four vertices form one zigzag. From (0,0) to (100,0) with half height 4 and sense 1, the
      // station at 50 gives (48,0), (49,4), (51,-4) and (52,0).
      for (const CDPoint& p : {mid - u * (0.5 * h), mid - u * (0.25 * h) + n * h,
                               mid + u * (0.25 * h) - n * h, mid + u * (0.5 * h)})
        poly.vertices.push_back(CSkPolyVertex{p, 0.0, 0.0});
    }
  }
  poly.vertices.push_back(CSkPolyVertex{g.p2, 0.0, 0.0});
  CSkedraEntity e(entity.attr, std::move(poly));
  e.bRescaled = entity.bRescaled;
  out.push_back(std::move(e));
}

// Expands one insert and calls itself for the inserts inside it. parent maps the space holding
// this insert to the outermost one, and path lists the definitions now open. The entity must be an
// insert, since it is dereferenced without a check.
void ExplodeInsertLevel(const CSkedraEntity& insertEntity, const CSkAffine& parent,
                        const CSkedraBlockTable& blocks, int depth, std::vector<const CSkedraBlockDef*>& path,
                        std::vector<CSkedraEntity>& out)
{
  const CSkInsert& insert = *insertEntity.As<CSkInsert>();
  const CSkedraBlockDef* def = blocks.Find(insert.strBlock);
  // An unknown block, an external reference or nesting at the depth limit adds nothing to out, and
  // the rest of the drawing still explodes.
  if (!def || def->IsXref() || depth >= kSkedraMaxBlockDepth)
    return;
  for (const CSkedraBlockDef* open : path)
    if (open == def)
      return; // a cycle: the insert is left out
  path.push_back(def);
  // The insert's own map acts first and the parent's second. The other order would scale and turn
  // the insertion point wrongly in nested blocks.
  const CSkAffine map = parent.After(CSkAffine::ForInsert(insert, def->base));

  // Layer "0" takes the insert's layer and colour 0 the insert's colour.
  const auto adopt = [&insertEntity](CSkedraEntity& e)
  {
    if (e.attr.strLayer == "0")
      e.attr.strLayer = insertEntity.attr.strLayer;
    if (e.attr.nColour == kSkedraColourByBlock)
      e.attr.nColour = insertEntity.attr.nColour;
  };

  std::vector<CSkedraEntity> level;
  // Chains, leaders and the like are broken up first, because TransformPrimitiveAffine can't map
  // them.
  for (const CSkedraEntity& e : def->entities)
    ExplodeEntity(e, level);
  for (CSkedraEntity& e : level)
  {
    // This must come before the recursion: a nested insert on layer "0" first takes this insert's
    // layer and then hands it on to its own contents. Coming after the explosion, it also resolves
    // a by-block text colour.
    adopt(e);
    // A nested insert is not transformed itself. Its map is combined with this one a level further
    // down.
    if (e.GetKind() == ESkedraKind::Insert)
      ExplodeInsertLevel(e, map, blocks, depth + 1, path, out);
    else
    {
      TransformPrimitiveAffine(e, map);
      out.push_back(std::move(e));
    }
  }
  // Attribute values as texts: the insert's value of each tag, else the definition's default.
  for (const CSkedraAttributeDef& a : def->attributes)
  {
    const CString value = GetAttributeValue(a, insert.attributes);
    if (value.IsEmpty())
      continue;
    CSkedraEntity text(a.attr, MakeAttributeText(a, value));
    adopt(text);
    TransformPrimitiveAffine(text, map);
    out.push_back(std::move(text));
  }
  // Closes the definition again, so that a sibling insert of the same block is not mistaken for a
  // cycle. No return may come between the push and this line.
  path.pop_back();
}

} // namespace

// Inserts are copied through unchanged, as there is no block table here to look them up in.
// Terminators and plain primitives are copied too.
void ExplodeEntity(const CSkedraEntity& entity, std::vector<CSkedraEntity>& out)
{
  if (const CSkChain* chain = entity.As<CSkChain>())
    ExplodeChain(entity, *chain, out);
  else if (const CSkLeader* leader = entity.As<CSkLeader>())
    ExplodeLeader(entity, *leader, out);
  else if (const CSkTextCircle* circle = entity.As<CSkTextCircle>())
    ExplodeTextCircle(entity, *circle, out);
  else if (const CSkBreakMark* mark = entity.As<CSkBreakMark>())
    ExplodeBreakMark(entity, *mark, out);
  else
    out.push_back(entity);
}

void GetTerminatorShape(const CSkTerminator& t, std::vector<CSkGeometry>& out)
{
  const double r = ToRadian(t.dAngle);
  const CDPoint dir(std::cos(r), std::sin(r));
  const CDPoint n = dir.GetRotateCCW90();
  const double size = t.dSize;
  switch (t.eKind)
  {
  case ESkedraTerminator::Tick:
  {
    // A stroke at 45 degrees across the dimension line.
    const CDPoint slant = (dir + n) * (0.5 * size / std::sqrt(2.0));
    // slant is half of dSize long, so the whole stroke measures dSize and is centred on the point.
    out.push_back(CSkLine{t.p - slant, t.p + slant});
    break;
  }
  case ESkedraTerminator::Dot:
    out.push_back(CSkCircle{t.p, size / 4.0, true});
    break;
  case ESkedraTerminator::OpenArrow:
  {
    // The tip is at t.p and the base lies dSize behind it. With size 3 the barbs end 3 back and
    // 0.5 to either side.
    const CDPoint base = t.p - dir * size;
    out.push_back(CSkLine{t.p, base + n * (size / 6.0)});
    out.push_back(CSkLine{t.p, base - n * (size / 6.0)});
    break;
  }
  default:
  {
    const CDPoint base = t.p - dir * size;
    CSkSolid s;
    s.p[0] = t.p;
    s.p[1] = base + n * (size / 6.0);
    s.p[2] = base - n * (size / 6.0);
    // The solid has four corners, and repeating the tip closes it as a triangle.
    s.p[3] = t.p;
    out.push_back(s);
    break;
  }
  }
}

void ExplodeInsert(const CSkedraEntity& insert, const CSkedraBlockTable& blocks,
                   std::vector<CSkedraEntity>& out)
{
  if (!insert.As<CSkInsert>())
    return;
  std::vector<const CSkedraBlockDef*> path;
  // Starts with the identity map, depth 0 and no open definitions.
  ExplodeInsertLevel(insert, CSkAffine(), blocks, 0, path, out);
}

void ExplodeToPrimitives(const CSkedraEntity& entity, const CSkedraBlockTable& blocks, bool shapes,
                         std::vector<CSkedraEntity>& out)
{
  std::vector<CSkedraEntity> first;
  if (entity.GetKind() == ESkedraKind::Insert)
    ExplodeInsert(entity, blocks, first);
  else
    ExplodeEntity(entity, first);
  for (CSkedraEntity& e : first)
  {
    const CSkTerminator* t = e.As<CSkTerminator>();
    // t points into e, so e is moved away only on this path, where t is no longer needed.
    if (!shapes || !t)
    {
      out.push_back(std::move(e));
      continue;
    }
    std::vector<CSkGeometry> shape;
    GetTerminatorShape(*t, shape);
    for (CSkGeometry& g : shape)
    {
      CSkedraEntity s(e.attr, std::move(g));
      s.bRescaled = e.bRescaled;
      out.push_back(std::move(s));
    }
  }
}
