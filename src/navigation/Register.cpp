/*
 * Adds the navigation components to the host's registry, one call per concrete class; ScrollArrow
 * and StepArrow stay out, since their constructors are protected and they serve only as bases for
 * the arrows added here.
 */
#include "Registration.h"
#include "navigation/CameraComponents.h"
#include "navigation/ScreenArrowScroll.h"
#include "navigation/ScreenArrow_Bottom.h"
#include "navigation/ScreenArrow_Side.h"

namespace game {

void RegisterNavigation(host::Registry& r) {
    r.Add<ScreenArrow_Bottom>();
    r.Add<ScreenArrow_Left>();
    r.Add<ScreenArrow_Right>();
    r.Add<ScreenArrow_Top>();
    r.Add<ScreenArrowScroll_Left>();
    r.Add<ScreenArrowScroll_Right>();
    r.Add<ScreenArrowScroll_Left_ver2>();
    r.Add<ScreenArrowScroll_Right_ver2>();
    r.Add<CameraZoom>();
    r.Add<CameraMove>();
    r.Add<CameraSort>();
    r.Add<StartScreenArrowControl>();
    r.Add<MainCamera>();
}

}  // namespace game
