#pragma once

namespace engine::ui {

struct PointerEventData;

// Interfaces that components implement to receive pointer events. A handler is found on the
// object under the pointer or, failing that, on its nearest ancestor that has one; every live
// component of that object that implements the interface gets the event.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& event) = 0;
};

// Enter and exit go to every object between the new target and the old one's common
// ancestor, not only to the nearest handler. A pointer exists only while it touches.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& event) = 0;
};

// Down and up on the same handler, without a drag having taken the press away.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& event) = 0;
};

// At the press, to the object that would take a drag (inertia stops, thresholds change).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void onScroll(PointerEventData& event) = 0;
};

} // namespace engine::ui
