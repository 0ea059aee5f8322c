// The one explode path of the canvas: semantic entities (dimension chains, leaders, text circles,
// break marks) and block inserts into primitives. Renderers, the DXF writer, extents, trims and the
// exploded dump all go through it.
#pragma once

#include "Model/BlockTable.h"
#include "Model/Entity.h"

#include <vector>

// Appends the primitives of a semantic entity (lines, polylines, circles, texts and terminators);
// any other entity is appended unchanged. The primitives keep the entity's attributes and rescale
// mark; texts take the entity's text colour.
void ExplodeEntity(const CSkedraEntity& entity, std::vector<CSkedraEntity>& out);

// Appends the drawn shape of a terminator: a filled solid for an arrow, an outline of two lines for an
// open arrow, a line for a tick, a filled circle for a dot.
void GetTerminatorShape(const CSkTerminator& terminator, std::vector<CSkGeometry>& out);

// Appends the entities of an insert's definition mapped into drawing coordinates, with its attribute
// values as texts, recursively through nested inserts (at most kSkedraMaxBlockDepth levels; deeper
// levels and cycles are left out). Entities on layer "0" take the insert's layer, colour 0 the
// insert's colour. External-reference blocks and unknown blocks give nothing.
void ExplodeInsert(const CSkedraEntity& insert, const CSkedraBlockTable& blocks,
                   std::vector<CSkedraEntity>& out);

// Every entity down to primitives: semantic entities and inserts exploded; with shapes, terminators
// are replaced by their drawn shape as well.
void ExplodeToPrimitives(const CSkedraEntity& entity, const CSkedraBlockTable& blocks, bool shapes,
                         std::vector<CSkedraEntity>& out);
