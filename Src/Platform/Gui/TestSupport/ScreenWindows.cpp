// The root window's mapped children and the properties a window manager stacks them by.
#include "ScreenWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
// The property's items of the format (8 for texts, 32 for windows and atoms); empty when unset.
template <class Item>
std::vector<Item> ReadProperty(Display* pDisplay, Window window, const char* pszName, Atom type)
{
  std::vector<Item> items;
  Atom actualType = None;
  int nFormat = 0;
  unsigned long nItems = 0, nAfter = 0;
  unsigned char* pData = nullptr;
  // The length counts 32-bit units, so at most 4096 bytes are read and a longer property is cut
  // there. If the property has another type than the one asked for, Xlib still reports Success but
  // with no items, and the result is empty.
  if (XGetWindowProperty(pDisplay, window, XInternAtom(pDisplay, pszName, False), 0, 1024, False, type,
                         &actualType, &nFormat, &nItems, &nAfter, &pData) == Success &&
      pData)
  {
    if (actualType != None)
    {
      // Xlib hands 32-bit items as longs.
      if (nFormat == 32)
        for (unsigned long i = 0; i < nItems; ++i)
          items.push_back(static_cast<Item>(reinterpret_cast<const unsigned long*>(pData)[i]));
      else if (nFormat == 8)
        for (unsigned long i = 0; i < nItems; ++i)
          items.push_back(static_cast<Item>(pData[i]));
    }
    // Xlib allocates the buffer even for a property of zero length, so it is freed whether or not
    // items were copied.
    XFree(pData);
  }
  return items;
}

// Compares atom numbers, not texts. An unset property arrives as an empty list and gives false.
bool Holds(const std::vector<Atom>& atoms, Display* pDisplay, const char* pszAtom)
{
  const Atom wanted = XInternAtom(pDisplay, pszAtom, False);
  for (const Atom atom : atoms)
    if (atom == wanted)
      return true;
  return false;
}
} // namespace

std::vector<CScreenWindow> ListScreenWindows()
{
  std::vector<CScreenWindow> windows;
  Display* pDisplay = XOpenDisplay(nullptr);
  if (!pDisplay)
    return windows;
  Window root = 0, parent = 0;
  Window* pChildren = nullptr;
  unsigned int nChildren = 0;
  // XQueryTree lists children from the bottom of the stack to the top. Windows are appended in
  // that order, which gives the result its bottom-first order.
  if (XQueryTree(pDisplay, DefaultRootWindow(pDisplay), &root, &parent, &pChildren, &nChildren))
  {
    for (unsigned int i = 0; i < nChildren; ++i)
    {
      // IsViewable means that the window and its ancestors are mapped. Override-redirect windows,
      // typically menus and tooltips, bypass the window manager and are left out.
      XWindowAttributes attributes{};
      if (!XGetWindowAttributes(pDisplay, pChildren[i], &attributes) || attributes.map_state != IsViewable ||
          attributes.override_redirect)
        continue;
      CScreenWindow window;
      // X resource IDs fit in 32 bits although Xlib stores them in a long, so the cast loses
      // nothing.
      window.nId = static_cast<std::uint32_t>(pChildren[i]);
      const std::vector<char> name = ReadProperty<char>(pDisplay, pChildren[i], "_NET_WM_NAME",
                                                        XInternAtom(pDisplay, "UTF8_STRING", False));
      // WM_NAME may be stored in several text encodings, so any type is accepted; its bytes are
      // passed on without conversion.
      const std::vector<char> oldName =
          ReadProperty<char>(pDisplay, pChildren[i], "WM_NAME", AnyPropertyType);
      // The items carry no terminator, so the string is built from the range and not from a
      // pointer.
      window.strName =
          name.empty() ? std::string(oldName.begin(), oldName.end()) : std::string(name.begin(), name.end());
      const std::vector<Window> owner =
          ReadProperty<Window>(pDisplay, pChildren[i], "WM_TRANSIENT_FOR", XA_WINDOW);
      window.nTransientFor = owner.empty() ? 0 : static_cast<std::uint32_t>(owner.front());
      // The state property can hold several atoms at once, so one read serves both the modal and
      // the above flag.
      const std::vector<Atom> state = ReadProperty<Atom>(pDisplay, pChildren[i], "_NET_WM_STATE", XA_ATOM);
      window.bModal = Holds(state, pDisplay, "_NET_WM_STATE_MODAL");
      window.bAbove = Holds(state, pDisplay, "_NET_WM_STATE_ABOVE");
      // The type property is a list too; the flag is set if the dialog type stands anywhere in it.
      window.bDialog = Holds(ReadProperty<Atom>(pDisplay, pChildren[i], "_NET_WM_WINDOW_TYPE", XA_ATOM),
                             pDisplay, "_NET_WM_WINDOW_TYPE_DIALOG");
      windows.push_back(window);
    }
    XFree(pChildren);
  }
  XCloseDisplay(pDisplay);
  return windows;
}
