/*
 * Adds the behaviour component types to the registry the caller passes in, grouped by what sets
 * them off. Each type is named only as a template argument, so its class must be declared in one
 * of the included behaviour headers. A new behaviour needs its own Add line here to be registered
 * by this function; deriving from the component base class does not do it.
 */
#include "Registration.h"
#include "behaviours/ClickBehaviours.h"
#include "behaviours/KeepMotions.h"
#include "behaviours/StartBehaviours.h"

namespace game {

void RegisterBehaviours(host::Registry& r) {
    // Click-driven
    r.Add<OnClickDownMove>();
    r.Add<OnClickMove>();
    r.Add<OnClickMove_ReturnTrip>();
    r.Add<OnClickObjectDownOnUpOff>();
    r.Add<OnClickObjectOnOff>();
    r.Add<OnClickRotate>();
    r.Add<OnClickRotate_Key>();
    r.Add<OnClickSFX>();
    r.Add<OnClickTextPrint>();
    r.Add<OnDragRotate>();
    r.Add<OnDragRotateSort>();
    r.Add<OnEnterActiveImage>();
    r.Add<OnEnterObjectOnExitOnOff>();
    r.Add<PaperZoomToggle>();
    r.Add<ThoughtSpeechBubble>();
    // First frame
    r.Add<StartBGM>();
    r.Add<StartColliderOff>();
    r.Add<StartColliderOn>();
    r.Add<StartColliderOff_On>();
    r.Add<StartColliderOn_Off>();
    r.Add<StartMove>();
    r.Add<StartObjectChange>();
    r.Add<StartObjectFadeInOut>();
    r.Add<StartObjectOnOff>();
    r.Add<StartRotate>();
    r.Add<StartScaleChange>();
    r.Add<StartSFX>();
    r.Add<StartShake>();
    // Activation
    r.Add<OnEnableColliderOff_On>();
    r.Add<OnEnableObjectFadeInOut>();
    r.Add<OnEnableObjectOnOff>();
    // Continuous
    r.Add<KeepRotate>();
    r.Add<KeepShakeRotate>();
}

}  // namespace game
