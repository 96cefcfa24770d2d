// The bottom arrow: leaves the current view by its row of the view table, behind a short fade
// (a long one for the views listed in `longFadePlace`). Clicked, or Escape / Down Arrow while the
// arrow is shown and no fade runs.
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"
#include "navigation/ViewTable.h"

namespace game {

class GameManager;

class ScreenArrow_Bottom : public host::Component {
public:
    std::vector<std::string> longFadePlace;
    // Objects that the rows switch, per room, by element number.
    std::vector<host::ObjectRef> mainHallObjects;
    std::vector<host::ObjectRef> alchemistRoomObjects;
    std::vector<host::ObjectRef> astronomerRoomObjects;
    std::vector<host::ObjectRef> biologistRoomObjects;
    std::vector<host::ObjectRef> lastRoomObjects;

    static constexpr float kShortFade = 0.15f;
    static constexpr float kLongFade = 1.0f;

    OSSIVANE_FIELDS(ScreenArrow_Bottom, longFadePlace, mainHallObjects, alchemistRoomObjects,
                    astronomerRoomObjects, biologistRoomObjects, lastRoomObjects);
    static void Describe(host::Schema<ScreenArrow_Bottom>& s);

    void Click() override;
    void EveryFrame() override;

private:
    bool Ready();
    void Work();
    void Work_1();
    void Work_015();
    void Apply(const views::ViewRow& row);
    host::Object* RoomObject(views::Room room, int element);
    host::Object* RoomBackground(views::Room room, int background);
    void TrapCheck();
    host::Sequence BottomFade(float fadeTime);
    host::Sequence EggCupLidDrop();
};

}  // namespace game
