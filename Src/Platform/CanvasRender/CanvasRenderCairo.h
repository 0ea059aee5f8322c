// The cairo entry points of the canvas renderer, for the Gui's drawing views and the printout.
#pragma once

#include "RenderOptions.h"

typedef struct _cairo cairo_t;
class CRenderFonts;
class CSkedraBase;

// Draws the canvas onto the context through the view transform (the caller owns the context and its
// surface; the background is filled unless the options ask for a transparent one). fonts: the font
// map and shaped lines of earlier renders onto the same surface, kept by the caller (null: the render
// makes its own).
void RenderToCairo(cairo_t* cr, const CSkedraBase& canvas, const CRenderViewTransform& view,
                   const CRenderOptions& options, CRenderFonts* fonts = nullptr);

// Counts the context's user space from its surface's upper-left corner, keeping its scale, unless
// the context is rotated. A print surface is the paper, so the toolkit's printer units then start at
// the paper's corner: it places their origin by page margins that it reads unrotated on a page
// across, several mm off.
void AnchorAtSurfaceCorner(cairo_t* cr);
