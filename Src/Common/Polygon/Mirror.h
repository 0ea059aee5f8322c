// Mirror images of points and directions in a plane line.
#pragma once

#include "Values/DPoint.h"

// Mirror image of P in the line through A and B; the point reflection 2·A − P when A equals B.
CDPoint GetXyMirrorPoint(double ax, double ay, double bx, double by, double px, double py);

// Direction angle, in degrees in [0, 360), of the mirror image of the direction theta (radians) in the
// line through A and B; 0 when A equals B.
double GetXyMirrorAngle(double ax, double ay, double bx, double by, double theta);
