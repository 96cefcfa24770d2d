// GameManager: the one component through which the rest of the game reaches shared state and
// shared effects. It also hosts the timed transforms, the view and arrow operations and the
// inventory bar operations.
//
// Where each group of operations is defined:
//   core operations:        src/core/GameManager.cpp
//   timed transforms:       src/core/TimedTransforms.cpp
//   view modes and camera:  src/navigation/GameManagerViews.cpp
//   inventory bar:          src/inventory/GameManagerInventory.cpp
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TextClass.h"
#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"
#include "inventory/Inventory.h"

namespace game {

// The microscope's atom lattice, a plain record defined by the microscope puzzle.
struct MicroscopeParticle;

class GameManager : public host::Component {
public:
    // ---- authored fields, in the order of the field table ----
    bool activateOption = true;
    Inventory inventory;  // created (replaced) on the first frame
    std::vector<host::ObjectRef> inventorys;
    std::vector<host::ObjectRef> inventorys_choise;
    host::ObjectRef inventoryMove;
    int inventoryMoveInt = 0;
    std::vector<host::ObjectRef> inventoryArrows;
    host::ObjectRef text;        // object with a text label: the message line
    host::ObjectRef itemText;    // object with a text label: the selected item's name
    host::ObjectRef middleText;  // object with a text label: the centre caption
    host::ObjectRef endText;     // object with a text label: the ending text
    std::vector<TextClass> textArr;
    std::vector<std::string> clearTexts;
    int languageNumber = 0;
    host::OptString nowPosition;
    std::vector<host::ObjectRef> screenArrow = std::vector<host::ObjectRef>(4);
    host::ObjectRef backGround_MainHall;
    std::vector<host::ObjectRef> backGround_AlchemistRoom;
    std::vector<host::ObjectRef> backGround_AstronomerRoom;
    std::vector<host::ObjectRef> backGround_BiologistRoom;
    std::vector<host::ObjectRef> backGround_LastRoom;
    host::ObjectRef fade;
    host::ObjectRef gameClearFade;
    host::ObjectRef gameClearFade_Dark;
    std::vector<host::ObjectRef> particles;
    host::ObjectRef selfBubble;
    std::vector<host::ObjectRef> selfBubbleImages;
    host::ObjectRef steamManager;
    // Made on the first frame from `particles` by the microscope puzzle's code; not authored, so
    // not in the field table.
    std::shared_ptr<MicroscopeParticle> microscopeParticle;

    // The live game manager: the most recently created one.
    static GameManager* instance;

    OSSIVANE_FIELDS(GameManager, activateOption, inventory, inventorys, inventorys_choise, inventoryMove,
                    inventoryMoveInt, inventoryArrows, text, itemText, middleText, endText, textArr,
                    clearTexts, languageNumber, nowPosition, screenArrow, backGround_MainHall,
                    backGround_AlchemistRoom, backGround_AstronomerRoom, backGround_BiologistRoom,
                    backGround_LastRoom, fade, gameClearFade, gameClearFade_Dark, particles, selfBubble,
                    selfBubbleImages, steamManager);
    // microscopeParticle is made by the microscope puzzle's code, not authored: not in the table.
    // Every operation; the overloaded ones are in Describe (src/core/GameManager.cpp).
    OSSIVANE_OPERATIONS(ActiveOn, ActiveOff, ColliderOn, ColliderOff, TransparencyOn, TransparencyOff,
                        TextPrint, ItemTextPrint, TextDel, ThoughtSpeechBubble, SelfThoughtSpeechBubble,
                        ClearEffect, ClearEffectDark, FadeOutActiveOffFade, MiddleTextPrint, FadeIn, FadeOut,
                        BGMFadeInOut, BGMFadeOut, BGMFadeIn, ThoughtSpeechBubbleC, ClearEffectC,
                        ClearEffectDarkC, MoveTowardsDirection, MoveTowardsDirection_SmoothStep,
                        MoveTowardsDirection_SpeedUp, RotateChangeSpeed, ObjectFadeIn_SmoothStep, TextFadeIn,
                        TextFadeOut, Start, StartShake, ScreenArrowTop, ScreenArrowBottom, ScreenArrowMiddle,
                        ScreenArrowScroll, ScreenArrowNone, ScreenArrowByCode, CameraMoveFade, CameraSort,
                        ResetBackGround, useItem, InventoryMove, OffInventoryArrow,
                        OffInventoryArrowItemMove);
    static void Describe(host::Schema<GameManager>& s);

    GameManager() = default;
    ~GameManager() override;

    // ---- host events ----
    void Created() override;
    host::Sequence FirstFrame() override;
    void EveryFrame() override;

    // Display text N of the current language: textArr[languageNumber].text[N]. Out of range: logs
    // once and returns an empty string.
    std::string DisplayText(int number) const;

    // ---- plain operations (src/core/GameManager.cpp) ----
    void ActiveOn(host::ObjectRef onObject);
    void ActiveOff(host::ObjectRef offObject);
    void ColliderOn(host::ObjectRef onObject);
    void ColliderOff(host::ObjectRef offObject);
    void TransparencyOn(host::ObjectRef onObject, bool colliderOn);
    void TransparencyOff(host::ObjectRef offObject, bool colliderOff);
    void TextPrint(std::string text1, float time);
    void ItemTextPrint(host::OptString text1);  // null clears the label
    void TextDel();
    void ThoughtSpeechBubble(host::ObjectRef speechBubble, host::ObjectRef image);
    void SelfThoughtSpeechBubble(host::ObjectRef image);
    void ClearEffect();
    void ClearEffectDark();
    void FadeOutActiveOffFade();

    // ---- Sequence operations (src/core/GameManager.cpp) ----
    host::Sequence MiddleTextPrint(std::string text1, float fadeInTime, float waitTime, float fadeOutTime);
    host::Sequence FadeIn(float time);
    host::Sequence FadeOut(float time);
    host::Sequence BGMFadeInOut(float time, float waitTime, float restorationTime);
    host::Sequence BGMFadeOut(float time, float restorationTime);
    host::Sequence BGMFadeIn(float time);
    host::Sequence ThoughtSpeechBubbleC(host::ObjectRef speechBubble, host::ObjectRef image);
    host::Sequence ClearEffectC();
    host::Sequence ClearEffectDarkC();

    // ---- timed transforms (src/core/TimedTransforms.cpp) ----
    host::Sequence Move(host::ObjectRef gameObject, float x, float y, float lerpTime);
    host::Sequence Move(host::ObjectRef gameObject, float x, float y, float lerpTime, bool colliderOff);
    host::Sequence Move_SmoothStep(host::ObjectRef gameObject, float x, float y, float lerpTime);
    host::Sequence Move_SmoothStep(host::ObjectRef gameObject, float x, float y, float lerpTime,
                                   bool colliderOff);
    host::Sequence Move_SpeedUp(host::ObjectRef gameObject, float x, float y, float lerpTime);
    host::Sequence Move_SpeedUp(host::ObjectRef gameObject, float x, float y, float lerpTime,
                                bool colliderOff);
    host::Sequence MoveTowardsDirection(host::ObjectRef moveObject, float movingDistance, float lerpTime);
    host::Sequence MoveTowardsDirection_SmoothStep(host::ObjectRef moveObject, float movingDistance,
                                                   float lerpTime);
    host::Sequence MoveTowardsDirection_SpeedUp(host::ObjectRef moveObject, float movingDistance,
                                                float lerpTime);
    host::Sequence Rotate(host::ObjectRef gameObject, float x, float y, float z, float lerpTime);
    host::Sequence Rotate(host::ObjectRef gameObject, float x, float y, float z, float lerpTime,
                          bool colliderOff);
    host::Sequence Rotate_SmoothStep(host::ObjectRef gameObject, float x, float y, float z, float lerpTime);
    host::Sequence Rotate_SmoothStep(host::ObjectRef gameObject, float x, float y, float z, float lerpTime,
                                     bool colliderOff);
    // Note the order: changeTime before beforeTime. Speeds in turns per second.
    host::Sequence RotateChangeSpeed(host::ObjectRef rotateObject, float startSpeed, float targetSpeed,
                                     float changeTime, float beforeTime, float afterTime, bool rotateRight);
    host::Sequence ScaleChange(host::ObjectRef gameObject, float x, float y, float lerpTime);
    host::Sequence ScaleChange(host::ObjectRef gameObject, float x, float y, float lerpTime,
                               bool colliderOff);
    host::Sequence ScaleChange_SmoothStep(host::ObjectRef gameObject, float x, float y, float lerpTime);
    host::Sequence ScaleChange_SmoothStep(host::ObjectRef gameObject, float x, float y, float lerpTime,
                                          bool colliderOff);
    host::Sequence ObjectFadeIn(host::ObjectRef gameObject, float lerpTime);
    host::Sequence ObjectFadeIn(host::ObjectRef gameObject, float lerpTime, bool colliderOff);
    host::Sequence ObjectFadeOut(host::ObjectRef gameObject, float lerpTime);
    host::Sequence ObjectFadeOut(host::ObjectRef gameObject, float lerpTime, bool colliderOff);
    host::Sequence ObjectFadeIn_ControlAlpa(host::ObjectRef gameObject, float alpa, float lerpTime);
    host::Sequence ObjectFadeIn_ControlAlpa(host::ObjectRef gameObject, float alpa, float lerpTime,
                                            bool colliderOff);
    host::Sequence ObjectFadeIn_SmoothStep(host::ObjectRef gameobject, float time, bool colliderOff);
    host::Sequence ObjectFadeOut_SmoothStep(host::ObjectRef gameobject, float time);
    host::Sequence ObjectFadeOut_SmoothStep(host::ObjectRef gameobject, float time, bool colliderOff);
    host::Sequence TextFadeIn(host::ObjectRef text1, float lerpTime);   // object with a text label
    host::Sequence TextFadeOut(host::ObjectRef text1, float lerpTime);  // object with a text label
    // Endless shake; runs until its Sequence is stopped. (Not a host event.)
    host::Sequence Start(host::ObjectRef shakeObject, float shakeX, float shakeY, float shakeCycle);
    host::Sequence StartShake(host::ObjectRef shakeObject, float shakeX, float shakeY, float shakeCycle,
                              float lerpTime);

    // ---- view modes and camera moves ----
    // Declared here; defined in src/navigation/GameManagerViews.cpp.
    void ScreenArrowTop();
    void ScreenArrowBottom();
    void ScreenArrowMiddle();
    void ScreenArrowScroll();
    void ScreenArrowNone();
    // The integer mode codes of authored components: 1 Bottom, 2 Middle, 3 Top, 4 None, any other
    // value leaves the mode unchanged.
    void ScreenArrowByCode(int arrowNumber);
    void CameraMove(float x, float y);              // steps in screens, at once (after CameraSort)
    void CameraMove(float x, float y, float time);  // faded step: starts CameraMoveFade on the game manager
    host::Sequence CameraMoveFade(float x, float y, float time);
    void CameraSort();
    void ResetBackGround(host::ObjectRef backGround);

    // ---- inventory bar ----
    // Declared here; defined in src/inventory/GameManagerInventory.cpp.
    void useItem();
    host::Sequence InventoryMove();
    host::Sequence OffInventoryArrow();
    host::Sequence OffInventoryArrowItemMove();

private:
    // The running thought bubble: its Sequence and its four object fades. A new bubble stops these
    // only, not every Sequence of the game manager, so a flash, a caption, a faded camera step or a
    // bar slide running on the game manager is never frozen half-way (a frozen cover would swallow
    // every click for good).
    host::SequenceHandle bubbleSequence_;
    std::vector<host::SequenceHandle> bubbleFades_;
    void StopRunningBubble();
};

}  // namespace game
