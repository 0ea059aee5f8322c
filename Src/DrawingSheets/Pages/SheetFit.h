// Fitting a figure to its place on the sheet: a figure too large at its scale steps up through the
// standard scales until it fits.
#pragma once

#include "Values/DPoint.h"
#include "Values/DRect.h"

#include <functional>

class CSkedra;

// The standard scales (denominators) a figure steps up through.
inline constexpr double kStandardScales[] = {100.0, 200.0, 300.0, 500.0, 600.0, 1000.0};

// A figure's place on the paper: the room (mm) for the figure's model extent once its fixed paper
// margins (dimension chains, labels) are taken off.
struct CSheetPlace
{
  double dWidthMm = 0.0;
  double dHeightMm = 0.0;
};

// The room of what the longitudinal section draws (its level labels and dimension chains included) on
// the A1 sheet: from its origin (50 mm) to 3 mm inside the frame's right side (831 mm); up from its
// origin (300 mm) so far that its title, standing 1.2 times the section's height above the origin and
// reaching 7 mm above that, keeps 3 mm below the frame's top (584 mm): (584 - 3 - 7 - 300) / 1.2.
inline constexpr CSheetPlace kGeneralProfileRoom{778.0, 228.0};

// The configured scale when fits(configured), else the first larger standard scale c with fits(c),
// else the largest standard scale; a configured scale that is not positive is taken as the smallest
// standard one.
double StepUpToFit(double dConfigured, const std::function<bool(double c)>& fits);

// The scale a figure of the model size (mm) is drawn at in the place: the configured scale when it
// fits, else the first larger standard scale at which it fits, else the largest standard scale.
// A configured scale that is not positive is taken as the smallest standard one.
double FitStandardScale(double dConfigured, double dModelWidthMm, double dModelHeightMm,
                        const CSheetPlace& place);

// The scale a figure is drawn at in its room, from what it draws: paperSize(c) gives the figure's
// drawn size (paper mm, dimension chains and labels included) on a sheet at 1 : c. The configured
// scale when the figure fits there, else the first larger standard scale at which it fits, else the
// largest standard scale; a configured scale that is not positive is taken as the smallest standard
// one.
double FitDrawnScale(double dConfigured, const CSheetPlace& room,
                     const std::function<CDPoint(double c)>& paperSize);

// The gap (paper mm) between the frame and a piece set into one of its corners.
inline constexpr double kFrameCornerGap = 3.0;

// A key plan at its scale sk (paper 1 : sk), or, when its drawn extent does not fit the room at sk,
// drawn once more at the first larger standard scale that fits (its heading keeps its paper size);
// redrawn onto the sheet at 1 : S and returned on a fresh child of the sheet. draw draws the key
// plan on the canvas it is given (whose dimension scale is the piece scale sk / k, k being the
// site's key-plan reduction).
CSkedra DrawFittedKeyPlan(const CSkedra& sheet, double S, double sk, double k, const CSheetPlace& room,
                          const std::function<void(CSkedra&)>& draw);

// The part of the code border's frame above its title block on the sheet whose border extent is F
// (drawing units at 1 : S; the extent's top is its lower side): the room of a drawing that fills its
// sheet.
CDRect FrameAboveTitleBlock(const CDRect& F, double S);

// Moves the piece (drawn on the sheet) so that its upper-right corner lies kFrameCornerGap inside the
// frame's upper-right corner; W and H are the sheet's paper size (mm), S its scale.
void MoveToFrameUpperRight(CSkedra& piece, double W, double H, double S);
