// X events as Windows messages:
//   MotionNotify          WM_MOUSEMOVE, client coordinates
//   ButtonPress 1 / 2 / 3 WM_LBUTTONDOWN / WM_MBUTTONDOWN / WM_RBUTTONDOWN
//   ButtonPress 4 to 7    WM_MOUSEWHEEL (the wheel, either way and sideways)
//   ButtonPress 8 / 9     WM_XBUTTONDOWN (back and forward)
//   KeyPress              WM_KEYDOWN, WM_SYSKEYDOWN with Alt (and Alt itself)
//   FocusIn / FocusOut    WM_ACTIVATEAPP and WM_ACTIVATE, active or inactive
//   Expose                the window's invalid region, so WM_PAINT follows
//   ConfigureNotify       WM_MOVE and WM_SIZE when they changed
//   DestroyNotify         the window's destruction (a host closed it)
//   MapNotify, UnmapNotify  a host's window shown or hidden: paints
//                         stop while it is hidden
//   the root's children   mapped or restacked: the saver raised again
//                         (stay_on_top.h)
//   the screen or its monitors changed (RandR): the saver re-placed
//                         (saver_placement.h)
//   WM_DELETE_WINDOW      WM_SYSCOMMAND SC_CLOSE (the close box)
// and the releases as the matching up messages.
#include "framework/x11/event_translation.h"

#include "framework/constants.h"
#include "framework/linux/activation_messages.h"
#include "framework/linux/input_messages.h"
#include "framework/x11/desktop_place.h"
#include "framework/x11/display.h"
#include "framework/x11/message_queue.h"
#include "framework/x11/monitors.h"
#include "framework/x11/saver_placement.h"
#include "framework/x11/stay_on_top.h"
#include "framework/x11/window_registry.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

WParam HeldFlags(unsigned state) {
  WParam flags = 0;
  if (state & Button1Mask) flags |= Mk::LButton;
  if (state & Button2Mask) flags |= Mk::MButton;
  if (state & Button3Mask) flags |= Mk::RButton;
  if (state & ShiftMask) flags |= Mk::Shift;
  if (state & ControlMask) flags |= Mk::Control;
  return flags;
}

void Queue(const WindowRecord& record, std::uint32_t message, WParam wParam, LParam lParam) {
  QueueInput({record.Handle, message, wParam, lParam});
}

void Queue(const WindowRecord& record, const input_messages::InputMessage& message) {
  Queue(record, message.Message, message.WParamValue, message.LParamValue);
}

void TranslateButton(const WindowRecord& record, const XButtonEvent& button, bool press) {
  using input_messages::MouseButton;
  const WParam held = HeldFlags(button.state);
  const TPoint point{button.x, button.y};
  switch (button.button) {
    case Button1: Queue(record, ButtonMessage(MouseButton::Left, press, held, point)); return;
    case Button2: Queue(record, ButtonMessage(MouseButton::Middle, press, held, point)); return;
    case Button3: Queue(record, ButtonMessage(MouseButton::Right, press, held, point)); return;
    case 4: case 5: case 6: case 7:
      if (!press) return;  // a notch is one press and its release
      Queue(record, input_messages::WheelMessage((button.button == 4 || button.button == 6) ? 1 : -1, held,
                                                 FromRoot(TPoint{button.x_root, button.y_root})));
      return;
    case 8: Queue(record, ButtonMessage(MouseButton::Back, press, held, point)); return;
    case 9: Queue(record, ButtonMessage(MouseButton::Forward, press, held, point)); return;
    default: return;
  }
}

void TranslateKey(const WindowRecord& record, XKeyEvent key, bool press) {
  const KeySym symbol = XkbKeycodeToKeysym(key.display, static_cast<KeyCode>(key.keycode), 0, 0);
  Queue(record, input_messages::KeyMessage(static_cast<std::uint32_t>(symbol), key.keycode, (key.state & Mod1Mask) != 0,
                                           press));
}

// Focus moving between a window and its own parts, or the pointer's
// focus, is no change of activation.
bool ChangesActivation(const XFocusChangeEvent& focus) {
  return focus.detail != NotifyInferior && focus.detail != NotifyPointer && focus.detail != NotifyPointerRoot &&
         focus.detail != NotifyDetailNone;
}

input_messages::AppActivation Activation;

void TranslateFocus(const WindowRecord& record, const XFocusChangeEvent& focus, bool in) {
  if (!record.TopLevel() || record.Foreign || !ChangesActivation(focus)) return;
  // Our own grab's end comes as a focus-out at the close; it is no loss.
  if (!in && focus.mode == NotifyUngrab) return;
  for (const auto& message : in ? Activation.Gained() : Activation.Lost()) Queue(record, message);
}

void TranslateConfigure(WindowRecord& record, const XConfigureEvent& configure) {
  if (PlacedBySaver(record)) return;
  // A top-level window's x and y are relative to the root only when no
  // window manager reparented it; sizes are what counts for painting.
  TRect rect{configure.x, configure.y, configure.x + configure.width, configure.y + configure.height};
  if (record.TopLevel()) rect = FromRoot(rect);
  if (record.Foreign) rect = {0, 0, configure.width, configure.height};
  window_rules::NoteNewRect(Native(), record, rect);
}

// The pointer over a black cover, as over the saver's window: the point
// in the window's coordinates (the window lies at its record's place).
void TranslateCoverEvent(const WindowRecord& saver, XEvent event) {
  const TRect onRoot = ToRoot(saver.Rect);
  const TPoint origin{onRoot.left, onRoot.top};
  if (event.type == MotionNotify) {
    Queue(saver, Wm::MouseMove, HeldFlags(event.xmotion.state),
          MakeLParam(event.xmotion.x_root - origin.x, event.xmotion.y_root - origin.y));
  } else if (event.type == ButtonPress || event.type == ButtonRelease) {
    event.xbutton.x = event.xbutton.x_root - origin.x;
    event.xbutton.y = event.xbutton.y_root - origin.y;
    TranslateButton(saver, event.xbutton, event.type == ButtonPress);
  }
}

void TranslateEvent(const XEvent& event) {
  if (IsScreenChange(event)) {
    FollowScreenChange();
    return;
  }
  if (TakeStackingEvent(event)) return;
  if (WindowRecord* saver = SaverCoveredBy(event.xany.window)) {
    TranslateCoverEvent(*saver, event);
    return;
  }
  WindowRecord* record = FindLiveRecordOf(event.xany.window);
  if (!record) return;
  switch (event.type) {
    case MotionNotify:
      Queue(*record, Wm::MouseMove, HeldFlags(event.xmotion.state), MakeLParam(event.xmotion.x, event.xmotion.y));
      break;
    case ButtonPress:
    case ButtonRelease:
      TranslateButton(*record, event.xbutton, event.type == ButtonPress);
      break;
    case KeyPress:
    case KeyRelease:
      TranslateKey(*record, event.xkey, event.type == KeyPress);
      break;
    case FocusIn:
    case FocusOut:
      TranslateFocus(*record, event.xfocus, event.type == FocusIn);
      break;
    case Expose: {
      const XExposeEvent& expose = event.xexpose;
      const TRect exposed{expose.x, expose.y, expose.x + expose.width, expose.y + expose.height};
      window_rules::AddInvalid(Native(), *record, &exposed, false);
      break;
    }
    case ConfigureNotify:
      if (event.xconfigure.window == record->Xid) TranslateConfigure(*record, event.xconfigure);
      break;
    case DestroyNotify:
      if (event.xdestroywindow.window == record->Xid) NoteDestroyedByServer(*record);
      break;
    case MapNotify:
    case UnmapNotify:
      if (record->Foreign && event.xany.window == record->Xid) NoteMappedByHost(*record, event.type == MapNotify);
      break;
    case ClientMessage:
      if (static_cast<Atom>(event.xclient.data.l[0]) == InternAtom("WM_DELETE_WINDOW")) {
        QueueInput({record->Handle, Wm::SysCommand, Sc::Close, 0});
      }
      break;
    default:
      break;
  }
}

}  // namespace

void ReadEvents(bool connectionReadable) {
  Display* display = Connection();
  if (connectionReadable) XEventsQueued(display, QueuedAfterReading);
  // A translation that waits for a reply may bring more events in.
  while (XEventsQueued(display, QueuedAlready) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    TranslateEvent(event);
  }
}

}  // namespace fw::x11
