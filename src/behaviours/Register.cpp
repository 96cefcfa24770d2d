#include "Registration.h"
#include "behaviours/ClickBehaviours.h"
#include "behaviours/KeepMotions.h"
#include "behaviours/StartBehaviours.h"

namespace game {

void RegisterBehaviours(host::Registry& r) {
    // Click-driven
    r.Add<OnClickDownMove>("OnClickDownMove");
    r.Add<OnClickMove>("OnClickMove");
    r.Add<OnClickMove_ReturnTrip>("OnClickMove_ReturnTrip");
    r.Add<OnClickObjectDownOnUpOff>("OnClickObjectDownOnUpOff");
    r.Add<OnClickObjectOnOff>("OnClickObjectOnOff");
    r.Add<OnClickRotate>("OnClickRotate");
    r.Add<OnClickRotate_Key>("OnClickRotate_Key");
    r.Add<OnClickSFX>("OnClickSFX");
    r.Add<OnClickTextPrint>("OnClickTextPrint");
    r.Add<OnDragRotate>("OnDragRotate");
    r.Add<OnDragRotateSort>("OnDragRotateSort");
    r.Add<OnEnterActiveImage>("OnEnterActiveImage");
    r.Add<OnEnterObjectOnExitOnOff>("OnEnterObjectOnExitOnOff");
    r.Add<PaperZoomToggle>("PaperZoomToggle");
    r.Add<ThoughtSpeechBubble>("ThoughtSpeechBubble");
    // First frame
    r.Add<StartBGM>("StartBGM");
    r.Add<StartColliderOff>("StartColliderOff");
    r.Add<StartColliderOn>("StartColliderOn");
    r.Add<StartColliderOff_On>("StartColliderOff_On");
    r.Add<StartColliderOn_Off>("StartColliderOn_Off");
    r.Add<StartMove>("StartMove");
    r.Add<StartObjectChange>("StartObjectChange");
    r.Add<StartObjectFadeInOut>("StartObjectFadeInOut");
    r.Add<StartObjectOnOff>("StartObjectOnOff");
    r.Add<StartRotate>("StartRotate");
    r.Add<StartScaleChange>("StartScaleChange");
    r.Add<StartSFX>("StartSFX");
    r.Add<StartShake>("StartShake");
    // Activation
    r.Add<OnEnableColliderOff_On>("OnEnableColliderOff_On");
    r.Add<OnEnableObjectFadeInOut>("OnEnableObjectFadeInOut");
    r.Add<OnEnableObjectOnOff>("OnEnableObjectOnOff");
    // Continuous
    r.Add<KeepRotate>("KeepRotate");
    r.Add<KeepShakeRotate>("KeepShakeRotate");
}

}  // namespace game
