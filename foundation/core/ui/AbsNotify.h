#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/events/EventEnums.h"

class DataController;

// Base of the badges: a marker on a button that shows when something behind it can be
// claimed or improved. A subclass decides when (CanShow) and may listen to more events, each
// re-testing with SetStateShow(CanShow()). The screen holding a badge calls Init once; from
// then on the badge re-tests on every badge update of its kind until it is destroyed.
class AbsNotify : public engine::Component {
public:
    // The badge-update kind this badge answers to.
    ID_EVENT_NOTIFY idNotify = ID_EVENT_NOTIFY::QUEST;
    // The marker shown or hidden; a badge without one only computes.
    engine::Ref<engine::Object> notify;

    // Subclasses extend it and call it: it makes the first test.
    virtual void Init();
    void onDestroy() override;
    // A badge update: re-tests when it is of this badge's kind.
    virtual void UpdateNotify(ID_EVENT_NOTIFY kind);
    virtual bool CanShow() = 0;
    virtual void SetStateShow(bool show);

    // The app root, through which the profile is read; set by Init.
    DataController* dataController() const { return dataController_.get(); }

protected:
    // Re-tests whenever the gold held changes (other simple values are ignored); the listener
    // goes with the badge.
    void ListenToGold();

private:
    void OnSimpleDataChanged(USER_DATA_SIMPLE kind);
    engine::Ref<DataController> dataController_;
};
