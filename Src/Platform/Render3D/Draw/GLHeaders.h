// The OpenGL headers of the render layer, in one place (fixed-function OpenGL 2.1).
#pragma once

#include <GL/gl.h>
