#pragma once
// The base of popups that open with a data record and report their open and close lifecycle through four
// events. When each event is raised is each popup's own decision; the names give the order: opening, opened,
// closing, closed. PonPopup<> is the base, PonPopup<T> a popup that expects a T.

#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Pelmak::UI {

// The base of the records a popup is opened with.
struct PonPopupData {
    virtual ~PonPopupData() = default;
};

template <typename T = void>
class PonPopup;

template <>
class PonPopup<void> : public engine::Component {
public:
    using PopupOpeningEventHandler = void(PonPopup<>& popup);
    using PopupOpenedEventHandler = void(PonPopup<>& popup);
    using PopupClosingEventHandler = void(PonPopup<>& popup);
    using PopupClosedEventHandler = void(PonPopup<>& popup);

    engine::Event<PopupOpeningEventHandler> PopupOpening;
    engine::Event<PopupOpenedEventHandler> PopupOpened;
    engine::Event<PopupClosingEventHandler> PopupClosing;
    engine::Event<PopupClosedEventHandler> PopupClosed;

    // The type of the record the popup expects.
    std::type_index DataType = typeid(PonPopupData);

    virtual void Open(std::shared_ptr<PonPopupData> data) = 0;
    virtual void Close() = 0;
    // A close without animation.
    virtual void CloseInstant() = 0;

protected:
    void OnPopupOpening() { PopupOpening.Invoke(*this); }
    void OnPopupOpened() { PopupOpened.Invoke(*this); }
    void OnPopupClosing() { PopupClosing.Invoke(*this); }
    void OnPopupClosed() { PopupClosed.Invoke(*this); }
};

template <typename T>
class PonPopup : public PonPopup<void> {
    static_assert(std::is_base_of_v<PonPopupData, T>, "a popup's data is a PonPopupData");

public:
    PonPopup() { DataType = typeid(T); }
};

}  // namespace Pelmak::UI
