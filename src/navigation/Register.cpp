#include "Registration.h"
#include "navigation/CameraComponents.h"
#include "navigation/ScreenArrowScroll.h"
#include "navigation/ScreenArrow_Bottom.h"
#include "navigation/ScreenArrow_Side.h"

namespace game {

void RegisterNavigation(host::Registry& r) {
    r.Add<ScreenArrow_Bottom>("ScreenArrow_Bottom");
    r.Add<ScreenArrow_Left>("ScreenArrow_Left");
    r.Add<ScreenArrow_Right>("ScreenArrow_Right");
    r.Add<ScreenArrow_Top>("ScreenArrow_Top");
    r.Add<ScreenArrowScroll_Left>("ScreenArrowScroll_Left");
    r.Add<ScreenArrowScroll_Right>("ScreenArrowScroll_Right");
    r.Add<ScreenArrowScroll_Left_ver2>("ScreenArrowScroll_Left_ver2");
    r.Add<ScreenArrowScroll_Right_ver2>("ScreenArrowScroll_Right_ver2");
    r.Add<CameraZoom>("CameraZoom");
    r.Add<CameraMove>("CameraMove");
    r.Add<CameraSort>("CameraSort");
    r.Add<StartScreenArrowControl>("StartScreenArrowControl");
    r.Add<MainCamera>("MainCamera");
}

}  // namespace game
