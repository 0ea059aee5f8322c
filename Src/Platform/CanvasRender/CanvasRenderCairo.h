// The cairo entry point of the canvas renderer, for the Gui's drawing views.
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
