// The cairo entry point of the canvas renderer, for the Gui's drawing views.
#pragma once

#include "RenderOptions.h"

typedef struct _cairo cairo_t;
class CSkedraBase;

// Draws the canvas onto the context through the view transform (the caller owns the context and its
// surface; the background is filled unless the options ask for a transparent one).
void RenderToCairo(cairo_t* cr, const CSkedraBase& canvas, const CRenderViewTransform& view,
                   const CRenderOptions& options);
