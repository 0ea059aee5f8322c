// The shared context: made on first use, dropped with the last canvas.
#include "Wx/GLContextPool.h"

#include <wx/glcanvas.h>

#include <memory>

namespace
{
struct Pool
{
  std::unique_ptr<wxGLContext> context;
  int nCanvases = 0;
  unsigned nGeneration = 0;
};

Pool& ThePool()
{
  static Pool pool;
  return pool;
}
} // namespace

wxGLContext* CVxGLContextPool::Get(wxGLCanvas& canvas)
{
  Pool& pool = ThePool();
  if (!pool.context)
  {
    auto context = std::make_unique<wxGLContext>(&canvas);
    // A context that fails is not stored, so the next call tries again.
    if (!context->IsOK())
      return nullptr;
    pool.context = std::move(context);
    // The number rises only here and outlives the context: the first is 1, and one made after the
    // last canvas has gone is 2, so lists remembered under 1 can be told apart.
    ++pool.nGeneration;
  }
  return pool.context.get();
}

void CVxGLContextPool::AddCanvas()
{
  ++ThePool().nCanvases;
}

void CVxGLContextPool::RemoveCanvas()
{
  Pool& pool = ThePool();
  if (--pool.nCanvases <= 0)
  {
    pool.nCanvases = 0;
    pool.context.reset();
  }
}

unsigned CVxGLContextPool::GetGeneration()
{
  return ThePool().nGeneration;
}
