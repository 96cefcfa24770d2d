#!/usr/bin/env python3
"""Writes content/scene/alchemist_room.json: the Alchemist Room's walls, furniture, views and
close-ups as the design places them (docs/game-design.md, section 5), and prints the room's saved
list 1 and its alchemistRoomObjects for singletons.json. Run from the repository root, then
`ossivane-sim --format content/scene/alchemist_room.json`."""
import json
import sys

ROOM = "Alchemist Room"
BAR = "Main Camera/Inventory Bar/Strip/"
KO = {"Birdseed": "모이", "Egg": "달걀", "Spoon": "숟가락", "Chicken Droppings": "닭똥", "Empty Vial": "빈 약병",
      "Moonflower": "달맞이꽃", "Lead Seed": "납 씨앗", "Pendulum": "시계추", "Pencil": "연필",
      "Silver Knife": "은칼", "Homunculus Blood": "호문쿨루스의 피", "Hammer": "망치", "Graphite": "흑연",
      "Diamond": "다이아몬드", "Tears": "눈물", "Mercury": "수은"}


def wall(k):
    return f"{ROOM}/Wall {k}/Background"


def obj(name, pos=None, *, active=True, look=None, collider=None, components=None, children=None,
        scale=None, rotation=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = list(pos)
    if rotation is not None:
        o["rotation"] = list(rotation)
    if scale is not None:
        o["scale"] = list(scale)
    if look is not None:
        o["sprite"] = look
    if collider is not None:
        o["collider"] = collider
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def rect(w, h, fill, label=None, outline=None):
    s = {"shape": "rect", "size": [w, h], "fill": fill}
    if outline:
        s["outline"] = outline
    if label:
        s["label"] = label
    return s


def ellipse(w, h, fill):
    return {"shape": "ellipse", "size": [w, h], "fill": fill}


def box(w, h, enabled=True):
    c = {"rect": [w, h]}
    if not enabled:
        c["enabled"] = False
    return c


def get_item(item, **extra):
    c = {"type": "GetItem", "itemName": [item, KO[item]], "itemImage": BAR + item}
    c.update(extra)
    return c


def zoom(view, background, p, s, **extra):
    c = {"type": "CameraZoom", "colliderOff": True, "nowPosition": "", "changePosition": view,
         "backGround": background, "moveX": -s * p[0], "moveY": -s * p[1], "zoomX": s, "zoomY": s,
         "arrowNuber_Bottom1_Middle2_Top3_None4": 1}
    c.update(extra)
    return c


def text_print(number):
    return {"type": "OnClickTextPrint", "textNumber": number, "textTime": 2}


# ---- wall 0: the pot, and the places of the second half's furniture -------------------------

POT = f"{wall(0)}/Pot"
ANSWER = [True, False, False, True, True, False, True, False, True, False]
FLOWERS = [f"{POT}/Flower {i}" for i in range(10)]


def flower(i):
    x = -405 + 90 * i
    return obj(f"Flower {i}", (x, 60, 3), active=False, scale=(0.3, 0.3, 1), rotation=(0, 0, 180),
               look=ellipse(110, 150, "#d9c25a"), collider=box(110, 150),
               components=[{"type": "FlowerSelect", "nowPosition": "Alchemist Room Pot", "answer": ANSWER,
                            "flowers": FLOWERS, "smallScale": 0.5, "changeScaleTime": 0.4,
                            "clearOnFlower": f"{POT}/Arrow Return", "clearOnSeed": f"{POT}/Rewards"}],
               children=[obj("Stem", (0, -110, 1), look=rect(14, 90, "#4f7a3a"))])


pot = obj("Pot", (1100, -600, -20), look=rect(520, 420, "#7a4b2e"), collider=box(520, 420),
          components=[zoom("Alchemist Room Pot", wall(0), (1100, -600), 3,
                           transparencyOffObjects=[f"{wall(0)}/Ivy"], colliderOffObjects=[f"{wall(0)}/Ivy"])],
          children=[
              obj("Earth", (0, -40, 5), look=rect(460, 120, "#5a4030"), collider=box(460, 120),
                  components=[{"type": "UseItem", "useItem": True, "deleteCollider": True,
                               "nowPosition": "Alchemist Room Pot", "itemString": ["Chicken Droppings"],
                               "trueSoundNumber": 5,
                               "activeOnObject": [f"{POT}/Bed Grow", f"{POT}/Bed Keeper", f"{POT}/Planted",
                                                  f"{POT}/Flower 0"],
                               "falseTextNumber": 0, "falseSoundNumber": 0}]),
              obj("Planted", (0, -10, 4), active=False, look=rect(440, 40, "#3b2a1c")),
              obj("Bed Grow", active=False,
                  components=[{"type": "ChickenPoop", "flowers1": FLOWERS[:5], "flowers2": FLOWERS[5:],
                               "clearFlower": f"{POT}/Rewards", "delayTime": 1, "floweringTime": 0.5,
                               "floweringDelayTime1": 0.3, "floweringDelayTime2": 0.8}]),
              obj("Bed Keeper", active=False,
                  components=[{"type": "FlowerLoadScale", "big": [True] * 10, "flowers": FLOWERS,
                               "delayTime": 6.35}]),
          ] + [flower(i) for i in range(10)] + [
              obj("Arrow Return", active=False,
                  components=[{"type": "StartScreenArrowControl", "bottom": True, "delayTime": 0.5}]),
              obj("Rewards", active=False, children=[
                  obj("Moonflower", (-120, 80, 2), look=ellipse(200, 200, "#e8e4f4"), collider=box(200, 200),
                      components=[get_item("Moonflower")]),
                  obj("Lead Seed", (140, 20, 2), look=ellipse(110, 80, "#6d7078"), collider=box(120, 100),
                      components=[get_item("Lead Seed")]),
              ]),
          ])

# The second half's saved objects, placed now so saved list 1 keeps the design's order; their
# furniture, views and components come with the second half.
cupboard = obj("Cupboard", (1150, 300, 0), children=[
    obj("Grinder"), obj("Grinder Used", active=False), obj("Graphite", active=False)])
microscope = obj("Microscope", (-1100, -200, 0), children=[
    obj("Sample Graphite", active=False), obj("Sample Diamond", active=False)])
crying = obj("Crying Woman", (0, 300, 0), children=[
    obj("Diamond", active=False), obj("Tear", active=False), obj("Mouth 0"), obj("Mouth 1", active=False),
    obj("Solved", active=False)])

jewel = json.load(open("content/scene/alchemist_room.json"))["objects"][0]["children"][0]["children"][0]["children"][0]
assert jewel["name"] == "Temporary Jewel"

wall0 = obj("Wall 0", (0, 2160, 0), children=[obj("Background", (0, 0, 0), look=rect(3840, 2160, "#3b2f4a"), children=[
    jewel, pot,
    obj("Ivy", (1650, -330, -20), look=rect(220, 380, "#2f5a2a"), collider=box(220, 380),
        components=[text_print(38)]),
    cupboard, microscope, crying])])

# ---- wall 1: the manual, the egg cup, the chest -------------------------------------------------

TABLE = f"{wall(1)}/Table"
CUP = f"{TABLE}/Egg Cup"
HOM = f"{TABLE}/Homunculus"
CHEST = f"{wall(1)}/Chest"

manual = obj("Manual Stand", (-1250, 200, -20), look=rect(360, 480, "#8a6a44"), collider=box(360, 480),
             components=[zoom("Egg Cup Manual", wall(1), (-1250, 200), 3,
                              transparencyOffObjects=[f"{wall(1)}/Candle"], colliderOffObjects=[f"{wall(1)}/Candle"])],
             children=[obj("Page", (0, 10, 5), look=rect(300, 400, "#efe6cf", label="518"), children=[
                 obj("Egg", (-90, -120, -1), look=ellipse(50, 66, "#f4efe2")),
                 obj("Spoon", (0, -120, -1), look=rect(16, 80, "#b8b8c0")),
                 obj("Tear", (90, -120, -1), look=ellipse(30, 44, "#8fb8e0"))])])

cup = obj("Egg Cup", (0, 40, 8), look=rect(220, 100, "#c9c2b0"), collider=box(220, 60), components=[
    {"type": "EggCup", "itemString": ["Egg", "Spoon", "Tears"], "eggs": [f"{CUP}/Egg Whole", f"{CUP}/Egg Cracked"],
     "chickenPoop": f"{CUP}/Egg Cracked/Droppings", "chickenPoopMoveTargetY": 60, "chickenPoopMoveTime": 0.5,
     "liquid": f"{CUP}/Tears Poured", "tearSFXNumber": 22, "lid": f"{CUP}/Lid", "tableZoom": TABLE,
     "eggCup": CUP, "homunculus": HOM, "speechBubbleSpoon": "Main Camera/Self Bubble/Spoon"},
    {"type": "UseItem", "useItem": True, "nowPosition": "Egg Cup", "itemString": ["Tears"], "trueSoundNumber": 19,
     "falseTextNumber": 0, "falseSoundNumber": 0}], children=[
    obj("Egg Whole", (0, 40, -1), active=False, look=ellipse(110, 140, "#f4efe2")),
    obj("Egg Cracked", (0, 0, -1), active=False, look=rect(130, 70, "#efe8d6"), children=[
        obj("Droppings", (0, -10, 2), look=ellipse(80, 50, "#6b5a3a"), collider=box(80, 50),
            components=[get_item("Chicken Droppings")])]),
    obj("Tears Poured", (0, 30, -2), active=False, look=ellipse(90, 30, "#8fb8e0")),
    obj("Lid", (0, -80.7, -5), look=rect(260, 230, "#a8a090"), collider=box(260, 230),
        components=[{"type": "EggCupLid", "moveObject": f"{CUP}/Lid", "tear": f"{CUP}/Tears Poured",
                     "basicY": -80.7, "moveY": 300, "moveTime": 0.4, "sfxNumber": 20}])])

homunculus = obj("Homunculus", (0, 60, 8), active=False, look=rect(160, 260, "#c98f7a"), collider=box(160, 260),
                 components=[
                     {"type": "Homunculus", "nowPosition": "Egg Cup", "itemString": "Silver Knife",
                      "knife": f"{HOM}/Knife", "bodys": [f"{HOM}/Head", f"{HOM}/Left Arm", f"{HOM}/Right Arm"],
                      "moveZ": [8, -12, 10], "moveTime": 0.2},
                     {"type": "UseItem", "useItem": True, "nowPosition": "Egg Cup", "itemString": ["Silver Knife"],
                      "trueSoundNumber": 5, "activeOnObject": [f"{HOM}/Knife", f"{HOM}/Blood"],
                      "falseTextNumber": 0, "falseSoundNumber": 0}],
                 children=[obj("Head", (0, 150, -1), look=ellipse(110, 110, "#d6a08a")),
                           obj("Left Arm", (-100, 20, -1), look=rect(40, 140, "#c98f7a")),
                           obj("Right Arm", (100, 20, -1), look=rect(40, 140, "#c98f7a")),
                           obj("Knife", (60, -40, -2), active=False, look=rect(20, 120, "#d0d0d8")),
                           obj("Blood", (-40, -90, -3), active=False, look=ellipse(60, 60, "#8a1c1c"),
                               collider=box(80, 80), components=[get_item("Homunculus Blood")])])

table = obj("Table", (-300, -450, -20), look=rect(900, 420, "#5c3d26"), collider=box(900, 420),
            components=[zoom("Egg Cup", wall(1), (-300, -450), 3)], children=[cup, homunculus])

chest = obj("Chest", (1500, -700, 0), children=[
    obj("Closed", (0, 0, -15), look=rect(460, 320, "#6b4a2a")),
    obj("Padlock", (0, 40, -20), look=rect(110, 130, "#b0903a"), collider=box(110, 130),
        components=[{"type": "CameraMove", "fade": True, "fadeTime": 1, "nowPosition": "",
                     "changePosition": "Alchemist Room Password", "moveX": 0, "moveY": 1,
                     "Arrow_Bottom1_Middle2_Top3_None4": 1}]),
    obj("Open", (0, 0, -15), active=False, look=rect(460, 380, "#4a3018"), children=[
        obj("Spoon", (0, -20, -3), look=rect(220, 50, "#c0c0c8"), collider=box(240, 80),
            components=[get_item("Spoon")])])])

thermometer = obj("Thermometer", (700, 300, 0), children=[obj("Stand", children=[
    obj("Whole"), obj("Broken", active=False)])])
mercury = obj("Mercury Pool", (700, -700, -20), active=False, children=[obj("Blob")])

wall1 = obj("Wall 1", (3840, 2160, 0), children=[obj("Background", (0, 0, 0), look=rect(3840, 2160, "#3b2f4a"), children=[
    manual,
    obj("Candle", (-1700, 420, -20), look=rect(80, 220, "#efe0a0"), collider=box(80, 220),
        components=[text_print(37)]),
    table, chest, thermometer, mercury])])

# ---- wall 2: the centrifuge, the mouse hole, the save book ---------------------------------------

CEN = f"{wall(2)}/Centrifuge"
HOLE = f"{wall(2)}/Mouse Hole"

centrifuge = obj("Centrifuge", (-500, -300, -20), look=rect(700, 820, "#6a6f78"), collider=box(700, 820),
                 components=[zoom("Centrifuge", wall(2), (-500, -300), 2.5)], children=[
    obj("Machine", (0, 0, 12), look=rect(640, 760, "#7d838c")),
    obj("Wreck", (0, -80, 12), active=False, look=rect(640, 520, "#3a3430"), children=[
        obj("Ruby", (0, 40, -8), active=False, look={"shape": "image", "image": "art/chapter/ruby.svg", "size": [300, 300]},
            collider={"circle": 150}, components=[
                {"type": "OnClickObjectOnOff", "colliderOffObjects": [f"{CEN}/Wreck/Ruby"]},
                {"type": "ChapterClear", "jewelryBox": "Main Camera/Jewelry Box",
                 "jewelryBoxBackground": "Main Camera/Jewelry Box Background",
                 "jewel": "Main Camera/Jewelry Box/Ruby", "continueButton": "Main Camera/Jewelry Box Continue"}])]),
    obj("Drum", (0, 60, 0), children=[
        obj("Seed", (0, 0, 6), active=False, look=ellipse(110, 80, "#6d7078"), collider=box(160, 160),
            components=[{"type": "OnClickObjectOnOff", "activeOnObjects": [f"{CEN}/Run 1"],
                         "activeOffObjects": [f"{CEN}/Drum/Seed"]}]),
        obj("Blood", (0, 0, 6), active=False, look=ellipse(90, 90, "#8a1c1c"), collider=box(160, 160),
            components=[{"type": "OnClickObjectOnOff", "activeOnObjects": [f"{CEN}/Run 2"],
                         "activeOffObjects": [f"{CEN}/Drum/Blood"]}]),
        obj("Pencil", (0, 0, 6), active=False, look=rect(240, 36, "#e0b040"), collider=box(260, 100),
            components=[get_item("Pencil")])]),
    obj("Door Open", (0, 60, 8), look=rect(420, 420, "#2a2c30", outline=[0.8, 0.8, 0.85, 1]), collider=box(420, 420),
        components=[{"type": "CentrifugeOpenDoor", "nowPosition": "Centrifuge",
                     "itemString": ["Lead Seed", "Homunculus Blood"],
                     "rewards": [f"{CEN}/Drum/Seed", f"{CEN}/Drum/Blood"], "door": f"{CEN}/Door Closed"}]),
    obj("Door Closed", (0, 60, 4), active=False, look=ellipse(420, 420, "#a0a6ae"), collider=box(420, 420),
        components=[{"type": "OnClickObjectOnOff", "activeOnObjects": [f"{CEN}/Door Open"],
                     "activeOffObjects": [f"{CEN}/Door Closed"], "sfxNumber": 24}]),
    obj("Run 1", active=False, components=[{"type": "Centrifuge1", "doors": [f"{CEN}/Door Closed", f"{CEN}/Door Open"],
                                           "reward": f"{CEN}/Drum/Pencil"}]),
    obj("Run 2", active=False, components=[{"type": "Centrifuge2", "doors": [f"{CEN}/Door Closed", f"{CEN}/Door Open"],
                                           "ruby": f"{CEN}/Wreck/Ruby", "machines": [f"{CEN}/Machine", f"{CEN}/Wreck"],
                                           "shakeXY": 12, "shakeCycle": 0.04, "shakeTime": 2, "boom": f"{CEN}/Boom",
                                           "boomFade": f"{CEN}/Boom Flash", "boomSize": 3, "boomTime": 0.6,
                                           "boomFadeInTime": 0.2, "boomFadeDelayTime": 0.6, "boomFadeOutTime": 1.5}]),
    obj("Boom", (0, 60, 2), active=False, look=ellipse(300, 300, "#f0a030")),
    obj("Boom Flash", (500, 300, 1), active=False, look=rect(3840, 2160, "#ffffff"))])

mouse_hole = obj("Mouse Hole", (600, -800, -20), look=rect(360, 240, "#2a2018"), collider=box(360, 240),
                 components=[zoom("Alchemist Room Mouse Hole", wall(2), (600, -800), 4)], children=[
    obj("Hole", (114.2, 138.8, 2), look=ellipse(180, 200, "#0c0806"), collider=box(180, 200, enabled=False),
        components=[{"type": "MouseHole", "nowPosition": "Alchemist Room Mouse Hole",
                     "items": [f"{HOLE}/Hand/Holding Moonflower"], "rewards": [f"{HOLE}/Hand/Holding Pendulum"],
                     "hand": f"{HOLE}/Hand", "handActiveOffTextNumber": 34, "handActiveOffTextTime": 2}]),
    obj("Hand", (-120, -120, 4), look=ellipse(120, 90, "#d8b8a0"), collider=box(120, 100),
        components=[{"type": "MouseHoleHand", "nowPosition": "Alchemist Room Mouse Hole", "mouseHole": f"{HOLE}/Hole",
                     "itemStrings": ["Moonflower"], "items": [f"{HOLE}/Hand/Holding Moonflower"]}], children=[
        obj("Holding Moonflower", (0, 30, -1), active=False, look=ellipse(70, 70, "#e8e4f4")),
        obj("Holding Pendulum", (0, 30, -1), active=False, look=ellipse(70, 70, "#c8a040"), collider=box(90, 90),
            components=[get_item("Pendulum")])])])

save_book = obj("Save Book", (200, -700, -20), look=rect(360, 240, "#5a2a2a"), collider=box(360, 240),
                components=[zoom("Alchemist Room Save", wall(2), (200, -700), 3)], children=[
    obj("Page", (0, 0, 5), look=rect(300, 200, "#efe6cf"), collider=box(300, 200),
        components=[{"type": "SaveData", "nowPosition": "Alchemist Room Save"}])])

clock = obj("Clock", (1200, 200, 0), children=[
    obj("Pendulum", active=False), obj("Unsolved"),
    obj("Iron Box", children=[obj("Opening", active=False), obj("Open", active=False, children=[obj("Hammer")])])])

wall2 = obj("Wall 2", (7680, 2160, 0), children=[obj("Background", (0, 0, 0), look=rect(3840, 2160, "#3b2f4a"), children=[
    centrifuge, mouse_hole, save_book, clock])])

# ---- wall 3: the drawers and the cages -----------------------------------------------------------

CAGE = f"{wall(3)}/Glass Cage 1"
DRAWER_BOTTOM = f"{wall(3)}/Drawer Bottom"

drawer_top = obj("Drawer Top", (-900, 0, -20), look=rect(700, 300, "#6b4a2a"), collider=box(700, 300),
                 components=[zoom("Alchemist Room Drawer Top", wall(3), (-900, 0), 3)], children=[
    obj("Birdseed", (0, 0, 5), look=rect(160, 110, "#c8a860"), collider=box(160, 110),
        components=[get_item("Birdseed")])])

drawer_bottom = obj("Drawer Bottom", (-900, -500, -20), look=rect(700, 300, "#5e4026"), collider=box(700, 300),
                    components=[zoom("Alchemist Room Drawer Bottom", wall(3), (-900, -500), 3)], children=[
    obj("Photo", (-180, 0, 5), look=rect(180, 130, "#d8d0b8"), collider=box(180, 130),
        components=[{"type": "CameraMove", "fade": True, "fadeTime": 0.15, "nowPosition": "Alchemist Room Drawer Bottom",
                     "changePosition": "Drawer Photo", "moveX": 1, "moveY": 0, "Arrow_Bottom1_Middle2_Top3_None4": 1}]),
    obj("Empty Vial", (60, 0, 5), look=rect(50, 120, "#b8d8e0"), collider=box(80, 140),
        components=[get_item("Empty Vial")]),
    obj("Knife", (220, 0, 5), active=False, children=[
        obj("Silver Knife", (0, 0, -1), look=rect(30, 140, "#d0d0d8"), collider=box(60, 160),
            components=[get_item("Silver Knife")])])])

legs = []
for i in range(4):
    x = -120 + 80 * i
    legs.append(obj(f"Leg Up {i}", (x, -110, 1), rotation=(0, 0, -45), look=rect(20, 70, "#d8a040"), children=[
        obj(f"Leg Down {i}", (0, -60, 0), rotation=(0, 0, -50), look=rect(16, 60, "#d8a040"))]))
LEG_UP = [f"{CAGE}/Chicken/Leg Up {i}" for i in range(4)]
LEG_DOWN = [f"{CAGE}/Chicken/Leg Up {i}/Leg Down {i}" for i in range(4)]

cage1 = obj("Glass Cage 1", (400, 0, -20), look=rect(760, 760, "#9fb8c0"), collider=box(760, 760),
            components=[zoom("Glass Cage (1)", wall(3), (400, 0), 2.5)], children=[
    obj("Floor", (0, -250, 15), look=rect(700, 160, "#8a7050"), collider=box(700, 160),
        components=[{"type": "UseItem", "useItem": True, "nowPosition": "Glass Cage (1)", "itemString": ["Birdseed"],
                     "trueSoundNumber": 5, "activeOnObject": [f"{CAGE}/Birdseed", f"{CAGE}/Chicken Walk"],
                     "falseTextNumber": 0, "falseSoundNumber": 0}]),
    obj("Birdseed", (-21.2, -230, 12), active=False, look=rect(200, 40, "#c8a860")),
    obj("Egg", (290, 80, 8), look=ellipse(90, 120, "#f4efe2"), collider=box(100, 130),
        components=[get_item("Egg")]),
    obj("Chicken", (278.8, 134.5, -2), look=ellipse(300, 230, "#f0ece0"), collider=box(300, 260),
        components=[{"type": "ChickenEat", "nowPosition": "Glass Cage (1)", "head": f"{CAGE}/Chicken/Head",
                     "birdseed": f"{CAGE}/Birdseed", "headZ": 30, "eatTime": 0.2}],
        children=[obj("Head", (-150, 60, -1), look=ellipse(110, 100, "#f0ece0"), children=[
            obj("Comb", (0, 60, 0), look=rect(50, 30, "#c02020")),
            obj("Beak", (-60, 0, 0), look=rect(30, 20, "#e0a020"))])] + legs),
    obj("Chicken Walk", active=False, components=[{
        "type": "ChickenMove", "egg": f"{CAGE}/Egg", "chicken": f"{CAGE}/Chicken", "head": f"{CAGE}/Chicken/Head",
        "legUp": LEG_UP, "legDown": LEG_DOWN, "wakeUpMoveX": 0, "wakeUpMoveY": 40, "wakeUpTime": 1,
        "delayTime1": 0.5, "moveX": -300, "moveTime": 2, "legZ": 20, "delayTime2": 0.5, "headZ": 30,
        "eatTime": 0.2, "endBirdseed": f"{CAGE}/Chicken Fed"}]),
    obj("Chicken Fed", active=False, components=[{"type": "ChickenLoadPosChange", "chicken": f"{CAGE}/Chicken",
                                                  "legs": LEG_UP + LEG_DOWN}])])

cage2 = obj("Glass Cage 2", (1150, 0, -20), look=rect(600, 700, "#9fb8c0"), collider=box(600, 700),
            components=[zoom("Glass Cage (2)", wall(3), (1150, 0), 2.5)], children=[
    obj("Straw", (0, -250, 10), look=rect(500, 80, "#c8b070"), collider=box(500, 80),
        components=[text_print(41)])])

wall3 = obj("Wall 3", (11520, 2160, 0), children=[obj("Background", (0, 0, 0), look=rect(3840, 2160, "#3b2f4a"), children=[
    drawer_top, drawer_bottom, cage2, cage1])])

# ---- close-ups -------------------------------------------------------------------------------------

PHOTO = f"{ROOM}/Close-ups/Drawer Photo/Photo"


def pattern_mark(i, open_):
    x = -540 + 120 * i
    if open_:
        return obj(f"Flower {i}", (x, 0, -1), look=ellipse(90, 90, "#d9c25a"))
    return obj(f"Flower {i}", (x, -30, -1), look={"shape": "polygon", "points": [[-30, 20], [30, 20], [0, -30]],
                                                   "fill": "#8a7a3a"})


drawer_photo = obj("Drawer Photo", (15360, 2160, 0), children=[
    obj("Backdrop", (0, 0, 5), look=rect(3840, 2160, "#2a2420")),
    obj("Photo", (0, 0, -10), collider=box(1400, 900),
        components=[{"type": "DrawerPhoto_ver2", "photos": [f"{PHOTO}/Front", f"{PHOTO}/Back"], "delayTime": 0,
                     "flipTime": 0.3, "sfxNumber": 9}], children=[
        obj("Front", look=rect(1400, 900, "#7aa060"), children=[
            obj("Sky", (0, 250, -1), look=rect(1360, 360, "#a8c8e0")),
            obj("Sun", (450, 300, -2), look=ellipse(160, 160, "#f0d060"))]),
        obj("Back", active=False, look=rect(1400, 900, "#efe6cf"),
            children=[pattern_mark(i, ANSWER[i]) for i in range(10)])])])

DIALS = [f"{ROOM}/Close-ups/Password/Dial {i}/Strip" for i in range(3)]
PASSWORD = f"{ROOM}/Close-ups/Password"
BUTTONS = [f"{PASSWORD}/{d} {i}" for i in range(3) for d in ("Up", "Down")]


def dial(i):
    x = -260 + 260 * i
    digits = [obj(f"Digit {k}", (0, round(2743 - 539.6 * k, 1), 0), look=rect(160, 220, "#e8e0c8", label=str(k % 10)))
              for k in range(11)]
    return obj(f"Dial {i}", (x, 0, -40), children=[obj("Strip", (0, -2743, 0), children=digits)])


def arrow(i, up):
    x = -260 + 260 * i
    return obj(f"{'Up' if up else 'Down'} {i}", (x, 260 if up else -260, -50),
               look={"shape": "polygon", "points": [[-70, -40], [70, -40], [0, 50]] if up else [[-70, 40], [70, 40], [0, -50]],
                     "fill": "#c8a040"},
               collider=box(160, 110), components=[{
                   "type": "MatchPasswordArrow", "up": up, "order": i,
                   "setArrow": f"{PASSWORD}/{'Down' if up else 'Up'} {i}", "dialNumbers": DIALS, "answer": [5, 1, 8],
                   "ifClearOn": [], "clearChangePosition": "", "clearArrow_1Bottom_2Middle_3Top": 2,
                   "clearCameraPosX": 3840, "clearCameraPosY": 2160, "clearOnObjects": [f"{CHEST}/Open"],
                   "clearOffObjects": [f"{CHEST}/Closed", f"{CHEST}/Padlock"], "buttons": BUTTONS}])


password = obj("Password", (3840, 4320, 0), children=[
    obj("Backdrop", (0, 0, -30), look=rect(3840, 2160, "#241a14"), collider=box(3840, 2160)),
    obj("Padlock Face", (0, 0, -35), look=rect(1000, 420, "#b0903a"))] +
    [dial(i) for i in range(3)] + [
    obj("Mask Top", (0, 680, -45), look=rect(3840, 800, "#241a14")),
    obj("Mask Bottom", (0, -680, -45), look=rect(3840, 800, "#241a14"))] +
    [arrow(i, up) for i in range(3) for up in (True, False)])

closeups = obj("Close-ups", children=[drawer_photo, password])

# ---- the room's view entries for the back arrow ---------------------------------------------------

ENTRIES = {2: f"{wall(0)}/Pot", 3: f"{wall(1)}/Manual Stand", 4: TABLE, 7: CEN, 9: HOLE,
           12: f"{wall(3)}/Drawer Top", 13: DRAWER_BOTTOM, 14: f"{wall(3)}/Glass Cage 2", 15: CAGE,
           16: f"{CHEST}/Padlock", 18: f"{wall(1)}/Candle", 21: f"{CUP}/Lid", 23: f"{wall(2)}/Save Book",
           24: f"{wall(0)}/Ivy"}
unbuilt = [k for k in range(25) if k not in ENTRIES]
unbuilt_views = obj("Unbuilt Views", active=False, children=[
    obj(f"Entry {k}", look=rect(10, 10, "#000000"), collider=box(10, 10, enabled=False)) for k in unbuilt])
room_objects = [ENTRIES.get(k, f"{ROOM}/Unbuilt Views/Entry {k}") for k in range(25)]

room = obj(ROOM, (0, 0, 0), children=[wall0, wall1, wall2, wall3, closeups, unbuilt_views])

# ---- saved list 1, in the design's order -----------------------------------------------------------

saved = [f"{CAGE}/Birdseed", f"{CAGE}/Chicken Fed", f"{CAGE}/Egg", f"{CAGE}/Chicken Walk",
         f"{CHEST}/Closed", f"{CHEST}/Open", f"{CHEST}/Padlock", f"{CHEST}/Open/Spoon",
         f"{CUP}/Egg Whole", f"{CUP}/Egg Cracked", f"{CUP}/Egg Cracked/Droppings", f"{CUP}/Tears Poured", CUP, HOM,
         f"{HOM}/Knife", f"{HOM}/Blood",
         f"{POT}/Planted", f"{POT}/Bed Keeper"] + FLOWERS + [f"{POT}/Rewards", f"{POT}/Rewards/Moonflower",
                                                              f"{POT}/Rewards/Lead Seed",
         f"{DRAWER_BOTTOM}/Empty Vial", f"{DRAWER_BOTTOM}/Knife", f"{DRAWER_BOTTOM}/Knife/Silver Knife",
         f"{HOLE}/Hand/Holding Moonflower", f"{HOLE}/Hand/Holding Pendulum",
         f"{CEN}/Door Open", f"{CEN}/Door Closed", f"{CEN}/Drum/Seed", f"{CEN}/Drum/Blood", f"{CEN}/Drum/Pencil",
         f"{wall(0)}/Cupboard/Grinder", f"{wall(0)}/Cupboard/Grinder Used", f"{wall(0)}/Cupboard/Graphite",
         f"{wall(0)}/Microscope/Sample Graphite", f"{wall(0)}/Microscope/Sample Diamond",
         f"{ROOM}/Close-ups/Microscope Game/Solved",
         f"{wall(0)}/Crying Woman/Diamond", f"{wall(0)}/Crying Woman/Tear", f"{wall(0)}/Crying Woman/Mouth 0",
         f"{wall(0)}/Crying Woman/Mouth 1", f"{wall(0)}/Crying Woman/Solved",
         f"{wall(2)}/Clock/Pendulum", f"{wall(2)}/Clock/Unsolved", f"{wall(2)}/Clock/Iron Box/Opening",
         f"{wall(2)}/Clock/Iron Box/Open", f"{wall(2)}/Clock/Iron Box/Open/Hammer",
         f"{wall(1)}/Thermometer/Stand/Whole", f"{wall(1)}/Thermometer/Stand/Broken", f"{wall(1)}/Mercury Pool",
         f"{wall(1)}/Mercury Pool/Blob"]
# The microscope game's solved marker lives on its close-up screen.
closeups["children"].append(obj("Microscope Game", (19200, 2160, 0), children=[obj("Solved", active=False)]))

json.dump({"format": 1, "objects": [room]}, open("content/scene/alchemist_room.json", "w"), ensure_ascii=False)
json.dump({"onOffObjects1": saved, "alchemistRoomObjects": room_objects}, sys.stdout, ensure_ascii=False, indent=1)
