// Fitting a figure to its place on the sheet: a figure too large at its scale steps up through the
// standard scales until it fits.
#pragma once

// The standard scales (denominators) a figure steps up through.
inline constexpr double kStandardScales[] = {100.0, 200.0, 300.0, 500.0, 600.0, 1000.0};

// A figure's place on the paper: the room (mm) for the figure's model extent once its fixed paper
// margins (dimension chains, labels) are taken off.
struct CSheetPlace
{
  double dWidthMm = 0.0;
  double dHeightMm = 0.0;
};

// The general plan's room on the A1 sheet: from the binding margin's side (70 mm) to the note boxes
// (710 mm) and from the steel-size table (200 mm) to the sheet title (534 mm), less 145 mm across and
// 150 mm up for the dimension chains and labels round the pit.
inline constexpr CSheetPlace kGeneralPlanPlace{495.0, 184.0};

// The longitudinal section's room on the A1 sheet: from its origin (50 mm) to the frame's right side
// (831 mm), less 41 mm for the level labels. Its height is not limited here.
inline constexpr CSheetPlace kGeneralProfilePlace{740.0, 1.0e9};

// The scale a figure of the model size (mm) is drawn at in the place: the configured scale when it
// fits, else the first larger standard scale at which it fits, else the largest standard scale.
// A configured scale that is not positive is taken as the smallest standard one.
double FitStandardScale(double dConfigured, double dModelWidthMm, double dModelHeightMm,
                        const CSheetPlace& place);
