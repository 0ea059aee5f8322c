// Internal helper of the explode path: emits primitives of a semantic entity through its placement.
#pragma once

#include "Model/Entity.h"

#include <vector>

class CSkEmitter
{
public:
  CSkEmitter(const CSkedraEntity& source, const CSkPlacement& place, int textColour,
             std::vector<CSkedraEntity>& out);

  void Line(const CDPoint& a, const CDPoint& b);
  void Polyline(const std::vector<CDPoint>& points);
  void Circle(const CDPoint& c, double r, bool filled);
  // A text given in local coordinates; the placement turns its anchor, angle and alignment.
  void Text(const CDPoint& p, const CString& text, const CSkDimSnap& style, double localAngle, int alignH,
            int alignV);
  // A terminator with its tip at p pointing along the local direction.
  void Terminator(const CDPoint& p, const CDPoint& direction, const CSkDimSnap& style, LONG chainId,
                  LONG step);

private:
  void Add(CSkGeometry geometry, bool text);

  const CSkedraEntity& m_source;
  const CSkPlacement& m_place;
  int m_nTextColour;
  std::vector<CSkedraEntity>& m_out;
};

// Lays out the primitives of a dimension chain (ChainExplode.cpp).
void ExplodeChain(const CSkedraEntity& entity, const CSkChain& chain, std::vector<CSkedraEntity>& out);
